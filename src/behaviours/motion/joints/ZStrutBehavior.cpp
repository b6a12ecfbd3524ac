/*
 * Makes one object follow another rigidly by rewriting its position and angle in each physics
 * step. A property change finds the target and passes it to Carry, which switches the collision
 * exemption and has TakeLink record the relative pose that OnPhysicsStep replays. Drop also ends
 * the kinematic state, which Carry(nullptr) alone leaves as it is.
 */
#include "behaviours/motion/joints/ZStrutBehavior.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace zavvo {

void ZStrutBehavior::BehaviorSetup() {
    // The bar lies behind the objects that it joins.
    IdentifyJoint(SortingLayer::Backdrop);

    AddProperty("Join To", TargetOrNone());
    AddAction("JoinTo", TargetOrNone(), &ZStrutBehavior::JoinTo);
    AddAction("UnJoin", Plain("lbl_dsp_unjoin"), &ZStrutBehavior::UnJoin);
    AddAction("SetShowJoint", Toggle("lbl_dsp_show_joint", true), Sets("ShowPathPlay"));

    AddCollideConnected();
    AddProperty("ShowPathPlay", Toggle("lbl_dsp_show_joint", false));
    AddLineStyle(Blue);
}

// The name is ignored, so a change to any property during play also retakes the link from the
// present positions.
void ZStrutBehavior::PropertyUpdated(Symbol) {
    target = FindTarget();
    ShowLine(target && Get("ShowPathPlay").ToBool());
    Carry(behaviorRunning ? target : nullptr);
}

void ZStrutBehavior::Carry(ZSceneObject* object) {
    // This needs the old joinObj, so it must come before the assignment, or the former pair would
    // go on ignoring each other.
    if (joinObj && joinObj != object)
        Physics::IgnoreCollision(GetNode(), joinObj->GetNode(), *this, false);
    joinObj = object;
    if (!joinObj)
        return;
    Physics::IgnoreCollision(GetNode(), joinObj->GetNode(), *this, !Get("CollideConnected").ToBool());
    TakeLink();
}

void ZStrutBehavior::TakeLink() {
    strutVector = joinObj->GetNode().Position() - GetNode().Position();
    strutEulerZ = GetNode().Angle();
    childEulerZ = joinObj->GetNode().Angle() - strutEulerZ;
}

void ZStrutBehavior::OnPhysicsStep() {
    // Cleared even if the step then returns early, so an object joined later keeps the link that
    // Carry took.
    const bool justPlaced = std::exchange(awaitsPlacing, false);
    // Carrying what this object hangs on would move both without end.
    if (!joinObj || GetNode().IsWithin(joinObj->GetNode()))
        return;
    if (justPlaced)
        TakeLink();

    const float angle = GetNode().Angle();
    joinObj->Body().SetKinematic(true);
    // After a quarter turn of this object, an offset of length 2 has swung by a quarter turn and
    // is still of length 2.
    joinObj->GetNode().SetPosition(Vec2(GetNode().Position()) + Rotate(strutVector, Direction(angle - strutEulerZ)));
    joinObj->GetNode().SetAngle(childEulerZ + angle);
}

void ZStrutBehavior::Drop() {
    if (joinObj)
        joinObj->Body().SetKinematic(false);
    Carry(nullptr);
}

void ZStrutBehavior::UnJoin() {
    Drop();
    DrawnLinkBehavior::UnJoin();
}

void ZStrutBehavior::Clean() {
    DrawnLinkBehavior::Clean();
    // Pooled clones are destroyed after Stop has put their targets to rest.
    joinObj && joinObj->IsRunning() ? Drop() : Carry(nullptr);
}

} // namespace zavvo
