/*
 * Runs edit mode, passing commands from the toolbar, the keyboard and the ports on to the scene,
 * the camera, the gizmo, the panels and the document. An edit changes the scene first and then
 * saves a state for undo. The running state comes back from the environment through an event,
 * which ShowPlayMode turns into what the interface shows. Most of the editing commands do nothing
 * without a selected object, and selecting does nothing during play.
 */
#include "editor/stage/ZEditorManager.h"

#include "editor/EditorPanels.h"
#include "editor/ports/LibraryPort.h"
#include "editor/stage/ClickableEditorObject.h"
#include "editor/stage/ZEditorCameraBehavior.h"
#include "editor/stage/ZObjectHighlighter.h"
#include "editor/stage/ZSelectionManager.h"
#include "editor/stage/gizmo/ZObjectManipulator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "platform/files/Paths.h"
#include "runtime/document/ZSavedStateManager.h"
#include "runtime/globals/ZSystemBehavior.h"
#include "runtime/ports/SavedLeaderboardPort.h"
#include "runtime/scene/ZEnvironmentManager.h"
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
#include "ui/pages/NB_WindowManager.h"
#include "ui/startup/TransitionManager.h"
#include "ui/windows/QVL_WindowManager.h"

namespace zavvo {
namespace {

void PlayClick() {
    AudioManager::I().PlaySound(UiSound::Tap);
}

ZSavedStateManager& Document() {
    return *Handle<ZSavedStateManager>(ZSavedStateManager::GetInstance());
}

// The pointer leads into UserData, so it must not be kept across a change of CurrentZavvo, such as
// the reset in ReportLoadFailure.
const ApiDataZavvoHeader* CurrentHeader() {
    const std::optional<ApiDataZavvo>& project = UserData::I().CurrentZavvo;
    return project && project->header ? &*project->header : nullptr;
}

/// An autosave that cannot be read would be met at every start, but may still be of use to someone.
void SetAutosaveAside() {
    const std::filesystem::path file = Paths::Data() / ZSavedStateManager::AutosaveKey;
    std::error_code missing;
    // With an error code the call does not throw, so a missing autosave is simply passed over.
    std::filesystem::rename(file, file.string() + ".unreadable", missing);
}

void ShowNoConnection(std::function<void()> onOk) {
    // The panel's texts and callback are static, so they have to be set before it is opened.
    MessagePanel::title = "lbl_oops";
    MessagePanel::message = "dsc_no_connection";
    MessagePanel::OnOKClick = std::move(onOk);
    NB_WindowManager::OpenModal("MessagePanel", "Open");
}

} // namespace

// The scene must already have its camera with the editor's behaviour, which is looked up here and
// used from OnCreate on.
ZEditorManager::ZEditorManager(ZEnvironmentManager& scene, ZObjectManipulator& gizmo)
    : environmentManager(&scene),
      editorCameraBehavior(scene.SceneCamera()->GetNode().GetComponent<ZEditorCameraBehavior>()),
      objectManipulator(&gizmo) {}

ZEditorManager* ZEditorManager::GetInstance() {
    return FindSceneInstance<ZEditorManager>();
}

bool ZEditorManager::IsPlaying() const {
    return environmentManager->IsPlaying();
}

void ZEditorManager::OnCreate() {
    EditorPort::Plug();
    HistoryPort::Plug();
    DropPort::Plug();
    QuitPort::Plug();
    origOrthoSize = editorCameraBehavior->ViewportSize();
    objectManipulator->Init(*this);
    // Games also stop without the button: when a project is loaded, or the application quits.
    environmentManager->OnToggleRunningState.Subscribe(this, [this](bool running) { ShowPlayMode(running); });
    // No event announces the first state, so it is applied by hand.
    ShowPlayMode(false);
}

void ZEditorManager::OnStart() {
    StartTask(StartUp());
}

void ZEditorManager::OnDestroy() {
    EditorPort::Unplug();
    HistoryPort::Unplug();
    DropPort::Unplug();
    QuitPort::Unplug();
}

// The first part runs at once, but the question about orientation waits for a physics step, by
// which time a failed load may have been reported.
Task ZEditorManager::StartUp() {
    ConnectionProxy::I().ConnectionLost.Subscribe(this, [this] { ConnectionLost(); });
    Show(online, ConnectionProxy::IsOnline());
    if (online) {
        AnalyticsProxy::CanvasLoad();
        if (const auto& project = UserData::I().CurrentZavvo; project && !project->isRemix)
            AudioManager::I().PlaySound(UiSound::EditorOpens);
    }
    LogEdit();
    co_await Wait::PhysicsStep();
    // A failed load also clears the current project, so without the flag the question would appear
    // along with the error message.
    if (!CurrentHeader() && !loadFailed)
        QVL_WindowManager::I().OpenWindow("OrientationPanel");
}

void ZEditorManager::OnFrame() {
    // Keys let go together reach the same frame, and a whole chord may fall within one.
    const bool command = Input::IsHeldOrWentUp(KeyCode::LeftCommand) || Input::IsHeldOrWentUp(KeyCode::RightCommand);
    if (!IsPlaying() && Input::WentUp(KeyCode::D) && command)
        DuplicateObject();
}

void ZEditorManager::OnLateFrame() {
    if (playing)
        return;
    Show(title, EditorPanels::ProjectName());
    Show(viewPercent, editorCameraBehavior->ViewPercent());
    // A drag that started in the library counts as the library being open, even if its panel is
    // closed.
    Show(libraryOpen, carryingFromLibrary || QVL_WindowManager::I().IsOpen("LibraryPanel"));
    Show(worldOpen, QVL_WindowManager::I().IsOpen("GlobalTabsPanel"));
}

void ZEditorManager::SetSelectedObject(ZSceneObject* obj, bool longPressActivate) {
    if (IsPlaying())
        return;
    EditorPanels::HideGlobalInspector();
    EditorPanels::CloseSettings();
    // Both selections have to match. They differ for a group, where selectedObject is the parent,
    // and may differ after DeselectAll, which addresses only the gizmo.
    if (obj && obj == selectedObject && obj == objectManipulator->CurrentSelectedObject())
        return;
    const ZObjectGroup* group =
        obj && !longPressActivate ? environmentManager->groupManager.GroupForObject(obj) : nullptr;
    // For a member of a group, the commands work on the group's parent while the gizmo gets the
    // member. A long press skips the lookup, so the member itself is selected.
    selectedObject = group ? group->parent->GetComponent<ZSceneObject>() : obj;
    objectManipulator->SetCurrentSelection(obj, longPressActivate);
}

void ZEditorManager::DeselectAll() {
    // Goes straight to the gizmo, so unlike SetSelectedObject it also works during play and leaves
    // the panels open.
    objectManipulator->SetCurrentSelection(nullptr, false);
}

void ZEditorManager::SelectNextObject(Vec2 pos) {
    const std::vector<ZSceneObject*> selectionHits = ZSelectionManager::ObjectsAt(pos);
    // Repeated clicks step through the objects at a point as long as the same ones are found in
    // the same order: A, B and C are selected in turn, then A again. Any other result starts a new
    // queue at its front, and an empty one deselects.
    if (!std::ranges::equal(selectionHits, selectionQueue, {}, {}, &Handle<ZSceneObject>::Get)) {
        selectionQueue.assign(selectionHits.begin(), selectionHits.end());
        selectionIndex = 0;
        SetSelectedObject(selectionHits.empty() ? nullptr : selectionHits.front());
    } else if (!selectionHits.empty()) {
        selectionIndex = (selectionIndex + 1) % selectionHits.size();
        SetSelectedObject(selectionHits[selectionIndex]);
    }
}

void ZEditorManager::ObjectAddedComplete(ZSceneObject*) {
    Document().SaveState();
}

void ZEditorManager::RemoveObject() {
    if (!selectedObject)
        return;
    {
        const ScopedFlag oneStep = environmentManager->HoldUndo();
        environmentManager->RemoveObject(selectedObject, true, true);
    }
    // The selection is cleared only now, because the removal above still needs to know the object.
    ObjectRemoved();
}

void ZEditorManager::ObjectRemoved() {
    SetSelectedObject(nullptr);
    Document().SaveState();
}

void ZEditorManager::AddBehavior(Symbol className) {
    if (!selectedObject)
        return;
    // The hold lasts until the method returns, so it spans both the change and the save.
    const ScopedFlag oneStep = environmentManager->HoldUndo();
    selectedObject->AddBehavior(className);
    Document().SaveState();
}

void ZEditorManager::RemoveBehavior(Symbol behaviorName) {
    if (!selectedObject)
        return;
    const ScopedFlag oneStep = environmentManager->HoldUndo();
    selectedObject->RemoveBehavior(behaviorName);
    Document().SaveState();
}

void ZEditorManager::DuplicateObject() {
    if (!selectedObject || !selectedObject->AllowNewDuplication())
        return;
    const ScopedFlag oneStep = environmentManager->HoldUndo();
    // Without a copy, the selection stays as it was and no state is saved.
    if (ZSceneObject* copy = environmentManager->DuplicateObject(*selectedObject, true, nullptr, false)) {
        SetSelectedObject(copy);
        Document().SaveState();
    }
}

void ZEditorManager::InitialState() {
    SetUndoActive(false);
    SetRedoActive(false);
    HideZoom();
}

bool ZEditorManager::MayPlay() {
    // The question is asked only for an unsaved project with a leaderboard, and not again once
    // this editor has saved for it. Saving does not start the game: the answer is false, and play
    // has to be pressed once more.
    if (isSavedWithLeaderboard || EditorPanels::IsProjectSaved() || !SavedLeaderboardPort::Get().LeaderboardBehavior())
        return true;
    // The dialog may outlive the editor, so the callback holds a handle and checks it before use.
    const auto save = [self = Handle<ZEditorManager>(this)] {
        if (!self)
            return;
        EditorPanels::SaveProject();
        self->isSavedWithLeaderboard = true;
    };
    YesNoPanel::Ask("lbl_oops", "dsc_save_with_leaderboard", save, {}, YesNoPanel::Buttons::Save);
    return false;
}

void ZEditorManager::ToggleRunTime() {
    PlayClick();
    if (!IsPlaying()) {
        if (!MayPlay())
            return;
        // Deselecting has to come before the game starts, since SetSelectedObject returns at once
        // during play.
        SetSelectedObject(nullptr);
        for (const char* window : {"LibraryPanel", "TabsPanel", "ArduinoOffPanel", "ArduinoOnPanel"})
            QVL_WindowManager::I().CloseWindow(window, {.force = true});
        environmentManager->UICamera()->SetEnabled(true);
    }
    // The rest of the change, when starting as well as when stopping, is done by ShowPlayMode
    // through the environment's event.
    environmentManager->ToggleRunning();
}

void ZEditorManager::ShowPlayMode(bool running) {
    environmentManager->UICamera()->SetEnabled(running);
    // The board panel is moved only on a real change, so the old value must be compared before
    // Show replaces it below.
    if (running != playing)
        EditorPanels::SetBoardPanelOnTop(running);
    Show(playing, running);
}

void ZEditorManager::Undo() {
    PlayClick();
    // The click sounds even during play, but history is only touched when the game is stopped.
    // Restoring a state must not change the zoom the user is working at.
    if (!IsPlaying())
        editorCameraBehavior->KeepViewDuring([] { Document().RestorePreviousState(); });
}

void ZEditorManager::Redo() {
    PlayClick();
    if (!IsPlaying())
        editorCameraBehavior->KeepViewDuring([] { Document().RestoreFutureState(); });
}

void ZEditorManager::SetUndoActive(bool enabled) {
    Show(canUndo, enabled);
}

void ZEditorManager::SetRedoActive(bool enabled) {
    // The stored flag is the reverse of the argument: it is true when there is nothing to redo.
    Show(isLastAction, !enabled);
}

void ZEditorManager::ShowOptions() {
    OptionsPanel::OpenPanel();
}

QObject* ZEditorManager::HelpView() {
    return FindSceneInstance<Help>();
}

void ZEditorManager::ShowHome() {
    EditorPanels::ShowHome();
}

void ZEditorManager::ShowLibrary() {
    LibraryPort::Get().OpenLibrary();
}

void ZEditorManager::ShowSettings() {
    EditorPanels::ShowSettings();
}

void ZEditorManager::ShowGlobalTabs() {
    EditorPanels::CloseSettings();
    EditorPanels::ToggleGlobalInspector();
}

void ZEditorManager::ShowEventEditor() {
    EditorPanels::ShowEventEditor();
}

void ZEditorManager::OnBackButton_CLick() {
    TransitionManager::I().LoadMenu();
}

void ZEditorManager::ZoomSceneIn() {
    PlayClick();
    editorCameraBehavior->ZoomSceneIn();
    // The gizmo is told after the camera has changed, so it meets the new size.
    objectManipulator->OrthographicSizeChanged();
}

void ZEditorManager::ZoomSceneOut() {
    PlayClick();
    editorCameraBehavior->ZoomSceneOut();
    objectManipulator->OrthographicSizeChanged();
}

void ZEditorManager::FrameStage() {
    PlayClick();
    editorCameraBehavior->FrameStage();
}

void ZEditorManager::SetStageArea(const QRectF& area) {
    editorCameraBehavior->SetStageArea(area);
}

void ZEditorManager::ActivateEditor(bool active) {
    environmentManager->SceneCamera()->SetEnabled(active);
    // Coming back to the editor turns the interface camera on only if a game is running, in
    // keeping with ShowPlayMode.
    environmentManager->UICamera()->SetEnabled(active && IsPlaying());
    for (Node* node : editorDeactivateList) {
        if (node)
            node->SetActive(active);
    }
}

// This changes the game's viewport, so the environment is told and the percentage appears.
// ZoomSceneIn changes just the editor's view and informs the gizmo.
void ZEditorManager::ZoomViewportIn() {
    editorCameraBehavior->ZoomIn();
    environmentManager->OrthographicSizeChanged();
    ShowZoomIndicator();
}

void ZEditorManager::ZoomViewportOut() {
    editorCameraBehavior->ZoomOut();
    environmentManager->OrthographicSizeChanged();
    ShowZoomIndicator();
}

std::string ZEditorManager::ZoomPercentage() const {
    // A step out and back leaves a rounding error, which must not read as 101%.
    constexpr float Slack = 1e-3f;
    // The original size over the current one, rounded up: from 5 to 4 reads 125%, and from 5 to 3
    // reads 167%. A result of 100.0005 falls just below 100 with the slack taken off, and rounds
    // up to 100.
    return fmt::format("{:.0f}%", std::ceil(origOrthoSize / editorCameraBehavior->ViewportSize() * 100 - Slack));
}

void ZEditorManager::ShowZoomIndicator() {
    zoomText = QString::fromStdString(ZoomPercentage());
    zoomOpacity = 1;
    emit zoomIndicatorChanged();
    WaitForFading();
}

void ZEditorManager::WaitForFading() {
    // Without stopping the earlier fade, two tasks would lower the same opacity, and a new step
    // would not get its full second.
    zoomFade.Stop();
    zoomFade = StartTask(FadeZoomIndicator());
}

Task ZEditorManager::FadeZoomIndicator() {
    co_await Wait::Seconds(1);
    // At 2 per second, the text takes half a second to fade from full opacity.
    while ((zoomOpacity -= 2 * Time::Delta()) > 0) {
        emit zoomIndicatorChanged();
        co_await Wait::NextFrame();
    }
    ZoomDisplayComplete();
}

void ZEditorManager::HideZoom() {
    zoomOpacity = 0;
    emit zoomIndicatorChanged();
}

// The axis is an index into the vector, 0 to 2. The whole position is read and written back, so
// the other two components stay as they are.
void ZEditorManager::MoveViewport(int axis, float value) {
    Vec3 position = editorCameraBehavior->Get("Position").ToVec3();
    position[axis] = value;
    editorCameraBehavior->SetProperty("Position", position);
}

void ZEditorManager::SetOrientation(const std::string& orientation) {
    environmentManager->systemBehavior->SetProperty("Orientation", orientation);
}

// With a connection, the work is saved and the editor loads again. Without one, a message appears,
// and confirming it only autosaves, so the editor stays open.
void ZEditorManager::TryRestoreConnection() {
    if (ConnectionProxy::IsOnline())
        return AutosaveAndReload();
    ShowNoConnection([self = Handle<ZEditorManager>(this)] {
        PlayClick();
        if (self)
            self->Autosave();
    });
}

void ZEditorManager::ConnectionLost() {
    ShowNoConnection([self = Handle<ZEditorManager>(this)] {
        if (self)
            self->AutosaveAndReload();
    });
}

bool ZEditorManager::Autosave() {
    // The game is stopped first, so the autosave is not taken in the middle of play.
    if (IsPlaying())
        environmentManager->Stop();
    if (Document().AutosaveProject())
        return true;
    // The message that led here may still be closing, and takes its texts along.
    CallLater(0, [] { MessagePanel::Show("lbl_oops", "dsc_autosave_failed"); });
    return false;
}

// Returns true if the application may quit now. When the autosave fails, it returns false and
// asks, and quitting is then left to the callback.
bool ZEditorManager::MayQuit(std::function<void()> quitAnyway) {
    if (IsPlaying())
        environmentManager->Stop();
    if (Document().AutosaveProject())
        return true;
    YesNoPanel::Ask("lbl_oops", "dsc_quit_unsaved", std::move(quitAnyway));
    return false;
}

// If the autosave fails, the editor stays open and is shown as offline.
void ZEditorManager::AutosaveAndReload() {
    // Without the autosave, reloading would throw the work away.
    if (Autosave())
        TransitionManager::I().LoadEditor();
    else
        Show(online, false);
}

void ZEditorManager::LogEdit() {
    const ApiDataZavvoHeader* header = CurrentHeader();
    // Only an edit of a project that is on the server is logged; a new one has no header yet.
    if (!header || !DeviceProjects::IsOnServer(header->Url))
        return;
    RequestQueue::I().AddRequest(ApiRequest::LogEdit([](auto&&...) {}, *header), true);
    RequestQueue::I().Send();
}

void ZEditorManager::MakeClickable(Node& object) {
    object.GetOrAddComponent<ClickableEditorObject>();
}

bool ZEditorManager::IsEventEditorOpen() {
    return EditorPanels::IsEventEditorOpen();
}

void ZEditorManager::SetEventEditorOpen(bool open) {
    EditorPanels::SetEventEditorOpen(open);
}

void ZEditorManager::NameProject(ApiDataZavvoHeader& header) {
    EditorPanels::NameProject(header);
}

void ZEditorManager::ReportLoadFailure(const std::string&) {
    // Set first, because StartUp reads it to decide whether to ask for the orientation. The
    // autosave is then renamed before the editor loads again, or the same file would be met once
    // more.
    loadFailed = true;
    // What was read of it must not be saved over the project.
    UserData::I().CurrentZavvo.reset();
    SetAutosaveAside();
    MessagePanel::Show("lbl_oops", "dsc_project_unreadable", true, [] { TransitionManager::I().LoadEditor(); });
}

ZSceneObject* ZEditorManager::ObjectUnderPointer() {
    return ZSelectionManager::ObjectUnderTouch(Input::PointerPosition());
}

void ZEditorManager::HighlightDrop(Kind) {
    // The kind makes no difference here, since the badge got its look when it was shown.
    ZObjectHighlighter::I().Drop();
}

void ZEditorManager::RefreshPanel(Kind kind, ZSceneObject& object) {
    EditorPanels::RefreshAfterDrop(kind, object);
}

} // namespace zavvo
