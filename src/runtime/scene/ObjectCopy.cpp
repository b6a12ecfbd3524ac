#include "runtime/scene/ObjectCopy.h"

#include "runtime/scene/BaseEnvironmentManager.h"
#include "runtime/scene/ZGroupBehavior.h"

namespace zavvo::ObjectCopy {

std::vector<ZBehavior*> CopiedBehaviors(const ZSceneObject& source) {
    std::vector<ZBehavior*> behaviors = source.Behaviors();
    std::erase_if(behaviors, [](ZBehavior* behavior) {
        return behavior->BehaviorClassName() == ZGroupBehavior::Declaration.className;
    });
    return behaviors;
}

void TakeValues(ZBehavior& copy, ZBehavior& original, std::span<const Symbol> exceptions) {
    copy.SetPropertiesToOtherWithExceptions(original, exceptions);
    // A member's own collider is off only because its group collides for it.
    if (BaseEnvironmentManager::I().groupManager.IsObjectGrouped(original.ThisObject()))
        copy.SetProperty("Collider Active", true);
}

void BringToFront(ZBehavior& copy) {
    if (copy.GetProperty("Depth Index"))
        copy.SetProperty("Depth Index", BaseEnvironmentManager::I().Depth().CurrentHighestSortOrderIndex() + 1);
}

} // namespace zavvo::ObjectCopy
