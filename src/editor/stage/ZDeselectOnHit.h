#pragma once

#include "engine/scene/Component.h"

#include <optional>

#include <QPointF>

namespace zavvo {

class ZEditorManager;

/// What the pointer does on empty space: a press deselects, a double tap toggles the grid and a drag pans.
class ZDeselectOnHit final : public Component {
public:
    explicit ZDeselectOnHit(ZEditorManager& editor);

    void OnPointerDown();
    /// On a phone or a tablet it takes two fingers to pan, so this does nothing there.
    void OnBeginDrag(QPointF from);
    void OnEndDrag();
    /// The last press turned out to be no tap.
    void ForgetTap() { lastTap.reset(); }

private:
    Handle<ZEditorManager> editorManager;
    /// When the tap that may be the first of two went down.
    std::optional<double> lastTap;
};

} // namespace zavvo
