/*
 * Turns the toolbar's commands, and the calls that arrive through four ports, into work on the
 * scene, the document, the gizmo and the panels. Commands that edit an object read the shared
 * selection, change the scene and then have the document save its state. What the toolbar shows
 * lives in members written through `Show`, which signals only a real difference; some are pushed
 * by events, others are polled in `OnLateFrame`. The ports are plugged in `OnCreate` and unplugged
 * in `OnDestroy`. Quitting and reloading the editor both go through an autosave first.
 */
#include "editor/stage/EditorController.h"

#include "editor/EditorPanels.h"
#include "editor/ports/LibraryPort.h"
#include "editor/stage/ClickableEditorObject.h"
#include "editor/stage/EditorCameraBehavior.h"
#include "editor/stage/ObjectHighlighter.h"
#include "editor/stage/SelectionManager.h"
#include "editor/stage/gizmo/ObjectManipulator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "platform/files/Paths.h"
#include "runtime/document/SavedStateManager.h"
#include "runtime/globals/ZSystemBehavior.h"
#include "runtime/ports/SavedLeaderboardPort.h"
#include "runtime/scene/EnvironmentManager.h"
#include "services/api/AnalyticsProxy.h"
#include "services/api/ApiRequest.h"
#include "services/api/ConnectionProxy.h"
#include "services/api/RequestQueue.h"
#include "services/api/UserData.h"
#include "services/audio/AudioManager.h"
#include "services/projects/DeviceProjects.h"
#include "ui/dialogs/MessagePanel.h"
#include "ui/dialogs/YesNoPanel.h"
#include "ui/options/Help.h"
#include "ui/options/OptionsPanel.h"
#include "ui/pages/PageManager.h"
#include "ui/startup/TransitionManager.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {
namespace {

void PlayClick() {
    AudioManager::I().PlaySound(UiSound::Tap);
}

SavedStateManager& Document() {
    return SavedStateManager::I();
}

// Null both without a current project and for a project without a header, so callers need a single
// test. Use the pointer at once rather than keep it, since `ReportLoadFailure` resets the project.
const ApiDataZavvoHeader* CurrentHeader() {
    const std::optional<ApiDataZavvo>& project = UserData::I().CurrentZavvo;
    return project && project->header ? &*project->header : nullptr;
}

/// An autosave that cannot be read would be met at every start, but may still be of use to someone.
void SetAutosaveAside() {
    const std::filesystem::path file = Paths::Data() / SavedStateManager::AutosaveKey;
    // With an error code, `rename` does not throw, so having no autosave at all passes quietly. A
    // file set aside earlier is replaced.
    std::error_code missing;
    std::filesystem::rename(file, file.string() + ".unreadable", missing);
}

void ShowNoConnection(std::function<void()> onOk) {
    MessagePanel::Prepare("lbl_oops", "dsc_no_connection", {.onOk = std::move(onOk)});
    PageManager::OpenModal("MessagePanel", "Open");
}

} // namespace

EditorController::EditorController(EnvironmentManager& scene, ObjectManipulator& gizmo)
    : environmentManager(&scene),
      editorCameraBehavior(scene.View().SceneCamera()->GetNode().GetComponent<EditorCameraBehavior>()),
      objectManipulator(&gizmo) {}

EditorController* EditorController::Instance() {
    return FindSceneInstance<EditorController>();
}

bool EditorController::IsPlaying() const {
    return environmentManager->Play().IsPlaying();
}

void EditorController::OnCreate() {
    EditorPort::Plug();
    HistoryPort::Plug();
    DropPort::Plug();
    QuitPort::Plug();
    // Later percentages divide this size by the current one, so it must be read before the game's
    // view is zoomed.
    origOrthoSize = editorCameraBehavior->ViewportSize();
    objectManipulator->Init(*this);
    // Games also stop without the button: when a project is loaded, or the application quits.
    environmentManager->Play().OnToggleRunningState.Subscribe(this, [this](bool running) { ShowPlayMode(running); });
    // `playing` is already false, so this sends no signal and leaves the board panel alone; what
    // it does is switch the UI camera off.
    ShowPlayMode(false);
}

void EditorController::OnStart() {
    StartTask(StartUp());
}

void EditorController::OnDestroy() {
    EditorPort::Unplug();
    HistoryPort::Unplug();
    DropPort::Unplug();
    QuitPort::Unplug();
}

Task EditorController::StartUp() {
    ConnectionProxy::I().ConnectionLost.Subscribe(this, [this] { ConnectionLost(); });
    // The subscription reports only a loss, so the present state has to be asked for once.
    Show(online, ConnectionProxy::IsOnline());
    if (online) {
        AnalyticsProxy::CanvasLoad();
        if (const auto& project = user.CurrentZavvo; project && !project->isRemix)
            audio->PlaySound(UiSound::EditorOpens);
    }
    LogEdit();
    co_await Wait::PhysicsStep();
    // A failed load leaves no header either, because `ReportLoadFailure` resets the project.
    // `loadFailed` tells that case from a new project and keeps this panel from joining the error
    // message.
    if (!CurrentHeader() && !loadFailed)
        windows->OpenWindow("OrientationPanel");
}

void EditorController::OnFrame() {
    // Keys let go together reach the same frame, and a whole chord may fall within one.
    const bool command = Input::IsHeldOrWentUp(KeyCode::LeftCommand) || Input::IsHeldOrWentUp(KeyCode::RightCommand);
    // Acting when D is released gives one copy, however long the chord is held.
    if (!IsPlaying() && Input::WentUp(KeyCode::D) && command)
        DuplicateObject();
}

void EditorController::OnLateFrame() {
    if (playing)
        return;
    // Polled every frame outside play. `Show` compares first, so an idle editor emits nothing.
    Show(title, EditorPanels::ProjectName());
    Show(viewPercent, editorCameraBehavior->ViewPercent());
    Show(libraryOpen, carryingFromLibrary || windows->IsOpen("LibraryPanel"));
    Show(worldOpen, windows->IsOpen("GlobalTabsPanel"));
}

void EditorController::SetSelectedObject(ZSceneObject* obj, bool longPressActivate) {
    if (IsPlaying())
        return;
    EditorPanels::HideGlobalInspector();
    EditorPanels::CloseSettings();
    // The gizmo has to agree as well: after `DeselectAll` the object is still selected but the
    // gizmo has let go, and picking it again must attach the gizmo anew.
    if (obj && obj == selectedObject && obj == objectManipulator->CurrentSelectedObject())
        return;
    const ObjectGroup* group =
        obj && !longPressActivate ? environmentManager->groupManager.GroupForObject(obj) : nullptr;
    selectedObject = group ? group->parent->GetComponent<ZSceneObject>() : obj;
    // The gizmo is handed the object that was picked, even where `selectedObject` has become the
    // group's owner.
    objectManipulator->SetCurrentSelection(obj, longPressActivate);
}

void EditorController::DeselectAll() {
    objectManipulator->SetCurrentSelection(nullptr, false);
}

// Repeated clicks on the same stack walk through it from front to back. Other objects, or the same
// ones in another order, start a new walk at the front. A first click on empty ground after a
// stack deselects; a further one matches the empty queue and does nothing.
void EditorController::SelectNextObject(Vec2 pos) {
    const std::vector<ZSceneObject*> selectionHits = SelectionManager::ObjectsAt(pos);
    if (!std::ranges::equal(selectionHits, selectionQueue, {}, {}, &Handle<ZSceneObject>::Get)) {
        selectionQueue.assign(selectionHits.begin(), selectionHits.end());
        selectionIndex = 0;
        SetSelectedObject(selectionHits.empty() ? nullptr : selectionHits.front());
    } else if (!selectionHits.empty()) {
        // With three hits the index goes 0, 1, 2 and back to 0. The test for an empty list also
        // keeps the modulo from dividing by zero.
        selectionIndex = (selectionIndex + 1) % selectionHits.size();
        SetSelectedObject(selectionHits[selectionIndex]);
    }
}

void EditorController::ObjectAddedComplete(ZSceneObject*) {
    Document().SaveState();
}

void EditorController::RemoveObject() {
    if (!selectedObject)
        return;
    {
        // The hold ends with the inner block, so it is released by the time `ObjectRemoved` clears
        // the selection and saves the state.
        const ScopedFlag oneStep = environmentManager->HoldUndo();
        environmentManager->RemoveObject(selectedObject, {.soft = true, .sort = true});
    }
    ObjectRemoved();
}

void EditorController::ObjectRemoved() {
    SetSelectedObject(nullptr);
    Document().SaveState();
}

void EditorController::AddBehavior(Symbol className) {
    if (!selectedObject)
        return;
    // Lasts to the end of the function, so it spans both the change and the save that records it.
    const ScopedFlag oneStep = environmentManager->HoldUndo();
    selectedObject->AddBehavior(className);
    Document().SaveState();
}

void EditorController::RemoveBehavior(Symbol behaviorName) {
    if (!selectedObject)
        return;
    const ScopedFlag oneStep = environmentManager->HoldUndo();
    selectedObject->RemoveBehavior(behaviorName);
    Document().SaveState();
}

void EditorController::DuplicateObject() {
    if (!selectedObject || !selectedObject->AllowNewDuplication())
        return;
    const ScopedFlag oneStep = environmentManager->HoldUndo();
    // A null copy leaves the selection as it is and saves no state.
    if (ZSceneObject* copy =
            environmentManager->Duplication().DuplicateObject(*selectedObject, {.duplicateEvents = true})) {
        // With the copy selected, the next duplication starts from it and not from the original.
        SetSelectedObject(copy);
        Document().SaveState();
    }
}

void EditorController::InitialState() {
    SetUndoActive(false);
    SetRedoActive(false);
    HideZoom();
}

bool EditorController::MayPlay() {
    if (isSavedWithLeaderboard || EditorPanels::IsProjectSaved() || !SavedLeaderboardPort::Get().LeaderboardBehavior())
        return true;
    const auto save = [self = Handle<EditorController>(this)] {
        if (!self)
            return;
        EditorPanels::SaveProject();
        // Set on saving and not on asking, so a dismissed question returns at the next Play.
        // Saving does not start the game: `MayPlay` has already answered false, and the user
        // presses Play again.
        self->isSavedWithLeaderboard = true;
    };
    YesNoPanel::Ask("lbl_oops", "dsc_save_with_leaderboard", save, {}, YesNoPanel::Buttons::Save);
    return false;
}

void EditorController::ToggleRunTime() {
    PlayClick();
    if (!IsPlaying()) {
        if (!MayPlay())
            return;
        // Must come before the game starts, since `SetSelectedObject` does nothing during play.
        SetSelectedObject(nullptr);
        for (const char* window : {"LibraryPanel", "TabsPanel", "ArduinoOffPanel", "ArduinoOnPanel"})
            windows->CloseWindow(window, {.force = true});
        environmentManager->View().UICamera()->SetEnabled(true);
    }
    environmentManager->Play().ToggleRunning();
}

void EditorController::ShowPlayMode(bool running) {
    environmentManager->View().UICamera()->SetEnabled(running);
    // Compare before `Show` below overwrites `playing`; afterwards the two would be equal and the
    // board panel would never move.
    if (running != playing)
        EditorPanels::SetBoardPanelOnTop(running);
    Show(playing, running);
}

void EditorController::Undo() {
    PlayClick();
    if (!IsPlaying())
        editorCameraBehavior->KeepViewDuring([] { Document().RestorePreviousState(); });
}

void EditorController::Redo() {
    PlayClick();
    if (!IsPlaying())
        editorCameraBehavior->KeepViewDuring([] { Document().RestoreFutureState(); });
}

void EditorController::SetUndoActive(bool enabled) {
    Show(canUndo, enabled);
}

void EditorController::SetRedoActive(bool enabled) {
    // Stored the other way round: enabling redo clears `isLastAction`, and `CanRedo` negates it
    // again.
    Show(isLastAction, !enabled);
}

void EditorController::ShowOptions() {
    OptionsPanel::OpenPanel();
}

QObject* EditorController::HelpView() {
    return FindSceneInstance<Help>();
}

void EditorController::ShowHome() {
    EditorPanels::ShowHome();
}

void EditorController::ShowLibrary() {
    LibraryPort::Get().OpenLibrary();
}

void EditorController::ShowSettings() {
    EditorPanels::ShowSettings();
}

void EditorController::ShowGlobalTabs() {
    EditorPanels::CloseSettings();
    EditorPanels::ToggleGlobalInspector();
}

void EditorController::ShowEventEditor() {
    EditorPanels::ShowEventEditor();
}

void EditorController::OnBackButtonClick() {
    TransitionManager::I().LoadMenu();
}

void EditorController::ZoomSceneIn() {
    PlayClick();
    editorCameraBehavior->ZoomSceneIn();
    objectManipulator->OrthographicSizeChanged();
}

void EditorController::ZoomSceneOut() {
    PlayClick();
    editorCameraBehavior->ZoomSceneOut();
    objectManipulator->OrthographicSizeChanged();
}

void EditorController::FrameStage() {
    PlayClick();
    editorCameraBehavior->FrameStage();
}

void EditorController::SetStageArea(const QRectF& area) {
    editorCameraBehavior->SetStageArea(area);
}

void EditorController::SetViewArea(const QRectF& area) {
    // The panels report that they close as the scene ends too.
    if (EditorCameraBehavior* camera = editorCameraBehavior)
        camera->SetViewArea(area);
}

void EditorController::ActivateEditor(bool active) {
    environmentManager->View().SceneCamera()->SetEnabled(active);
    // The UI camera belongs to a running game, so uncovering the editor while it is stopped must
    // not switch it on.
    environmentManager->View().UICamera()->SetEnabled(active && IsPlaying());
    for (Node* node : editorDeactivateList) {
        if (node)
            node->SetActive(active);
    }
}

void EditorController::ZoomViewportIn() {
    editorCameraBehavior->ZoomIn();
    environmentManager->View().OrthographicSizeChanged();
    ShowZoomIndicator();
}

void EditorController::ZoomViewportOut() {
    editorCameraBehavior->ZoomOut();
    environmentManager->View().OrthographicSizeChanged();
    ShowZoomIndicator();
}

std::string EditorController::ZoomPercentage() const {
    // A step out and back leaves a rounding error, which must not read as 101%.
    constexpr float Slack = 1e-3f;
    // A smaller view means a larger percentage. From a starting size of 5, a current size of 3
    // gives 166.67, rounded up to 167%. An error such as 100.0004 becomes 99.9994 less the slack,
    // and rounds up to 100%.
    return fmt::format("{:.0f}%", std::ceil(origOrthoSize / editorCameraBehavior->ViewportSize() * 100 - Slack));
}

void EditorController::ShowZoomIndicator() {
    zoomText = QString::fromStdString(ZoomPercentage());
    zoomOpacity = 1;
    emit zoomIndicatorChanged();
    WaitForFading();
}

void EditorController::WaitForFading() {
    // Each zoom step starts the wait afresh. Were the old task left running, two would lower the
    // same opacity and the indicator would fade too early.
    zoomFade.Stop();
    zoomFade = StartTask(FadeZoomIndicator());
}

Task EditorController::FadeZoomIndicator() {
    co_await Wait::Seconds(1);
    // The opacity falls by twice the frame time, so after the wait the fade takes about half a
    // second: with frames of 0.1 s it goes 0.8, 0.6, 0.4, 0.2. The step that reaches zero or less
    // ends the loop unannounced, and `ZoomDisplayComplete` then sets exactly 0 and signals it.
    while ((zoomOpacity -= 2 * Time::Delta()) > 0) {
        emit zoomIndicatorChanged();
        co_await Wait::NextFrame();
    }
    ZoomDisplayComplete();
}

void EditorController::HideZoom() {
    zoomOpacity = 0;
    emit zoomIndicatorChanged();
}

void EditorController::MoveViewport(int axis, float value) {
    // Reads the whole position back so that the other axes keep their values; axis 0 is horizontal
    // and 1 vertical.
    Vec3 position = editorCameraBehavior->Get("Position").ToVec3();
    position[axis] = value;
    editorCameraBehavior->SetProperty("Position", position);
}

void EditorController::SetOrientation(const std::string& orientation) {
    environmentManager->systemBehavior->SetProperty("Orientation", orientation);
}

void EditorController::TryRestoreConnection() {
    if (ConnectionProxy::IsOnline())
        return AutosaveAndReload();
    // Still offline, so OK only autosaves and the editor stays open. The handle is tested because
    // the editor may be gone by the time the message is answered.
    ShowNoConnection([self = Handle<EditorController>(this)] {
        PlayClick();
        if (self)
            self->Autosave();
    });
}

// Leaves `online` as it is. OK reloads the editor, whose `StartUp` asks for the state anew; if the
// autosave fails, `AutosaveAndReload` sets it to false instead.
void EditorController::ConnectionLost() {
    ShowNoConnection([self = Handle<EditorController>(this)] {
        if (self)
            self->AutosaveAndReload();
    });
}

bool EditorController::Autosave() {
    // Stopping comes first, or the save would meet the scene in the middle of a game.
    if (IsPlaying())
        environmentManager->Play().Stop();
    if (Document().AutosaveProject())
        return true;
    // The message that led here may still be closing, and takes its texts along.
    CallLater(0, [] { MessagePanel::Show("lbl_oops", "dsc_autosave_failed"); });
    return false;
}

// True lets the quit go ahead, and `quitAnyway` is then not called. False holds it back and leaves
// the decision to the dialog. `Autosave` is not used here because it would add a failure message
// of its own to the question.
bool EditorController::MayQuit(std::function<void()> quitAnyway) {
    if (IsPlaying())
        environmentManager->Play().Stop();
    if (Document().AutosaveProject())
        return true;
    YesNoPanel::Ask("lbl_oops", "dsc_quit_unsaved", std::move(quitAnyway));
    return false;
}

void EditorController::AutosaveAndReload() {
    // Without the autosave, reloading would throw the work away.
    if (Autosave())
        TransitionManager::I().LoadEditor();
    else
        Show(online, false);
}

void EditorController::LogEdit() {
    const ApiDataZavvoHeader* header = CurrentHeader();
    if (!header || !DeviceProjects::IsOnServer(header->Url))
        return;
    // The empty callback accepts any arguments and ignores them, as nothing here depends on the
    // reply.
    queue.AddRequest(ApiRequest::LogEdit([](auto&&...) {}, *header), true);
    queue.Send();
}

void EditorController::MakeClickable(Node& object) {
    object.GetOrAddComponent<ClickableEditorObject>();
}

bool EditorController::IsEventEditorOpen() {
    return EditorPanels::IsEventEditorOpen();
}

void EditorController::SetEventEditorOpen(bool open) {
    EditorPanels::SetEventEditorOpen(open);
}

void EditorController::NameProject(ApiDataZavvoHeader& header) {
    EditorPanels::NameProject(header);
}

void EditorController::ReportLoadFailure(const std::string&) {
    loadFailed = true;
    // What was read of it must not be saved over the project.
    user.CurrentZavvo.reset();
    // Comes before the message, whose OK loads the editor again and would otherwise find the same
    // file.
    SetAutosaveAside();
    MessagePanel::Show("lbl_oops", "dsc_project_unreadable", {.onOk = [] { TransitionManager::I().LoadEditor(); }});
}

ZSceneObject* EditorController::ObjectUnderPointer() {
    return SelectionManager::ObjectUnderTouch(Input::PointerPosition());
}

// The highlight ends the same way for every kind, so the parameter goes unused.
void EditorController::HighlightDrop(Kind) {
    ObjectHighlighter::I().Drop();
}

void EditorController::RefreshPanel(Kind kind, ZSceneObject& object) {
    EditorPanels::RefreshAfterDrop(kind, object);
}

} // namespace zavvo
