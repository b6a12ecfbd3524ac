// The scene manager's play mode, and what sentences and hosts ask of it while a game plays.
#include "platform/Log.h"
#include "runtime/behaviour/ZInputBehavior.h"
#include "runtime/events/EventManager.h"
#include "runtime/globals/ZGlobalNumberBehavior.h"
#include "runtime/globals/ZGlobalParametersManager.h"
#include "runtime/scene/BaseEnvironmentManager.h"
#include "runtime/scene/ObjectsPoolManager.h"

#include <ranges>

namespace zavvo {
namespace {

// Collected afresh on each call, so the list matches the variables that exist at that moment.
std::vector<ZGlobalNumberBehavior*> NumberVariables() {
    return ZGlobalParametersManager::I().GlobalObject()->GetNode().GetComponents<ZGlobalNumberBehavior>();
}

} // namespace

void BaseEnvironmentManager::Run() {
    // A second start would take the game's state for the project's.
    if (std::exchange(started, true))
        return;
    EventManager& events = *EventManager::GetInstance();
    // Stop undoes this with HackRestoreOrder, and only after a real start, so the two calls stay
    // paired.
    events.HackEventsOrder();
    view.ShowCover(true);
    // `started` lasts from Run to Stop, while `isRunning` may be false in between; Stop relies on
    // that difference.
    isRunning = true;
    groupManager.CreateCollidersForAllGroups();
    groupManager.SaveMemberPoses();

    // All are saved before any starts, since starting one object may change another.
    const std::vector<Handle<ZObject>> objects = objectList;
    for (ZObject* object : objects) {
        if (object)
            object->SaveObjectState();
    }
    // Walks the copy, because the scene's list may change while objects start. An object added
    // meanwhile is not started by this loop.
    for (const Handle<ZObject>& object : objects) {
        if (object)
            object->SetRuntime(true);
    }

    ZGlobalParametersManager::I().RandomGenerateAtStart();
    // Attached after the random values are drawn, so those are not reported: a parameter listened
    // to reads 0 until its variable next changes.
    AddListenersToGlobalParameterValueChanges();
    ObjectsPoolManager::I().InitPools();
    events.ValidateSentencesForRuntime();
    inputBehavior->SetRuntime(true);
    OnToggleRunningState(true);

    // The settings have to be kept before the canvas is resized for play.
    view.KeepCanvasSettings();
    view.ResizeCanvas(false);
}

// Also works without a Run before it: the objects are still restored, but the event order, the
// time scale and the pools are left alone. Undo is held until the method returns, so that the
// changes count as one step.
void BaseEnvironmentManager::Stop() {
    const ScopedFlag oneStep = HoldUndo();
    const bool wasStarted = started;
    if (wasStarted) {
        // A started game with `isRunning` false had been halted, so the time scale goes back to 1.
        // The flag then stays true while the objects are restored and is cleared near the end.
        if (!std::exchange(isRunning, true))
            Time::SetScale(1);
        EventManager::GetInstance()->HackRestoreOrder();
    }
    RemoveAllListenersFromGlobalParameterValueChanges();
    view.ShowCover(false);
    view.ResizeCanvas(true);

    groupManager.RestoreMemberPoses();
    const std::vector<Handle<ObjectGroup>> clonedGroups = RestoreObjects();
    if (wasStarted)
        ObjectsPoolManager::I().CleanPools();
    // Done after the walk over the objects, since destroying a group removes its owner and members
    // from the scene. The false asks for no undo step.
    for (ObjectGroup* group : clonedGroups)
        groupManager.DestroyGroup(group, false);
    groupManager.DisableCollidersForAllGroups();

    isRunning = started = false;
    inputBehavior->SetRuntime(false);
    OnToggleRunningState(false);
}

// Sorts objects into four cases. One that belongs to the project gets its saved state back; a
// clone that owns a group has that group returned for Stop to destroy; a clone inside a group is
// left to that group's removal; any other clone is removed at once. It walks a copy, as
// RemoveObject changes the list.
std::vector<Handle<ObjectGroup>> BaseEnvironmentManager::RestoreObjects() {
    std::vector<Handle<ObjectGroup>> clonedGroups;
    const std::vector<Handle<ZObject>> objects = objectList;
    for (ZObject* object : objects | std::views::reverse) {
        if (!object)
            continue;
        Node& node = object->GetNode();
        if (!object->createdAtRuntime) {
            // Play may have switched the node off, so it is made active before its state is reset.
            node.SetActive(true);
            object->ResetObjectState();
            object->SetRuntime(false);
        } else if (ObjectGroup* group = groupManager.GroupForOwnerObject(node); group && group->parent == &node) {
            clonedGroups.push_back(group);
        } else if (!groupManager.IsObjectGrouped(object)) {
            RemoveObject(object, {.soft = false, .sort = false});
        }
    }
    return clonedGroups;
}

void BaseEnvironmentManager::ToggleRunning() {
    IsPlaying() ? Stop() : Run();
}

// The input questions down to JoyUp are passed straight to the input behaviour, which Run and Stop
// switch on and off.
bool BaseEnvironmentManager::KeyPressed(KeyCode key) const {
    return inputBehavior->KeyPressed(key);
}

bool BaseEnvironmentManager::KeyDown(KeyCode key) const {
    return inputBehavior->KeyDown(key);
}

bool BaseEnvironmentManager::KeyUp(KeyCode key) const {
    return inputBehavior->KeyUp(key);
}

bool BaseEnvironmentManager::Clicked(KeyCode key) const {
    return inputBehavior->Clicked(key);
}

bool BaseEnvironmentManager::ClickDown(KeyCode key) const {
    return inputBehavior->ClickDown(key);
}

bool BaseEnvironmentManager::ClickUp(KeyCode key) const {
    return inputBehavior->ClickUp(key);
}

bool BaseEnvironmentManager::ScrollUp(float sensitivity) const {
    return inputBehavior->ScrollUp(sensitivity);
}

bool BaseEnvironmentManager::ScrollDown(float sensitivity) const {
    return inputBehavior->ScrollDown(sensitivity);
}

bool BaseEnvironmentManager::JoyAxis(const std::string& direction) const {
    return inputBehavior->JoyAxis(direction);
}

bool BaseEnvironmentManager::JoyPressed(const std::string& button) const {
    return inputBehavior->JoyPressed(button);
}

bool BaseEnvironmentManager::JoyDown(const std::string& button) const {
    return inputBehavior->JoyDown(button);
}

bool BaseEnvironmentManager::JoyUp(const std::string& button) const {
    return inputBehavior->JoyUp(button);
}

// Takes a float or an int and ignores anything else; an int 3 is set as 3.0. The loop doesn't stop
// at a match, so variables that share the name all change.
void BaseEnvironmentManager::OverrideGlobalParameterValues(Symbol paramName, const Value& newValue) {
    if (!newValue.Is<float>() && !newValue.Is<int>())
        return;
    for (ZGlobalNumberBehavior* variable : NumberVariables()) {
        if (variable->BehaviorName() == paramName)
            variable->SetValue(newValue.ToFloat());
    }
}

// Replaces the earlier set and starts each value at 0. Call it before Run, which attaches
// listeners only for names listed by then.
void BaseEnvironmentManager::ListenToParameters(const std::vector<std::string>& parameterNames) {
    parametersToValues.clear();
    for (const std::string& name : parameterNames)
        parametersToValues[name] = 0;
}

// 0 can mean an unknown name as well as a value that has not changed yet.
float BaseEnvironmentManager::GetValueOfParameter(Symbol parameterName) const {
    const auto found = parametersToValues.find(parameterName);
    return found == parametersToValues.end() ? 0 : found->second;
}

void BaseEnvironmentManager::AddListenersToGlobalParameterValueChanges() {
    for (ZGlobalNumberBehavior* variable : NumberVariables()) {
        if (parametersToValues.contains(variable->BehaviorName()))
            variable->OnValueChange = std::bind_front(&BaseEnvironmentManager::OnGlobalParameterValueChanged, this);
    }
}

// Clears the callback of every variable, listed or not, because the set of names may have changed
// since Run.
void BaseEnvironmentManager::RemoveAllListenersFromGlobalParameterValueChanges() {
    for (ZGlobalNumberBehavior* variable : NumberVariables())
        variable->OnValueChange = nullptr;
}

// Reached with an unlisted name when ListenToParameters dropped it while its listener was still
// attached.
void BaseEnvironmentManager::OnGlobalParameterValueChanged(Symbol paramName, float newValue) {
    if (const auto found = parametersToValues.find(paramName); found != parametersToValues.end())
        found->second = newValue;
    else
        Log::Error("Not expected parameter value name {}", paramName.View());
}

} // namespace zavvo
