#pragma once

#include "engine/scene/Component.h"

#include <QPointF>

namespace zavvo {

/// What a click on a placed object does in the editor.
class ClickableEditorObject final : public Component {
public:
    /// Selects the object. Under the gizmo it goes on to the next object there instead, unless this is an interface
    /// object that is not selected yet.
    void OnPointerClick(QPointF point);
};

} // namespace zavvo
