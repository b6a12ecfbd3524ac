#pragma once

#include "runtime/ports/Port.h"

#include <string>

namespace zavvo {

struct ApiDataZavvoHeader;

/// The editor, as the undo history sees it. No snapshot is recorded while none is plugged in.
class HistoryPort : public Port<HistoryPort> {
public:
    virtual void SetUndoActive(bool /*enabled*/) {}
    virtual void SetRedoActive(bool /*enabled*/) {}

    /// Whether the event editor is open is part of the document.
    virtual bool IsEventEditorOpen() { return false; }
    /// Called after every reading of a document, which has replaced all objects and sentences.
    virtual void SetEventEditorOpen(bool /*open*/) {}
    /// Gives the header the name and description that the user has typed, which the autosave keeps until a save sends
    /// them.
    virtual void NameProject(ApiDataZavvoHeader& /*header*/) {}

    /// The project or autosave that the scene starts with could not be read.
    virtual void ReportLoadFailure(const std::string& /*reason*/) {}
};

} // namespace zavvo
