/*
 * Keeps each object class as a list of members in order of joining, beside a sorted list of their
 * ids that answers quickly whether an object is in it. The two lists must change together.
 * Removing or renaming a class goes through SetClass on its members, and event phrases that name
 * the class are renamed or deleted along with it.
 */
#include "runtime/scene/GameClasses.h"

#include "runtime/behaviour/ZSceneObject.h"
#include "runtime/events/EventManager.h"

#include <ranges>

namespace zavvo {
namespace {

/// Takes a copy, since each member that is moved leaves the list.
void MoveMembers(GameClasses::Members members, Symbol toClass) {
    // Goes backwards because RemoveFromObjectClass searches from the end, where the leaving member
    // is then found at once.
    for (ZSceneObject* member : members | std::views::reverse) {
        if (member)
            member->SetClass(toClass);
    }
}

/// Adds the id unless it is there; false when it was.
bool Insert(std::vector<std::uint64_t>& ids, std::uint64_t id) {
    // An id above the last is appended without a search. With 3 and 7 present, 9 goes to the end,
    // 5 goes before the 7, and 7 is refused.
    const auto place = ids.empty() || ids.back() < id ? ids.end() : std::ranges::lower_bound(ids, id);
    if (place != ids.end() && *place == id)
        return false;
    ids.insert(place, id);
    return true;
}

/// False when the id was not there.
bool Erase(std::vector<std::uint64_t>& ids, std::uint64_t id) {
    const auto place = !ids.empty() && ids.back() == id ? std::prev(ids.end()) : std::ranges::lower_bound(ids, id);
    if (place == ids.end() || *place != id)
        return false;
    ids.erase(place);
    return true;
}

} // namespace

GameClasses::ObjectClass* GameClasses::FindClass(Symbol name) {
    const auto found = std::ranges::find(objectClasses, name, &ObjectClass::name);
    return found == objectClasses.end() ? nullptr : &*found;
}

const GameClasses::Members* GameClasses::GetObjectClass(Symbol groupName) const {
    const auto found = std::ranges::find(objectClasses, groupName, &ObjectClass::name);
    return found == objectClasses.end() ? nullptr : &found->members;
}

int GameClasses::ObjectClassLength(Symbol groupName) const {
    const Members* members = GetObjectClass(groupName);
    return members ? static_cast<int>(members->size()) : 0;
}

bool GameClasses::AddObjectClass(Symbol groupName) {
    if (groupName.Empty() || FindClass(groupName))
        return false;
    objectClasses.push_back({groupName, {}, {}});
    return true;
}

bool GameClasses::RemoveObjectClass(Symbol groupName) {
    const Members* members = GetObjectClass(groupName);
    if (!members)
        return false;
    MoveMembers(*members, {});
    objectClasses.remove_if([&](const ObjectClass& each) { return each.name == groupName; });
    // Still needed for a class without members, where no leaving member has deleted the phrases.
    EventManager::I().DeleteGroupEventPhrases(groupName);
    return true;
}

bool GameClasses::RenameClass(Symbol oldName, Symbol newName) {
    // An empty or taken name is refused, so two classes never merge.
    if (!AddObjectClass(newName))
        return false;
    const Members* members = GetObjectClass(oldName);
    if (!members)
        return true;
    // Must come before the members move: when the last one leaves, RemoveFromObjectClass deletes
    // the phrases that still carry the old name.
    EventManager::I().RenameGroupEventPhrases(oldName, newName);
    MoveMembers(*members, newName);
    RemoveObjectClass(oldName);
    return true;
}

void GameClasses::AddToObjectClass(Symbol groupName, ZSceneObject& sceneObject) {
    AddObjectClass(groupName);
    // Null when the name is empty, since AddObjectClass makes no such class.
    ObjectClass* objectClass = FindClass(groupName);
    if (objectClass && Insert(objectClass->sortedIds, sceneObject.InstanceId()))
        objectClass->members.push_back(&sceneObject);
}

void GameClasses::RemoveFromObjectClass(Symbol groupName, ZSceneObject& sceneObject) {
    ObjectClass* objectClass = FindClass(groupName);
    if (!objectClass)
        return;
    // Members most often leave from the end: the clones at Stop, and every member when its class goes.
    if (Erase(objectClass->sortedIds, sceneObject.InstanceId())) {
        auto& members = objectClass->members;
        const auto entry = std::ranges::find_if(members.rbegin(), members.rend(),
                                                [&](const auto& member) { return member.RefersTo(sceneObject); });
        // The base of a reverse iterator lies one past its element, hence the step back.
        if (entry != members.rend())
            members.erase(std::prev(entry.base()));
    }
    if (objectClass->members.empty())
        EventManager::I().DeleteGroupEventPhrases(groupName);
}

} // namespace zavvo
