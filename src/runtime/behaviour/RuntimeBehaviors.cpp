/*
 * Registers the runtime's twelve built-in behaviour classes with ComponentHelper in a single call.
 * Each class is passed as a template argument, so its header has to be included here as well.
 */
#include "runtime/behaviour/RuntimeBehaviors.h"

#include "runtime/behaviour/ComponentHelper.h"
#include "runtime/behaviour/ZBaseBehavior.h"
#include "runtime/behaviour/ZCameraBehavior.h"
#include "runtime/behaviour/ZInputBehavior.h"
#include "runtime/behaviour/ZRandomBehavior.h"
#include "runtime/globals/ZGlobalAngleBehavior.h"
#include "runtime/globals/ZGlobalCoordBehavior.h"
#include "runtime/globals/ZGlobalLastTouchPositionBehavior.h"
#include "runtime/globals/ZGlobalNumberBehavior.h"
#include "runtime/globals/ZGlobalStringBehavior.h"
#include "runtime/globals/ZGlobalTimeBehavior.h"
#include "runtime/globals/ZSystemBehavior.h"
#include "runtime/scene/ZGroupBehavior.h"

namespace zavvo {

// The list is fixed and no registration depends on a condition, so the same classes are registered
// whatever scene or document follows. A further built-in behaviour needs its own line here besides
// its include.
void RegisterRuntimeBehaviors() {
    ComponentHelper::Register<ZBaseBehavior>();
    ComponentHelper::Register<ZSystemBehavior>();
    ComponentHelper::Register<ZCameraBehavior>();
    ComponentHelper::Register<ZInputBehavior>();
    ComponentHelper::Register<ZGroupBehavior>();
    ComponentHelper::Register<ZRandomBehavior>();
    ComponentHelper::Register<ZGlobalNumberBehavior>();
    ComponentHelper::Register<ZGlobalTimeBehavior>();
    ComponentHelper::Register<ZGlobalCoordBehavior>();
    ComponentHelper::Register<ZGlobalAngleBehavior>();
    ComponentHelper::Register<ZGlobalStringBehavior>();
    ComponentHelper::Register<ZGlobalLastTouchPositionBehavior>();
}

} // namespace zavvo
