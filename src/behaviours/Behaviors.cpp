#include "behaviours/Behaviors.h"

#include "behaviours/display/DisplayBehaviors.h"

namespace zavvo {

void RegisterBehaviors() {
    RegisterDisplayBehaviors();
}

} // namespace zavvo
