/*
 * Takes the scene from the project's state into a game and back. Run saves first, then starts the
 * objects, pools and input; Stop puts poses and objects back, clears away clones and only then
 * drops the flags. `started` spans the time from Run to Stop, while `isRunning` also falls when
 * the game pauses. For a host, chosen number variables are mirrored through listeners that live
 * from Run to Stop.
 */
#include "runtime/scene/GamePlay.h"

#include "platform/Log.h"
#include "runtime/behaviour/ZInputBehavior.h"
#include "runtime/events/EventManager.h"
#include "runtime/globals/ZGlobalNumberBehavior.h"
#include "runtime/globals/ZGlobalParametersManager.h"
#include "runtime/ports/EditorPort.h"
#include "runtime/scene/BaseEnvironmentManager.h"
#include "runtime/scene/ObjectsPoolManager.h"

#include <ranges>

namespace zavvo {
namespace {

// Looked up afresh for each use; the pointers are not kept.
std::vector<ZGlobalNumberBehavior*> NumberVariables() {
    return ZGlobalParametersManager::I().GlobalObject()->GetNode().GetComponents<ZGlobalNumberBehavior>();
}

} // namespace

void GamePlay::Run() {
    if (scene.IsEditor())
        EditorPort::Get().SetSelectedObject(nullptr);
    // A second start would take the game's state for the project's.
    if (std::exchange(started, true))
        return;
    EventManager& events = EventManager::I();
    // HackRestoreOrder in Stop undoes this, and is called only after a start.
    events.HackEventsOrder();
    scene.View().ShowCover(true);
    isRunning = true;
    scene.groupManager.CreateCollidersForAllGroups();
    // Taken before any object starts, so that Stop can return the members to where the project had
    // them.
    scene.groupManager.SaveMemberPoses();

    // All are saved before any starts, since starting one object may change another.
    const std::vector<Handle<ZObject>> objects = scene.ObjectList();
    // `objects` is a copy of the scene's list, so starting an object may add to or remove from the
    // list without upsetting the loops. What is added meanwhile is not started by them.
    for (ZObject* object : objects) {
        if (object)
            object->SaveObjectState();
    }
    // Tested again, as an object started earlier in this loop may have destroyed a later one.
    for (const Handle<ZObject>& object : objects) {
        if (object)
            object->SetRuntime(true);
    }

    ZGlobalParametersManager::I().RandomGenerateAtStart();
    AddListenersToGlobalParameterValueChanges();
    ObjectsPoolManager::I().InitPools();
    events.ValidateSentencesForRuntime();
    scene.inputBehavior->SetRuntime(true);
    OnToggleRunningState(true);

    // Must come before the resize, which overwrites both settings. Stop puts back what is kept
    // here.
    scene.View().KeepCanvasSettings();
    scene.View().ResizeCanvas(false);
}

// Without a start, the time scale, the order of events and the pools are left alone, but the rest
// of the restoring is still done.
void GamePlay::Stop() {
    const ScopedFlag oneStep = scene.HoldUndo();
    const bool wasStarted = started;
    if (wasStarted) {
        // `isRunning` is false here when the game was paused, and the time scale then returns to
        // 1. The flag is true from here until the restoring is over.
        if (!std::exchange(isRunning, true))
            Time::SetScale(1);
        EventManager::I().HackRestoreOrder();
    }
    RemoveAllListenersFromGlobalParameterValueChanges();
    scene.View().ShowCover(false);
    scene.View().ResizeCanvas(true);

    scene.groupManager.RestoreMemberPoses();
    // Kept as handles, because the pools are cleaned before these groups are destroyed.
    const std::vector<Handle<ObjectGroup>> clonedGroups = RestoreObjects();
    if (wasStarted)
        ObjectsPoolManager::I().CleanPools();
    for (ObjectGroup* group : clonedGroups)
        scene.groupManager.DestroyGroup(group, false);
    scene.groupManager.DisableCollidersForAllGroups();

    // Cleared this late so that, after a start, IsPlaying still answers true to whatever is called
    // during the restoring.
    isRunning = started = false;
    scene.inputBehavior->SetRuntime(false);
    OnToggleRunningState(false);
}

// Works on a copy of the list, last object first, since removing changes the list itself. A
// project object is reset. A clone that owns a group is put aside with it, an ungrouped clone is
// removed, and a clone that is merely a member is left to its group.
std::vector<Handle<ObjectGroup>> GamePlay::RestoreObjects() {
    std::vector<Handle<ObjectGroup>> clonedGroups;
    const std::vector<Handle<ZObject>> objects = scene.ObjectList();
    for (ZObject* object : objects | std::views::reverse) {
        if (!object)
            continue;
        Node& node = object->GetNode();
        if (!object->createdAtRuntime) {
            // The game may have switched the object off, so it is switched on before its state is
            // reset.
            node.SetActive(true);
            object->ResetObjectState();
            object->SetRuntime(false);
        } else if (ObjectGroup* group = scene.groupManager.GroupForOwnerObject(node); group && group->parent == &node) {
            clonedGroups.push_back(group);
        } else if (!scene.groupManager.IsObjectGrouped(object)) {
            scene.RemoveObject(object, {.soft = false, .sort = false});
        }
    }
    return clonedGroups;
}

void GamePlay::ToggleRunning() {
    // Asks IsPlaying and not IsRunning, so toggling a paused game stops it.
    IsPlaying() ? Stop() : Run();
}

// Every variable of that name takes the value; an integer 3 arrives as 3.0.
void GamePlay::OverrideGlobalParameterValues(Symbol paramName, const Value& newValue) {
    if (!newValue.Is<float>() && !newValue.Is<int>())
        return;
    for (ZGlobalNumberBehavior* variable : NumberVariables()) {
        if (variable->BehaviorName() == paramName)
            variable->SetValue(newValue.ToFloat());
    }
}

// Forgets the earlier names. The new ones read 0 until their variable changes, which is also what
// GetValueOfParameter gives for a name that was never asked for.
void GamePlay::ListenToParameters(const std::vector<std::string>& parameterNames) {
    parametersToValues.clear();
    for (const std::string& name : parameterNames)
        parametersToValues[name] = 0;
}

float GamePlay::GetValueOfParameter(Symbol parameterName) const {
    const auto found = parametersToValues.find(parameterName);
    return found == parametersToValues.end() ? 0 : found->second;
}

void GamePlay::AddListenersToGlobalParameterValueChanges() {
    for (ZGlobalNumberBehavior* variable : NumberVariables()) {
        // The listener holds `this`, so it must be taken off before this GamePlay goes.
        if (parametersToValues.contains(variable->BehaviorName()))
            variable->OnValueChange = std::bind_front(&GamePlay::OnGlobalParameterValueChanged, this);
    }
}

void GamePlay::RemoveAllListenersFromGlobalParameterValueChanges() {
    // Cleared on all variables rather than just the mirrored ones, since the names may have
    // changed since Run attached the listeners.
    for (ZGlobalNumberBehavior* variable : NumberVariables())
        variable->OnValueChange = nullptr;
}

void GamePlay::OnGlobalParameterValueChanged(Symbol paramName, float newValue) {
    // A name can be missing when ListenToParameters replaced the list during a game, while the old
    // listeners were still attached.
    if (const auto found = parametersToValues.find(paramName); found != parametersToValues.end())
        found->second = newValue;
    else
        Log::Error("Not expected parameter value name {}", paramName.View());
}

} // namespace zavvo
