/*
 * Keeps the editor's own view of the stage as a zoom level from 0 to 1 and a pan offset that is
 * added to the camera's Position property. ApplyView turns both into the camera's place and
 * orthographic size. While framed is set, the view is fitted again on every frame outside play;
 * PanBy ends that.
 */
#include "editor/stage/ZEditorCameraBehavior.h"

#include "editor/stage/EditorGrid.h"
#include "editor/stage/StageSpace.h"
#include "editor/stage/ZEditorManager.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "runtime/behaviour/Descriptors.h"
#include "runtime/document/ZSavedStateManager.h"
#include "runtime/infra/ZConstants.h"
#include "runtime/scene/ZBaseEnviromentManager.h"
#include "ui/windows/QVL_WindowManager.h"

namespace zavvo {
namespace {

using EditorTool = ZEditorManager::EditorTool;

/// The desk that shows on each side of a framed stage, in points.
constexpr qreal StageMargin = 32;
/// Of the line around the stage, at any zoom.
constexpr qreal EdgeWidth = 2;

ZBaseEnviromentManager& Scene() {
    return *Handle<ZBaseEnviromentManager>(ZBaseEnviromentManager::GetInstance());
}

ZEditorManager& Manager() {
    return *Handle<ZEditorManager>(ZEditorManager::GetInstance());
}

} // namespace

void ZEditorCameraBehavior::BehaviorSetup() {
    ZCameraBehavior::BehaviorSetup();
    cam = GetNode().GetComponent<Camera>();
    ZProperty level(ZPropertyGUI::None, BehaviorName(), "editorOrtSize", DefaultLevel);
    level.showInInspector = level.autoSaveOnChange = false;
    AddProperty("editorOrtSize", std::move(level));

    Node& grid = Node::Create("Grid", &GetNode());
    grid.SetLayer(ZConstants::EditorLayer);
    // The grid gets a function and not a value, so its answer follows renderGrid and the running
    // state whenever it is asked.
    grid.AddComponent<EditorGrid>(*cam, [this] { return renderGrid && !behaviorRunning; });
}

void ZEditorCameraBehavior::PropertyUpdated(Symbol name) {
    ZCameraBehavior::PropertyUpdated(name);
    // The camera is stored only after the base class has been set up, so an earlier update has
    // nothing to apply to.
    if (behaviorRunning || !cam)
        return;
    // A level that comes from a loaded scene becomes the one that framing starts from; levels set
    // later by zooming do not.
    if (name == "editorOrtSize" && ZSavedStateManager::IsSceneLoading())
        preferredLevel = Level();
    if (name == "Position") {
        // Interface objects hang under their camera, and have to stay on the stage wherever that goes.
        Scene().UICamera()->GetNode().Parent()->SetPosition(Vec2(Get(name).ToVec3()) * World::UnitsPerMetre);
    }
    ApplyView();
}

void ZEditorCameraBehavior::RuntimeToggledLogic() {
    ZCameraBehavior::RuntimeToggledLogic();
    // Updates during play return before they reach the editor's view, so they are repeated here to
    // bring it back once the game has stopped.
    PropertyUpdated("Position");
    PropertyUpdated("Rotation");
    PropertyUpdated("orthographicSize");
    Scene().OrthographicSizeChanged();
}

void ZEditorCameraBehavior::OnFrame() {
    ZCameraBehavior::OnFrame();
    // While it is made, the game shows only inside the stage's frame, its effects too, as it will when it is played.
    const Renderer* stage = behaviorRunning ? nullptr : Scene().Background()->GetComponent<Renderer>();
    cam->SetClip(stage ? std::optional(stage->Bounds()) : std::nullopt,
                 Camera::LayerBit(ZConstants::SceneDefaultLayer));
    if (behaviorRunning)
        return;
    // Fitting on each frame follows changes of the window and of the stage area. It comes before
    // the edge, whose width depends on the view.
    if (framed)
        KeepStageFramed();
    FitStageEdge();
}

void ZEditorCameraBehavior::FitStageEdge() const {
    const Rect stage = Scene().Background()->GetComponent<Renderer>()->Bounds();
    const QSizeF shown = StageSpace::WorldToWindow(stage).size();
    // The edge is a child of the background, so a scale of 1 matches the stage. A stage shown 400
    // points wide gives 1.01, which adds 4 points across.
    if (Node* edge = Scene().Background()->FindChild("Edge"))
        edge->SetLocalScale({1 + 2 * EdgeWidth / shown.width(), 1 + 2 * EdgeWidth / shown.height(), 1});
}

void ZEditorCameraBehavior::ApplyView() {
    // The offset is added only here and never written to Position, so panning the editor does not
    // move the game's own camera setting.
    GetNode().SetLocalPosition({Vec2(Get("Position").ToVec3()) + panOffset, Depth});
    cam->SetOrthographicSize(OrtSize(Level()));
}

float ZEditorCameraBehavior::LevelFor(float orthographicSize) const {
    // The share of the way between the two end sizes: with ends of 2 and 10, a size of 4 gives
    // 0.25. Sizes beyond the ends stop at 0 or 1.
    return std::clamp((orthographicSize - OrtSize(0)) / (OrtSize(1) - OrtSize(0)), 0.f, 1.f);
}

QRectF ZEditorCameraBehavior::StageArea() const {
    constexpr qreal Smallest = 4 * StageMargin;
    // An area must exceed 128 points both ways, or the whole window is used. This also keeps the
    // room in FittingLevel positive once the margins are taken off.
    return stageArea.width() > Smallest && stageArea.height() > Smallest ? stageArea : StageSpace::WholeWindow();
}

float ZEditorCameraBehavior::FittingLevel() const {
    const Vec2 stage = Scene().GameFrameSize();
    const QSizeF room = StageArea().size() - QSizeF(2 * StageMargin, StageMargin);
    // The tighter direction decides. A stage of 16 by 9 units in a room of 800 by 600 points needs
    // 0.02 units per point; in a window 700 points high that makes an orthographic size of 7, half
    // the visible height.
    const qreal unitsPerPoint = std::max(stage.x / room.width(), stage.y / room.height());
    return LevelFor(static_cast<float>(unitsPerPoint * StageSpace::WholeWindow().height() / 2));
}

void ZEditorCameraBehavior::FrameStage() {
    framed = true;
    preferredLevel = DefaultLevel;
    KeepStageFramed();
}

void ZEditorCameraBehavior::CenterOn(Vec2 worldPoint) {
    // A framed stage that is in the middle already stays framed.
    const QPointF middle = StageArea().center();
    if (StageSpace::Distance(StageSpace::WorldToWindow(worldPoint), middle) >= 1)
        PanBy(worldPoint - StageSpace::WindowToWorld(middle));
}

void ZEditorCameraBehavior::KeepStageFramed() {
    // A higher level shows more, so the larger of the two keeps the stage in view unless the level
    // is already at its limit.
    SetProperty("editorOrtSize", std::max(preferredLevel, FittingLevel()));
    const QRectF window = StageSpace::WholeWindow();
    const QPointF shift = (window.center() - StageArea().center()) / window.height();
    // The shift is a share of the window's height, and twice the orthographic size is that height
    // in world units. If the area's centre lies 70 points left of the middle in a window 700 high,
    // the share is 0.1, and at size 5 the camera moves 1 unit right.
    panOffset = Vec2(shift.x(), -shift.y()) * 2.f * OrtSize(Level()) / World::UnitsPerMetre;
    ApplyView();
}

// Restoring may load a scene, which overwrites the preferred level, so both it and the current
// level are put back afterwards.
void ZEditorCameraBehavior::KeepViewDuring(const std::function<void()>& restore) {
    const float level = Level();
    const float preferred = preferredLevel;
    restore();
    preferredLevel = preferred;
    SetProperty("editorOrtSize", level);
}

int ZEditorCameraBehavior::ViewPercent() const {
    // The framed view at the default level counts as 100, so showing half that height reads 200.
    return qRound(100 * OrtSize(std::max(DefaultLevel, FittingLevel())) / OrtSize(Level()));
}

void ZEditorCameraBehavior::ZoomSceneIn() {
    SetLevelAround(StageArea().center(), Level() - ZoomStep);
}

void ZEditorCameraBehavior::ZoomSceneOut() {
    SetLevelAround(StageArea().center(), Level() + ZoomStep);
}

void ZEditorCameraBehavior::ZoomAround(QPointF point, float factor) {
    if (factor > 0)
        SetLevelAround(point, LevelFor(OrtSize(Level()) / factor));
}

void ZEditorCameraBehavior::SetLevelAround(QPointF point, float level) {
    // The world point under the given window point is measured before and after the change, and
    // the difference is panned away, so it stays in place. This also ends framing.
    const Vec2 before = StageSpace::WindowToWorld(point);
    SetProperty("editorOrtSize", std::clamp(level, 0.f, 1.f));
    PanBy(before - StageSpace::WindowToWorld(point));
}

void ZEditorCameraBehavior::SetZoom(int percent) {
    // Sets the game camera's size and not the editor's level: 200 percent gives half of
    // DefaultZoom.
    if (percent > 0)
        SetProperty("orthographicSize", 100.f / static_cast<float>(percent) * DefaultZoom);
}

void ZEditorCameraBehavior::BeginPan(QPointF from) {
    const QVL_WindowManager& windows = QVL_WindowManager::I();
    if (Manager().blockPan || (windows.IsOpen("LibraryPanel") && windows.IsOpen("InspectorPanel")))
        return;
    lastTouchPosition = {from.x(), from.y(), -Depth};
    Manager().toolOn = true;
    Manager().selectedTool = EditorTool::Pan;
    allowedToPan = true;
}

void ZEditorCameraBehavior::DoPan(QPointF to) {
    const QPointF from(lastTouchPosition.x, lastTouchPosition.y);
    if (!Manager().toolOn || !IsPanning() || from == to)
        return;
    // Both points are converted in the same view, before it moves. The camera goes against the
    // pointer, so the stage follows it.
    PanBy(StageSpace::WindowToWorld(from) - StageSpace::WindowToWorld(to));
    lastTouchPosition = {to.x(), to.y(), -Depth};
}

void ZEditorCameraBehavior::EndPan() {
    Manager().toolOn = false;
    Manager().selectedTool = EditorTool::None;
    allowedToPan = false;
}

bool ZEditorCameraBehavior::IsPanning() const {
    return allowedToPan && Manager().selectedTool == EditorTool::Pan;
}

void ZEditorCameraBehavior::PanBy(Vec2 worldUnits) {
    framed = false;
    panOffset += worldUnits / World::UnitsPerMetre;
    ApplyView();
}

} // namespace zavvo
