// The scene manager's play mode, and what sentences and hosts ask of it while a game plays.
#include "platform/Log.h"
#include "runtime/behaviour/ZInputBehavior.h"
#include "runtime/events/ZEventManager.h"
#include "runtime/globals/ZGlobalNumberBehavior.h"
#include "runtime/globals/ZGlobalParametersManager.h"
#include "runtime/scene/CanvasScaler.h"
#include "runtime/scene/ObjectsPoolManager.h"
#include "runtime/scene/ZBaseEnviromentManager.h"

#include <ranges>

namespace zavvo {
namespace {

std::vector<ZGlobalNumberBehavior*> NumberVariables() {
    return ZGlobalParametersManager::I().GlobalObject()->GetNode().GetComponents<ZGlobalNumberBehavior>();
}

} // namespace

void ZBaseEnviromentManager::Run() {
    // A second start would take the game's state for the project's.
    if (std::exchange(started, true))
        return;
    ZEventManager& events = *ZEventManager::GetInstance();
    events.HackEventsOrder();
    ShowCover(true);
    isRunning = true;
    groupManager.CreateCollidersForAllGroups();
    groupManager.SaveMemberPoses();

    // All are saved before any starts, since starting one object may change another.
    const std::vector<Handle<ZObject>> objects = objectList;
    for (ZObject* object : objects) {
        if (object)
            object->SaveObjectState();
    }
    for (const Handle<ZObject>& object : objects) {
        if (object)
            object->SetRuntime(true);
    }

    ZGlobalParametersManager::I().RandomGenerateAtStart();
    AddListenersToGlobalParameterValueChanges();
    ObjectsPoolManager::I().InitPools();
    events.ValidateSentencesForRuntime();
    inputBehavior->SetRuntime(true);
    OnToggleRunningState(true);

    origMatch = canvasScaler->matchWidthOrHeight;
    origReferenceResolution = canvasScaler->referenceResolution;
    ResizeCanvas(false);
}

void ZBaseEnviromentManager::Stop() {
    const ScopedFlag oneStep = HoldUndo();
    const bool wasStarted = started;
    if (wasStarted) {
        if (!std::exchange(isRunning, true))
            Time::SetScale(1);
        ZEventManager::GetInstance()->HackRestoreOrder();
    }
    RemoveAllListenersFromGlobalParameterValueChanges();
    ShowCover(false);
    ResizeCanvas(true);

    groupManager.RestoreMemberPoses();
    const std::vector<Handle<ZObjectGroup>> clonedGroups = RestoreObjects();
    if (wasStarted)
        ObjectsPoolManager::I().CleanPools();
    for (ZObjectGroup* group : clonedGroups)
        groupManager.DestroyGroup(group, false);
    groupManager.DisableCollidersForAllGroups();

    isRunning = started = false;
    inputBehavior->SetRuntime(false);
    OnToggleRunningState(false);
}

std::vector<Handle<ZObjectGroup>> ZBaseEnviromentManager::RestoreObjects() {
    std::vector<Handle<ZObjectGroup>> clonedGroups;
    const std::vector<Handle<ZObject>> objects = objectList;
    for (ZObject* object : objects | std::views::reverse) {
        if (!object)
            continue;
        Node& node = object->GetNode();
        if (!object->createdAtRuntime) {
            node.SetActive(true);
            object->ResetObjectState();
            object->SetRuntime(false);
        } else if (ZObjectGroup* group = groupManager.GroupForOwnerObject(node); group && group->parent == &node) {
            clonedGroups.push_back(group);
        } else if (!groupManager.IsObjectGrouped(object)) {
            RemoveObject(object, false, false);
        }
    }
    return clonedGroups;
}

void ZBaseEnviromentManager::ToggleRunning() {
    IsPlaying() ? Stop() : Run();
}

bool ZBaseEnviromentManager::KeyPressed(KeyCode key) const {
    return inputBehavior->KeyPressed(key);
}

bool ZBaseEnviromentManager::KeyDown(KeyCode key) const {
    return inputBehavior->KeyDown(key);
}

bool ZBaseEnviromentManager::KeyUp(KeyCode key) const {
    return inputBehavior->KeyUp(key);
}

bool ZBaseEnviromentManager::Clicked(KeyCode key) const {
    return inputBehavior->Clicked(key);
}

bool ZBaseEnviromentManager::ClickDown(KeyCode key) const {
    return inputBehavior->ClickDown(key);
}

bool ZBaseEnviromentManager::ClickUp(KeyCode key) const {
    return inputBehavior->ClickUp(key);
}

bool ZBaseEnviromentManager::ScrollUp(float sensitivity) const {
    return inputBehavior->ScrollUp(sensitivity);
}

bool ZBaseEnviromentManager::ScrollDown(float sensitivity) const {
    return inputBehavior->ScrollDown(sensitivity);
}

bool ZBaseEnviromentManager::JoyAxis(const std::string& direction) const {
    return inputBehavior->JoyAxis(direction);
}

bool ZBaseEnviromentManager::JoyPressed(const std::string& button) const {
    return inputBehavior->JoyPressed(button);
}

bool ZBaseEnviromentManager::JoyDown(const std::string& button) const {
    return inputBehavior->JoyDown(button);
}

bool ZBaseEnviromentManager::JoyUp(const std::string& button) const {
    return inputBehavior->JoyUp(button);
}

void ZBaseEnviromentManager::OverrideGlobalParameterValues(Symbol paramName, const Value& newValue) {
    if (!newValue.Is<float>() && !newValue.Is<int>())
        return;
    for (ZGlobalNumberBehavior* variable : NumberVariables()) {
        if (variable->BehaviorName() == paramName)
            variable->SetValue(newValue.ToFloat());
    }
}

void ZBaseEnviromentManager::ListenToParameters(const std::vector<std::string>& parameterNames) {
    parametersToValues.clear();
    for (const std::string& name : parameterNames)
        parametersToValues[name] = 0;
}

float ZBaseEnviromentManager::GetValueOfParameter(Symbol parameterName) const {
    const auto found = parametersToValues.find(parameterName);
    return found == parametersToValues.end() ? 0 : found->second;
}

void ZBaseEnviromentManager::AddListenersToGlobalParameterValueChanges() {
    for (ZGlobalNumberBehavior* variable : NumberVariables()) {
        if (parametersToValues.contains(variable->BehaviorName()))
            variable->OnValueChange = std::bind_front(&ZBaseEnviromentManager::OnGlobalParameterValueChanged, this);
    }
}

void ZBaseEnviromentManager::RemoveAllListenersFromGlobalParameterValueChanges() {
    for (ZGlobalNumberBehavior* variable : NumberVariables())
        variable->OnValueChange = nullptr;
}

void ZBaseEnviromentManager::OnGlobalParameterValueChanged(Symbol paramName, float newValue) {
    if (const auto found = parametersToValues.find(paramName); found != parametersToValues.end())
        found->second = newValue;
    else
        Log::Error("Not expected parameter value name {}", paramName.View());
}

} // namespace zavvo
