#pragma once

#include "engine/scene/Component.h"

#include <optional>

#include <QPointF>

namespace zavvo {

class EditorController;

/// What the pointer does on empty space: a press deselects, a double tap toggles the grid and a drag pans.
class DeselectOnHit final : public Component {
public:
    explicit DeselectOnHit(EditorController& editor);

    void OnPointerDown();
    /// On a phone or a tablet it takes two fingers to pan, so this does nothing there.
    void OnBeginDrag(QPointF from);
    void OnEndDrag();
    /// The last press turned out to be no tap.
    void ForgetTap() { lastTap.reset(); }

private:
    Handle<EditorController> editorManager;
    /// When the tap that may be the first of two went down.
    std::optional<double> lastTap;
};

} // namespace zavvo
