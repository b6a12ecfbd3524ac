#pragma once

#include "editor/stage/gizmo/GizmoShape.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace zavvo {

class DeselectOnHit;
class EditorController;
class ZSceneObject;

/// Decides whom the mouse, the wheel and the fingers mean while editing: the gizmo, a placed object, the empty desk or
/// the view. What a panel covers never arrives here.
class StagePointer final : public Component {
public:
    StagePointer(EditorController& editor, DeselectOnHit& background);

private:
    enum class State {
        Idle,
        /// Down, and not yet a click, a hold or a drag.
        Pressed,
        /// Picked a group's member by a long press, and may still drag it.
        Held,
        OnGizmo,
        OnDesk,
        /// Two fingers move the view, or resize the object if the first is on the resize handle.
        PinchingView,
        PinchingObject,
        /// With the right or the middle button.
        Panning,
        /// Until every finger is lifted.
        Spent
    };

    FrameOrder Order() const override { return FrameOrder::Input; }
    void OnFrame() override;

    void FollowOne(const Touch& touch);
    void FollowTwo(const Touch& first, const Touch& second);
    void FollowMouse();
    void Press(QPointF point);
    void BeginDrag();
    void Hold();
    void Click();
    void Finish(State next);

    Handle<EditorController> editor;
    Handle<DeselectOnHit> background;

    State state = State::Idle;
    QPointF pressPoint;
    double pressTime = 0;
    GizmoPart pressedPart = GizmoPart::None;
    Handle<ZSceneObject> pressedObject;
    bool framePressed = false;
    /// The distance between two fingers.
    float span = 0;
};

} // namespace zavvo
