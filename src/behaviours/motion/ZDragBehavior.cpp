/*
 * Turns pointer events into movement, either by placing the object under the pointer or, with
 * "Physics", by setting a velocity towards it in each physics step. The pointer handlers raise
 * flags that OnFrame passes on to a second pair, which the conditions read. Without "Physics", a
 * drag saves the body's gravity scale and kinematic state in beforeDrag, and LetGo puts them back.
 */
#include "behaviours/motion/ZDragBehavior.h"

#include "engine/World.h"
#include "engine/render/Camera.h"

namespace zavvo {

void ZDragBehavior::BehaviorSetup() {
    IdentifyMotion();

    AddActive();
    AddProperty("Physics", Toggle("lbl_dsp_physics", false));
    AddAction("SetPhysics", Toggle("lbl_dsp_set_physics", false), Sets("Physics"));
    AddCondition("IsPhysics", Toggle("lbl_dsp_physics"), Equals("Physics"));

    // This stops the following at once, but pressed and the saved body state stay until LetGo
    // runs.
    AddAction("BreakDrag", Plain("lbl_dsp_break_drag"), [](ZDragBehavior& self) { self.breakDrag = true; });
    AddCondition("DraggingStarted", Plain("lbl_dsp_drag_start"),
                 [](ZDragBehavior& self) { return self.updateClicked; });
    AddCondition("DraggingEnded", Plain("lbl_dsp_drag_end"),
                 [](ZDragBehavior& self) { return self.updateClickRelease; });
    AddCondition("IsDragging", Plain("lbl_dsp_is_drag"), [](ZDragBehavior& self) { return self.pressed; });
}

void ZDragBehavior::PropertyUpdated(Symbol name) {
    if (name == "Physics")
        physicsEnabled = IsOn(name);
}

void ZDragBehavior::RuntimeToggledLogic() {
    // The body has just been reset, and what it was in the game must not come back in the editor.
    beforeDrag.reset();
    brakeX = brakeY = brakeSpin = {};
    OnDisable();
}

void ZDragBehavior::OnDisable() {
    LetGo();
    clicked = clickReleased = updateClicked = updateClickRelease = false;
}

void ZDragBehavior::LetGo() {
    pressed = breakDrag = false;
    // The exchange empties beforeDrag, so a second LetGo leaves the body alone.
    if (const auto before = std::exchange(beforeDrag, std::nullopt); before && rigidbody) {
        rigidbody->SetGravityScale(before->gravityScale);
        rigidbody->SetKinematic(before->kinematic);
    }
}

void ZDragBehavior::OnBeginDrag(const PointerEvent&) {
    if (!behaviorRunning)
        return;
    clicked = pressed = true;
    // Starting from the object's own position gives a physics drag no pull until the pointer
    // moves.
    worldPoint = GetNode().Position();
    // A second finger finds the body already held.
    if (IsOn("Physics") || beforeDrag)
        return;
    beforeDrag = {rigidbody->GravityScale(), rigidbody->IsKinematic()};
    rigidbody->SetGravityScale(0);
    rigidbody->SetKinematic(true);
}

void ZDragBehavior::OnDrag(const PointerEvent& event) {
    if (!FollowsPointer())
        return;
    worldPoint = CameraOf(GetNode())->ScreenToWorld(event.position);
    if (!IsOn("Physics"))
        GetNode().SetPosition(worldPoint);
}

void ZDragBehavior::OnEndDrag(const PointerEvent&) {
    // An end counts only if a drag was under way, so pressed is read before LetGo clears it. An
    // end still waiting for OnFrame is kept.
    clickReleased = clickReleased || pressed;
    LetGo();
}

void ZDragBehavior::OnFrame() {
    updateClicked = std::exchange(clicked, false);
    updateClickRelease = std::exchange(clickReleased, false);
}

void ZDragBehavior::OnPhysicsStep() {
    constexpr float Pull = 500;
    if (!behaviorRunning || !IsOn("Physics"))
        return;
    RigidBody& body = *rigidbody;
    // The speed grows with the gap: half the distance gives half the velocity, so the object slows
    // as it nears the pointer.
    if (FollowsPointer())
        return body.SetVelocity((worldPoint - Vec2(GetNode().Position())) * Pull * World::PhysicsStep);

    const Vec2 velocity = body.Velocity();
    // At rest the brakes start afresh, so that the next glide does not carry on from the state of
    // the last.
    if (IsNearlyZero(velocity))
        brakeX = brakeY = brakeSpin = {};
    body.SetVelocity({brakeX.Slow(velocity.x), brakeY.Slow(velocity.y)});
    body.SetAngularVelocity(brakeSpin.Slow(body.AngularVelocity()));
}

} // namespace zavvo
