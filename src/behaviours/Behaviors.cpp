#include "behaviours/Behaviors.h"

#include "behaviours/display/DisplayBehaviors.h"
#include "behaviours/motion/MotionBehaviors.h"

namespace zavvo {

void RegisterBehaviors() {
    RegisterMotionBehaviors();
    RegisterDisplayBehaviors();
}

} // namespace zavvo
