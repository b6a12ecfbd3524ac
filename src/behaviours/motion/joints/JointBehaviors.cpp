#include "behaviours/motion/joints/JointBehaviors.h"

#include "behaviours/motion/joints/ZElbowJointBehavior.h"
#include "behaviours/motion/joints/ZHingeJointBehavior.h"
#include "behaviours/motion/joints/ZJoinBehavior.h"
#include "behaviours/motion/joints/ZRubberbandJointBehavior.h"
#include "behaviours/motion/joints/ZStrutBehavior.h"
#include "runtime/behaviour/ComponentHelper.h"

namespace zavvo {

void RegisterJointBehaviors() {
    ComponentHelper::Register<ZHingeJointBehavior>();
    ComponentHelper::Register<ZElbowJointBehavior>();
    ComponentHelper::Register<ZStrutBehavior>();
    ComponentHelper::Register<ZRubberbandJointBehavior>();
    ComponentHelper::Register<ZJoinBehavior>();
}

} // namespace zavvo
