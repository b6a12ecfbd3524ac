#include "behaviours/motion/ZJumpThroughBehavior.h"

namespace zavvo {

void ZJumpThroughBehavior::BehaviorSetup() {
    IdentifyMotion();
}

void ZJumpThroughBehavior::RuntimeToggledLogic() {
    pending.Stop();
    if (behaviorRunning)
        pending = StartTask(BecomeOneWay());
    else
        rigidbody->SetOneWay(false);
}

Task ZJumpThroughBehavior::BecomeOneWay() {
    // By then the object's other behaviours have said whether its body is dynamic.
    co_await Wait::NextFrame();
    if (rigidbody->IsKinematic())
        rigidbody->SetOneWay(true, -GetNode().Angle());
}

void ZJumpThroughBehavior::OnBehaviorRemoved() {
    if (rigidbody)
        rigidbody->SetOneWay(false);
}

} // namespace zavvo
