/*
 * Gathers the registrations of each group of behaviours into one call; a new group has to be added
 * here to become known with the rest.
 */
#include "behaviours/Behaviors.h"

#include "behaviours/display/DisplayBehaviors.h"
#include "behaviours/motion/MotionBehaviors.h"
#include "behaviours/motion/controls/ControlBehaviors.h"
#include "behaviours/motion/joints/JointBehaviors.h"
#include "behaviours/particles/ParticleBehaviors.h"

namespace zavvo {

void RegisterBehaviors() {
    RegisterMotionBehaviors();
    RegisterDisplayBehaviors();
    RegisterControlBehaviors();
    RegisterJointBehaviors();
    RegisterParticleBehaviors();
}

} // namespace zavvo
