#include "behaviours/motion/joints/JointBehaviors.h"

#include "behaviours/motion/joints/ZElbowJointBehavior.h"
#include "behaviours/motion/joints/ZHingeJointBehavior.h"
#include "behaviours/motion/joints/ZJoinBehavior.h"
#include "behaviours/motion/joints/ZRubberbandJointBehavior.h"
#include "behaviours/motion/joints/ZStrutBehavior.h"
#include "runtime/behaviour/ComponentHelper.h"

namespace zavvo {

void RegisterJointBehaviors() {
    ComponentHelper::Register<ZHingeJointBehavior>("ZHingeJointBehavior");
    ComponentHelper::Register<ZElbowJointBehavior>("ZElbowJointBehavior");
    ComponentHelper::Register<ZStrutBehavior>("ZStrutBehavior");
    ComponentHelper::Register<ZRubberbandJointBehavior>("ZRubberbandJointBehavior");
    ComponentHelper::Register<ZJoinBehavior>("ZJoinBehavior");
}

} // namespace zavvo
