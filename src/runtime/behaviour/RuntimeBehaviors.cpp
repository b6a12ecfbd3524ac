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

void RegisterRuntimeBehaviors() {
    ComponentHelper::Register<ZBaseBehavior>("ZBaseBehavior");
    ComponentHelper::Register<ZSystemBehavior>("ZSystemBehavior");
    ComponentHelper::Register<ZCameraBehavior>("ZCameraBehavior");
    ComponentHelper::Register<ZInputBehavior>("ZInputBehavior");
    ComponentHelper::Register<ZGroupBehavior>("ZGroupBehavior");
    ComponentHelper::Register<ZRandomBehavior>("ZRandomBehavior");
    ComponentHelper::Register<ZGlobalNumberBehavior>("ZGlobalNumberBehavior");
    ComponentHelper::Register<ZGlobalTimeBehavior>("ZGlobalTimeBehavior");
    ComponentHelper::Register<ZGlobalCoordBehavior>("ZGlobalCoordBehavior");
    ComponentHelper::Register<ZGlobalAngleBehavior>("ZGlobalAngleBehavior");
    ComponentHelper::Register<ZGlobalStringBehavior>("ZGlobalStringBehavior");
    ComponentHelper::Register<ZGlobalLastTouchPositionBehavior>("ZGlobalLastTouchPositionBehavior");
}

} // namespace zavvo
