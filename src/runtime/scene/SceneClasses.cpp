// The scene manager's object classes.
#include "runtime/events/EventManager.h"
#include "runtime/scene/BaseEnvironmentManager.h"

#include <ranges>

namespace zavvo {
namespace {

/// Takes a copy, since each member that is moved leaves the list.
void MoveMembers(BaseEnvironmentManager::Members members, Symbol toClass) {
    // A handle whose object is gone reads as null and is skipped.
    for (ZSceneObject* member : members | std::views::reverse) {
        if (member)
            member->SetClass(toClass);
    }
}

} // namespace

// The search stops at the first match, which is enough because AddObjectClass refuses a name that
// is already listed. The pointer leads into the list itself and dies with its entry.
BaseEnvironmentManager::ObjectClass* BaseEnvironmentManager::FindClass(Symbol name) {
    const auto found = std::ranges::find(objectClasses, name, &ObjectClass::name);
    return found == objectClasses.end() ? nullptr : &*found;
}

// Null means that there is no such class; a class without members gives an empty list instead.
const BaseEnvironmentManager::Members* BaseEnvironmentManager::GetObjectClass(Symbol groupName) const {
    const auto found = std::ranges::find(objectClasses, groupName, &ObjectClass::name);
    return found == objectClasses.end() ? nullptr : &found->members;
}

int BaseEnvironmentManager::ObjectClassLength(Symbol groupName) const {
    const Members* members = GetObjectClass(groupName);
    return members ? static_cast<int>(members->size()) : 0;
}

// False for an empty name and for one already taken, so a caller can't tell the two apart from the
// result.
bool BaseEnvironmentManager::AddObjectClass(Symbol groupName) {
    if (groupName.Empty() || FindClass(groupName))
        return false;
    objectClasses.push_back({groupName, {}});
    return true;
}

bool BaseEnvironmentManager::RemoveObjectClass(Symbol groupName) {
    const Members* members = GetObjectClass(groupName);
    if (!members)
        return false;
    // The empty name leaves the members without a class. The entry goes only after they have left
    // it.
    MoveMembers(*members, {});
    objectClasses.remove_if([&](const ObjectClass& each) { return each.name == groupName; });
    // RemoveFromObjectClass deletes the phrases when the last member leaves, but a class that had
    // no members never gets there, so they are deleted here too.
    EventManager::GetInstance()->DeleteGroupEventPhrases(groupName);
    return true;
}

// Fails when the new name is empty or taken. When only the old name is unknown, the new class is
// still created, empty, and the answer is true.
bool BaseEnvironmentManager::RenameClass(Symbol oldName, Symbol newName) {
    if (!AddObjectClass(newName))
        return false;
    const Members* members = GetObjectClass(oldName);
    if (!members)
        return true;
    // Must come before the members move: once the last one leaves the old class, the phrases still
    // under the old name are deleted.
    EventManager::GetInstance()->RenameGroupEventPhrases(oldName, newName);
    MoveMembers(*members, newName);
    RemoveObjectClass(oldName);
    return true;
}

// Creates the class on demand. An empty name creates none, so FindClass gives null and nothing is
// added; an object already in the list is not added twice.
void BaseEnvironmentManager::AddToObjectClass(Symbol groupName, ZSceneObject& sceneObject) {
    AddObjectClass(groupName);
    ObjectClass* objectClass = FindClass(groupName);
    if (objectClass && std::ranges::count(objectClass->members, &sceneObject, &Handle<ZSceneObject>::Get) == 0)
        objectClass->members.push_back(&sceneObject);
}

void BaseEnvironmentManager::RemoveFromObjectClass(Symbol groupName, ZSceneObject& sceneObject) {
    ObjectClass* objectClass = FindClass(groupName);
    if (!objectClass)
        return;
    // An emptied class stays listed and loses only its event phrases.
    std::erase(objectClass->members, &sceneObject);
    if (objectClass->members.empty())
        EventManager::GetInstance()->DeleteGroupEventPhrases(groupName);
}

} // namespace zavvo
