#include "runtime/scene/BehaviorMatcher.h"

#include "runtime/behaviour/ComponentHelper.h"

namespace zavvo {

BehaviorMatcher::BehaviorMatcher(ZObject& copy, const std::vector<ZBehavior*>& originals) : object(copy) {
    for (const ZBehavior* original : originals)
        names.push_back(original->BehaviorName());
}

ZBehavior* BehaviorMatcher::Find(Symbol name, Symbol className) {
    const auto isFree = [&](const ZBehavior& behavior) { return std::ranges::count(taken, &behavior) == 0; };
    const auto isNamed = [&](const ZBehavior& behavior) { return behavior.BehaviorName() == name && isFree(behavior); };
    // Joining an object class equips an object with behaviours that have yet to be given their values.
    const auto isSpare = [&](const ZBehavior& behavior) {
        return behavior.BehaviorClassName() == className && isFree(behavior) &&
               std::ranges::count(names, behavior.BehaviorName()) == 0;
    };
    ZBehavior* named = object.FindBehavior(isNamed);
    return Take(named ? named : object.FindBehavior(isSpare), name);
}

ZBehavior* BehaviorMatcher::FindOrAdd(Symbol name, Symbol className) {
    if (ZBehavior* found = Find(name, className))
        return found;
    // Not `AddBehavior`, which would give one more to every member of the object's class.
    return object.HasRoomFor(className) ? Take(ComponentHelper::AddComponent(object.GetNode(), className), name)
                                        : nullptr;
}

ZBehavior* BehaviorMatcher::Take(ZBehavior* behavior, Symbol name) {
    if (!behavior)
        return nullptr;
    taken.push_back(behavior);
    if (!name.Empty() && name != behavior->BehaviorName())
        behavior->AdoptName(name);
    return behavior;
}

} // namespace zavvo
