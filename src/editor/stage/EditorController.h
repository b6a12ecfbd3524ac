#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "runtime/ports/DropPort.h"
#include "runtime/ports/EditorPort.h"
#include "runtime/ports/HistoryPort.h"
#include "services/api/RequestQueue.h"
#include "services/api/UserData.h"
#include "ui/ports/QuitPort.h"

#include "runtime/infra/Singletons.h"
#include <QObject>
#include <QRectF>

namespace zavvo {

class AudioManager;

class WindowManager;

class EditorCameraBehavior;
class EnvironmentManager;
class ObjectManipulator;

/// The controller of the editor scene: the selection, the commands that act on it, undo, zoom, and Play and Stop. Its
/// face is the toolbar.
class EditorController final : public QObject,
                               public Component,
                               public EditorPort,
                               public HistoryPort,
                               public DropPort,
                               public QuitPort {
    Q_OBJECT
    Q_PROPERTY(QString title MEMBER title NOTIFY changed)
    Q_PROPERTY(bool playing MEMBER playing NOTIFY changed)
    Q_PROPERTY(bool canStop MEMBER canStop NOTIFY changed)
    Q_PROPERTY(bool canUndo READ CanUndo NOTIFY changed)
    Q_PROPERTY(bool canRedo READ CanRedo NOTIFY changed)
    Q_PROPERTY(bool online MEMBER online NOTIFY changed)
    Q_PROPERTY(bool libraryOpen MEMBER libraryOpen NOTIFY changed)
    Q_PROPERTY(bool worldOpen MEMBER worldOpen NOTIFY changed)
    /// Of the editor's view.
    Q_PROPERTY(int viewPercent MEMBER viewPercent NOTIFY changed)
    /// The indicator of the game's own zoom; it is hidden at opacity 0.
    Q_PROPERTY(QString zoomText MEMBER zoomText NOTIFY zoomIndicatorChanged)
    Q_PROPERTY(float zoomOpacity MEMBER zoomOpacity NOTIFY zoomIndicatorChanged)
    Q_PROPERTY(QObject* help READ HelpView CONSTANT)

    UserData& user = UserData::I();
    RequestQueue& queue = RequestQueue::I();
    Service<WindowManager> windows;
    Service<AudioManager> audio;

public:
    enum class EditorTool { None, Pan, Move, Rotate, Scale };

    EditorController(EnvironmentManager& scene, ObjectManipulator& gizmo);

    /// Null outside the editor scene.
    static EditorController* Instance();
    /// Throws outside the editor scene.
    static EditorController& I() { return *Handle<EditorController>(Instance()); }

    ObjectManipulator& GetObjectManipulator() const { return *objectManipulator; }
    EditorCameraBehavior& EditorCamera() const { return *editorCameraBehavior; }
    bool IsPlaying() const;

    // The selection.

    /// For a member of a linked group this is the group's owner, unless the member was picked by a long press.
    ZSceneObject* GetSelectedObject() const { return selectedObject; }
    /// Null deselects. Does nothing during play.
    void SetSelectedObject(ZSceneObject* obj, bool longPressActivate);
    void SetSelectedObject(ZSceneObject* obj) override { SetSelectedObject(obj, false); }
    /// Only detaches the gizmo; the selected object stays.
    void DeselectAll();
    /// Goes on to the next of the objects under that pixel.
    void SelectNextObject(Vec2 pos);

    // Each of these records one undo step.

    void ObjectAddedComplete(ZSceneObject* obj);
    void RemoveObject();
    void ObjectRemoved();
    void AddBehavior(Symbol className);
    void RemoveBehavior(Symbol behaviorName);
    void DuplicateObject();

    // The toolbar.

    Q_INVOKABLE void ShowOptions();
    static QObject* HelpView();
    void InitialState() override;
    Q_INVOKABLE void ToggleRunTime() override;
    Q_INVOKABLE void Undo();
    Q_INVOKABLE void Redo();
    bool CanUndo() const { return canUndo; }
    bool CanRedo() const { return !isLastAction; }
    void SetUndoActive(bool enabled) override;
    void SetRedoActive(bool enabled) override;

    Q_INVOKABLE void ShowHome();
    Q_INVOKABLE void ShowLibrary();
    Q_INVOKABLE void ShowSettings();
    Q_INVOKABLE void ShowGlobalTabs();
    Q_INVOKABLE void ShowEventEditor();
    Q_INVOKABLE void ShowPickerNormal() { SetSelectedObject(nullptr); }
    /// Leaves for the feed without asking.
    Q_INVOKABLE void OnBackButtonClick();

    // The editor's view.

    Q_INVOKABLE void ZoomSceneIn();
    Q_INVOKABLE void ZoomSceneOut();
    /// Brings the whole stage back into view, at its usual size.
    Q_INVOKABLE void FrameStage();
    /// The part of the window that the toolbar and a side panel leave.
    Q_INVOKABLE void SetStageArea(const QRectF& area);
    /// The part of the window that the toolbar and the panels that show leave, where the game is drawn.
    Q_INVOKABLE void SetViewArea(const QRectF& area);
    /// Switches the cameras and `editorDeactivateList` off while a full panel covers them, and on again.
    void ActivateEditor(bool active);

    // The game's own view.

    Q_INVOKABLE void ZoomViewportIn();
    Q_INVOKABLE void ZoomViewportOut();
    std::string ZoomPercentage() const;
    void WaitForFading();
    void HideZoom();
    void ZoomDisplayComplete() { HideZoom(); }
    void SetVerticalViewport(float y) { MoveViewport(1, y); }
    void SetHorizontalViewport(float x) { MoveViewport(0, x); }
    void ToggleOrientation(bool portrait) { SetOrientation(portrait ? "Portrait" : "Landscape"); }
    void SetOrientation(const std::string& orientation);

    // The server.

    Q_INVOKABLE void TryRestoreConnection();
    void ConnectionLost();
    /// Tells the server that the current project is being edited, if it is one of the server's.
    void LogEdit();
    /// Stops a running game and autosaves. False, after telling the user, when the file could not be written.
    bool Autosave();

    EditorTool selectedTool = EditorTool::Move;
    /// The pan tool may act.
    bool toolOn = true;
    /// Set while a widget or a handle is dragged, so that no pan starts.
    bool blockPan = false;
    /// Set while an entry is carried from the library, which closes meanwhile: the stage stays where it was beside it.
    bool carryingFromLibrary = false;
    /// There is nothing to redo.
    bool isLastAction = true;
    /// The user has been asked to save a project with a leaderboard, or has saved it.
    bool isSavedWithLeaderboard = false;
    std::vector<Handle<Node>> editorDeactivateList;

signals:
    void changed();
    void zoomIndicatorChanged();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    void MakeClickable(Node& object) override;
    void SetStopButtonEnabled(bool enabled) override { Show(canStop, enabled); }
    bool IsEventEditorOpen() override;
    void SetEventEditorOpen(bool open) override;
    void NameProject(ApiDataZavvoHeader& header) override;
    void ReportLoadFailure(const std::string& reason) override;
    /// The work must be on the disk before the window goes, or the user must have chosen to lose it.
    bool MayQuit(std::function<void()> quitAnyway) override;
    ZSceneObject* ObjectUnderPointer() override;
    void HighlightDrop(Kind kind) override;
    void RefreshPanel(Kind kind, ZSceneObject& object) override;

    Task StartUp();
    Task FadeZoomIndicator();
    void ShowZoomIndicator();
    void MoveViewport(int axis, float value);
    bool MayPlay();
    void ShowPlayMode(bool running);
    void AutosaveAndReload();

    template <class T> void Show(T& shown, const T& value) {
        if (std::exchange(shown, value) != value)
            emit changed();
    }

    Handle<EnvironmentManager> environmentManager;
    Handle<EditorCameraBehavior> editorCameraBehavior;
    Handle<ObjectManipulator> objectManipulator;
    Handle<ZSceneObject> selectedObject;
    /// What lay under the last click on the gizmo, from the front.
    std::vector<Handle<ZSceneObject>> selectionQueue;
    std::size_t selectionIndex = 0;
    /// The size of the game's view at start-up, which counts as 100%.
    float origOrthoSize = 0;
    TaskHandle zoomFade;
    bool loadFailed = false;

    QString title;
    bool playing = false;
    bool canStop = true;
    bool canUndo = false;
    bool online = true;
    bool libraryOpen = false;
    bool worldOpen = false;
    int viewPercent = 100;
    QString zoomText;
    float zoomOpacity = 0;
};

} // namespace zavvo
