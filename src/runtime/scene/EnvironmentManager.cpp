/*
 * Adds library drops, pausing and the score prompt to the base scene manager, and passes scene
 * changes on to the editor. One flag, set at construction, decides whether those hooks reach
 * EditorPort or do nothing, and whether a finished game returns to the editor or to PlayerPort.
 * Drops raise addingNewObject while they build, which holds back undo steps. A score prompt pauses
 * the game and keeps its value in promptedScore; its callbacks work only while that value exists,
 * and the closing one unpauses before it ends the game.
 */
#include "runtime/scene/EnvironmentManager.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/values/Strings.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "runtime/document/SavedStateManager.h"
#include "runtime/events/EventManager.h"
#include "runtime/infra/Singletons.h"
#include "runtime/ports/DialogPort.h"
#include "runtime/ports/DropPort.h"
#include "runtime/ports/EditorPort.h"
#include "runtime/ports/PlayerPort.h"
#include "runtime/ports/ScorePort.h"
#include "runtime/scene/SceneListeners.h"

namespace zavvo {

namespace {

/// Numbers are stored as floats, as the inspector stores them; a name the behaviour does not have is left out.
void SetCatalogueValues(ZBehavior& behavior, std::string_view values) {
    if (values.empty())
        return;
    const std::optional<Json> settings = ParseJson(values);
    if (!settings || !settings->is_object())
        return Log::Error("The library gives {} values that cannot be read", behavior.BehaviorClassName().View());
    for (const auto& [name, value] : settings->items()) {
        const Symbol property = name;
        if (!behavior.GetProperty(property))
            continue;
        // Nulls, arrays and nested objects match no branch and leave the property as it was.
        if (value.is_boolean())
            behavior.SetProperty(property, value.get<bool>());
        else if (value.is_number())
            behavior.SetProperty(property, value.get<float>());
        else if (value.is_string())
            behavior.SetProperty(property, value.get<std::string>());
    }
}

// Empty for other types, such as "guielement". AddBehaviorToObject then still adds the behaviour,
// but refreshes no panel and highlights nothing.
std::optional<DropPort::Kind> KindOfDrop(std::string_view assetType) {
    if (assetType == "behavior")
        return DropPort::Kind::Behavior;
    if (assetType == "effects")
        return DropPort::Kind::Effect;
    if (assetType == "sfx" || assetType == "music")
        return DropPort::Kind::Sound;
    return std::nullopt;
}

// The listeners are gathered before the first is called, since a call may change the scene's
// objects. Callers test each handle again, because an earlier listener may have removed a later
// one.
template <class Listener> std::vector<Handle<Listener>> ListenersOf(const std::vector<ZSceneObject*>& objects) {
    std::vector<Handle<Listener>> listeners;
    for (const ZSceneObject* object : objects) {
        for (Listener* listener : object->GetNode().GetComponents<Listener>())
            listeners.push_back(listener);
    }
    return listeners;
}

void RecordUndoStep() {
    if (SavedStateManager* history = SavedStateManager::Instance())
        history->SaveState();
}

} // namespace

// The scene's name is read only here, so the manager has to be constructed while its own scene is
// the active one.
EnvironmentManager::EnvironmentManager(CameraFactory addCameraBehavior)
    : BaseEnvironmentManager(std::move(addCameraBehavior)), isEditor(Scenes::I().ActiveName() == SceneNames::Editor) {}

EnvironmentManager* EnvironmentManager::Instance() {
    return FindSceneInstance<EnvironmentManager>();
}

void EnvironmentManager::OnCreate() {
    BaseEnvironmentManager::OnCreate();
    // An answer that comes after the game was stopped must not end the next one.
    Play().OnToggleRunningState.Subscribe(this, [this](bool) {
        // Dropping the shared value expires the weak references that the prompt's callbacks test.
        // The button is touched only if a prompt was open.
        if (std::exchange(promptedScore, nullptr))
            EnablePauseButton();
    });
}

void EnvironmentManager::OnDestroy() {
    // The clock outlives the scene.
    Time::SetScale(1);
}

void EnvironmentManager::ResetScene() {
    if (isEditor)
        EditorPort::Get().InitialState();
    BaseEnvironmentManager::ResetScene();
}

void EnvironmentManager::ClearScene() {
    // Goes first, so that the editor lets go of the selected object while it still exists.
    SetSelectedObject(nullptr);
    BaseEnvironmentManager::ClearScene();
}

void EnvironmentManager::SceneLoaded() {
    for (ISceneLoadListener* listener : ListenersOf<ISceneLoadListener>(SceneObjects())) {
        if (listener)
            listener->SceneLoaded();
    }
}

void EnvironmentManager::RefreshManipulator() {
    if (!Play().IsPlaying())
        CallRefreshManipulator();
}

void EnvironmentManager::CallRefreshManipulator() {
    if (isEditor)
        EditorPort::Get().RefreshManipulator();
}

void EnvironmentManager::SelectedObjectLayerChange(ZBehavior& baseBehavior, Camera& fromCam, Camera& toCam) {
    if (isEditor)
        EditorPort::Get().SelectedObjectLayerChange(baseBehavior.GetNode(), fromCam, toCam);
}

void EnvironmentManager::SwapBackgroundModes(Vec3 pos, bool behaviorRunning) {
    Node* background = View().Background();
    if (!isEditor || !background)
        return;
    // While editing it marks where the game's camera is, and stays there as the editor's view pans.
    background->SetParent(behaviorRunning ? &View().SceneCamera()->GetNode() : rootObject.Get(), Node::Keep::LocalPose);
    // Set after the change of parent, because the position is local to the new one. While the game
    // runs this is (0, 0, 100) from the camera; while editing, a pos of (3, 2) gives (3, 2, 100)
    // under rootObject.
    background->SetLocalPosition(Vec3(behaviorRunning ? Vec2(0) : Vec2(pos), BackgroundDepth));
}

void EnvironmentManager::SetSelectedObject(ZSceneObject* obj) {
    if (isEditor)
        EditorPort::Get().SetSelectedObject(obj);
}

void EnvironmentManager::RenameObjects(ZBehavior& behavior, Symbol behaviorName, ZObject& obj, bool behaviorRunning) {
    if (behaviorRunning)
        return;
    // An object named "Door" gives the category "Join to Door".
    const Symbol category = "Join to " + obj.GetNode().Name();
    if (category == behaviorName)
        return;
    behavior.ChangeCategories(category);
    // Phrases find the behaviour by its name, which stays.
    EventManager::I().ForEachPhrase([&](EventBlockPhrase& phrase) {
        if (phrase.subscribedObject == behavior.ThisObject() && phrase.behaviorName == behaviorName)
            phrase.categoryName = category;
    });
}

ZSceneObject& EnvironmentManager::AddObjectToWorldFromDef(const DroppedItem& data, Vec2 pos) {
    const ScopedFlag adding(addingNewObject);
    // Trimmed before the search for a free name, so " Slider " becomes "Slider", or "Slider 2"
    // when that is taken.
    const std::string name = UniqueName(std::string(Trim(data.name)));
    ZSceneObject& object = CreatePlacedObject(name, pos);
    ZBehavior* added = object.AddBehavior(data.className, data.name);
    for (ZBehavior* behavior : object.Behaviors())
        behavior->ObjectAddedToScene(data.id, name);
    // Comes after ObjectAddedToScene, so the catalogue's values prevail over what that call may
    // set. If the behaviour could not be added, the object is placed without them.
    if (added)
        SetCatalogueValues(*added, data.values);
    AddToObjectList(object);
    return object;
}

void EnvironmentManager::AddBehaviorToObject(const DroppedItem& data, ZSceneObject* selectedObj) {
    DropPort& editor = DropPort::Get();
    ZSceneObject* target = selectedObj ? selectedObj : editor.ObjectUnderPointer();
    if (!target)
        return;
    {
        const ScopedFlag adding(addingNewObject);
        const std::optional<DropPort::Kind> kind = KindOfDrop(data.assetType);
        // A behaviour that already answers to the class name is used again, and no second one is
        // added.
        ZBehavior* behavior = target->GetBehaviorByName(data.className);
        if (!behavior) {
            behavior = target->AddBehavior(data.className, data.name);
            if (behavior && kind == DropPort::Kind::Sound && behavior->Kind() == BehaviorKind::Sound)
                behavior->SetProperty("AudioUUID", data.id);
        }
        if (behavior)
            behavior->ObjectAddedToScene(nullptr);

        if (kind == DropPort::Kind::Sound)
            StartTask(DelayInitAfterAddSfx(target));
        else if (kind)
            editor.RefreshPanel(*kind, *target);
        if (kind)
            editor.HighlightDrop(*kind);
    }
    // Stands outside the block, because IsUndoHeld stays true until the flag is released. The
    // whole drop becomes one step.
    RecordUndoStep();
}

// The handle is taken by value, as the object may be destroyed before the frame ends and the
// caller's variables are gone by then.
Task EnvironmentManager::DelayInitAfterAddSfx(Handle<ZSceneObject> kObject) {
    co_await Wait::EndOfFrame();
    if (kObject)
        DropPort::Get().RefreshPanel(DropPort::Kind::Sound, *kObject);
}

void EnvironmentManager::PauseScene() {
    SetPlayStateAllSoundBehaviours(false);
    Play().SetRunning(false);
    Time::SetScale(0);
    // Animated pictures go on by real time, and would have the paused game drawn again each frame.
    RenderSystem::Current().HoldPicture(this);
}

// Reverses each step of PauseScene; the null gives up the hold on the picture.
void EnvironmentManager::UnpauseScene() {
    SetPlayStateAllSoundBehaviours(true);
    Play().SetRunning(true);
    Time::SetScale(1);
    RenderSystem::Current().HoldPicture(nullptr);
}

void EnvironmentManager::SetPlayStateAllSoundBehaviours(bool value) {
    for (IPausable* pausable : ListenersOf<IPausable>(SceneObjects())) {
        if (pausable)
            pausable->SetPlayState(value);
    }
}

void EnvironmentManager::CallLeaderboardSending(float value) {
    // A game may report scores again while the prompt is open. The first one stays, and later ones
    // are ignored.
    if (promptedScore)
        return;
    promptedScore = std::make_shared<float>(value);
    PauseScene();
    DisablePauseButton();

    // The prompt dies with this manager at the latest, so while it lives `this` is valid.
    const std::weak_ptr<float> prompt = promptedScore;
    const auto end = [this, prompt] {
        // The order of the tests matters: IsAlive reads this object, which may be gone once the
        // prompt has expired.
        if (!prompt.expired() && IsAlive())
            EndScorePrompt();
    };
    const auto send = [this, prompt, end] {
        if (prompt.expired() || !IsAlive())
            return;
        // Sending takes over the end callback, so the prompt stays open until the port calls it.
        // Meanwhile the stop button works again, and stopping the game cancels the prompt, after
        // which that callback does nothing.
        ScorePort::Get().SendScore(*promptedScore, end);
        EnablePauseButton();
    };
    // Without the means to send, only a message appears, and closing it ends the game just the
    // same.
    if (ScorePort::Get().CanSendScore())
        DialogPort::Get().AskYesNo("lbl_leaderboard", "dsc_send_score", send, end);
    else
        DialogPort::Get().ShowMessage("lbl_oops", "dsc_save_before_send", end);
}

void EnvironmentManager::EndScorePrompt() {
    // Cleared before ResetPlayer, so that a change of the running state finds no open prompt to
    // cancel.
    promptedScore = nullptr;
    ResetPlayer();
    EnablePauseButton();
}

void EnvironmentManager::ResetPlayer() {
    // After a score prompt the time scale is still 0, so the clock is set going before the editor
    // or the player takes over.
    UnpauseScene();
    if (isEditor)
        EditorPort::Get().ToggleRunTime();
    else
        PlayerPort::Get().Pause(true);
}

void EnvironmentManager::DisablePauseButton() {
    if (isEditor)
        EditorPort::Get().SetStopButtonEnabled(false);
}

void EnvironmentManager::EnablePauseButton() {
    if (isEditor)
        EditorPort::Get().SetStopButtonEnabled(true);
}

} // namespace zavvo
