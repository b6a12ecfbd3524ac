#include "behaviours/motion/joints/BodyJointBehavior.h"

#include "runtime/behaviour/ZBaseBehavior.h"

namespace zavvo {

void BodyJointBehavior::PropertyUpdated(Symbol name) {
    if (name == "Join To")
        ApplyTarget();
    else if (name == "CollideConnected" && joint)
        joint->SetCollideConnected(Get(name).ToBool());
}

void BodyJointBehavior::ApplyTarget() {
    target = FindTarget();
    if (!target) {
        DoDestroyImmediate(joint.Get());
        return ShowLine(false);
    }
    if (ShowsLineOnJoining())
        ShowLine(true);
    if (!joint)
        joint = &AddJoint();
    Connect();
}

void BodyJointBehavior::Connect() {
    joint->Connect(&target->Body());
    joint->SetCollideConnected(Get("CollideConnected").ToBool());
    Connected();
}

void BodyJointBehavior::RuntimeToggledLogic() {
    DrawnLinkBehavior::RuntimeToggledLogic();
    if (!behaviorRunning)
        DoDestroyImmediate(joint.Get());
}

void BodyJointBehavior::OnPhysicsStep() {
    if (std::exchange(awaitsPlacing, false) && joint && target)
        Connect();
}

void BodyJointBehavior::OnFrame() {
    // A member of a linked group moves only with its group.
    if (behaviorRunning && joint && target && target->Body().IsKinematic() && !target->BaseBehavior().IsChildOfGroup())
        target->Body().SetKinematic(false);
}

void BodyJointBehavior::Clean() {
    DrawnLinkBehavior::Clean();
    DoDestroyImmediate(joint.Get());
}

} // namespace zavvo
