/*
 * Keeps two lists for each class: its objects in order of addition, and their ids sorted for a
 * quick duplicate check.
 */
#include "runtime/events/ObjectSets.h"

#include "runtime/behaviour/ZSceneObject.h"

namespace zavvo {

void ObjectSets::Add(Symbol className, ZSceneObject& object) {
    if (className.Empty())
        return;
    const auto known = std::ranges::find(sets, className, &Set::className);
    Set& set = known != sets.end() ? *known : sets.emplace_back(Set{className});

    const std::uint64_t id = object.InstanceId();
    auto& ids = set.sortedIds;
    // Members usually arrive in order of creation.
    const auto place = ids.empty() || ids.back() < id ? ids.end() : std::ranges::lower_bound(ids, id);
    // With ids 3 and 7, adding 7 again stops here, while 5 goes between them. Its object still
    // goes last, so positions in the two lists may differ.
    if (place != ids.end() && *place == id)
        return;
    ids.insert(place, id);
    set.objects.push_back(&object);
}

std::span<const Handle<ZSceneObject>> ObjectSets::Get(Symbol className) const {
    const auto set = std::ranges::find(sets, className, &Set::className);
    if (set == sets.end())
        return {};
    return set->objects;
}

void ObjectSets::Reset() {
    for (Set& set : sets) {
        set.objects.clear();
        set.sortedIds.clear();
    }
}

} // namespace zavvo
