/*
 * Turns clip values into a window's pose and announces it to the interface. `UpdateWindow` passes
 * each curve's value at the current clip time to `Apply`, which writes to the node or to fields
 * here, and one `changed` then covers the whole pose. `Offset` and `Angles` combine both sources
 * when they are read.
 */
#include "ui/windows/CanvasWindow.h"

#include "engine/scene/Node.h"

namespace zavvo {

CanvasWindow& CanvasWindow::Create(const std::string& name, Node* parent, WindowClips clips) {
    Node& node = Node::Create(name, parent);
    // Deactivated before the component is added, so the window begins hidden and shows once
    // something opens it.
    node.SetActive(false);
    return node.AddComponent<CanvasWindow>(name, std::move(clips));
}

float CanvasWindow::Scale() const {
    return GetNode().LocalScale().x;
}

QPointF CanvasWindow::Offset() const {
    // A local position of (10, 5) and an anchored one of (2, 3) give (12, -8).
    const Vec2 offset = Vec2(GetNode().LocalPosition()) + anchoredPosition;
    return {offset.x, -offset.y};
}

QVector3D CanvasWindow::Angles() const {
    return {tilt.x, tilt.y, GetNode().LocalAngle()};
}

void CanvasWindow::SetShadow(bool shown) {
    shadowShown = shown;
    emit changed();
}

void CanvasWindow::UpdateWindow() {
    if (!CurrentClip)
        return;
    for (const CurveAnimationProperty& curve : CurrentClip->AnimationProperty)
        Apply(curve.Property, curve.Evaluate(ClipTime()));
    emit changed();
}

void CanvasWindow::Apply(ClipProperty property, float value) {
    using enum ClipProperty;
    Node& node = GetNode();
    // Counts on x, y and z standing next to each other in `ClipProperty`: `PositionZ` minus
    // `PositionX` is 2, the index of z. Reordering the enum would move the wrong axis.
    const auto axisFrom = [&](ClipProperty x) { return static_cast<int>(property) - static_cast<int>(x); };
    const auto with = [&](Vec3 vector, ClipProperty x) { return vector[axisFrom(x)] = value, vector; };
    switch (property) {
    case PositionX:
    case PositionY:
    case PositionZ: node.SetPosition(with(node.Position(), PositionX)); break;
    case LocalPositionX:
    case LocalPositionY:
    case LocalPositionZ: node.SetLocalPosition(with(node.LocalPosition(), LocalPositionX)); break;
    case EulerAnglesX:
    case LocalEulerAnglesX: tilt.x = value; break;
    case EulerAnglesY:
    case LocalEulerAnglesY: tilt.y = value; break;
    case EulerAnglesZ: node.SetAngle(value); break;
    case LocalEulerAnglesZ: node.SetLocalAngle(value); break;
    case Opasity: opacity = Clamp01(value); break;
    case Scale: node.SetLocalScale({value, value, node.LocalScale().z}); break;
    case AnchoredPositionX: anchoredPosition.x = value; break;
    case AnchoredPositionY: anchoredPosition.y = value; break;
    }
}

} // namespace zavvo
