/*
 * Drives the camera through which the stage is edited, combining the project's saved position with
 * a pan offset and a zoom level from 0 to 1. While the stage is framed, each frame fits it anew
 * into the area left for it; panning, or zooming around a point, goes through PanBy, which ends
 * the framing. Changes of level travel through the property system and come back by
 * PropertyUpdated, which applies them to the camera. While the game runs, the editing part stands
 * aside.
 */
#include "editor/stage/EditorCameraBehavior.h"

#include "editor/stage/EditorController.h"
#include "editor/stage/EditorGrid.h"
#include "editor/stage/StageSpace.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "runtime/behaviour/Descriptors.h"
#include "runtime/document/SavedStateManager.h"
#include "runtime/infra/Constants.h"
#include "runtime/scene/BaseEnvironmentManager.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {
namespace {

using EditorTool = EditorController::EditorTool;

/// The desk that shows on each side of a framed stage, in points.
constexpr qreal StageMargin = 32;
/// Of the line around the stage, at any zoom.
constexpr qreal EdgeWidth = 2;

BaseEnvironmentManager& Scene() {
    return BaseEnvironmentManager::I();
}

EditorController& Manager() {
    return EditorController::I();
}

} // namespace

void EditorCameraBehavior::BehaviorSetup() {
    ZCameraBehavior::BehaviorSetup();
    cam = GetNode().GetComponent<Camera>();
    ZProperty level(ZPropertyGUI::None, BehaviorName(), "editorOrtSize", DefaultLevel);
    level.showInInspector = level.autoSaveOnChange = false;
    AddProperty("editorOrtSize", std::move(level));

    Node& grid = Node::Create("Grid", &GetNode());
    grid.SetLayer(Constants::EditorLayer);
    grid.AddComponent<EditorGrid>(*cam, [this] { return renderGrid && !behaviorRunning; });
}

// A level that arrives while a scene loads becomes the preferred one, which framing will not zoom
// in beyond. Later changes leave that preference alone, including those that framing itself makes.
void EditorCameraBehavior::PropertyUpdated(Symbol name) {
    ZCameraBehavior::PropertyUpdated(name);
    if (behaviorRunning || !cam)
        return;
    if (name == "editorOrtSize" && SavedStateManager::IsSceneLoading())
        preferredLevel = Level();
    if (name == "Position") {
        // Interface objects hang under their camera, and have to stay on the stage wherever that goes.
        Scene().View().UICamera()->GetNode().Parent()->SetPosition(Vec2(Get(name).ToVec3()) * World::UnitsPerMetre);
    }
    ApplyView();
}

// Sends the properties round again because PropertyUpdated places the interface camera and applies
// pan and level only while the game is stopped.
void EditorCameraBehavior::RuntimeToggledLogic() {
    ZCameraBehavior::RuntimeToggledLogic();
    PropertyUpdated("Position");
    PropertyUpdated("Rotation");
    PropertyUpdated("orthographicSize");
    Scene().View().OrthographicSizeChanged();
}

// The clip is set before the early return so that starting the game also removes it. The edge
// comes last because its scale depends on the zoom that framing has just settled.
void EditorCameraBehavior::OnFrame() {
    ZCameraBehavior::OnFrame();
    ClipToViewArea();
    if (behaviorRunning)
        return;
    if (framed)
        KeepStageFramed();
    FitStageEdge();
}

void EditorCameraBehavior::ClipToViewArea() {
    // While it is made, the whole world is drawn wherever the view looks, but nothing of it, not even its effects,
    // over the toolbar and the panels. When it is played the covers frame it.
    std::optional<Rect> clip;
    if (!behaviorRunning && !viewArea.isEmpty()) {
        const Vec2 pixels = cam->PixelSize();
        clip = Rect::FromCorners(StageSpace::WindowToPixel(viewArea.bottomLeft()) / pixels,
                                 StageSpace::WindowToPixel(viewArea.topRight()) / pixels);
    }
    cam->SetClip(clip, ~Camera::LayerBit(Constants::EditorLayer));
}

void EditorCameraBehavior::FitStageEdge() const {
    const Rect stage = Scene().View().Background()->GetComponent<Renderer>()->Bounds();
    const QSizeF shown = StageSpace::WorldToWindow(stage).size();
    // The scale is relative to the stage: shown 400 points wide, it gives 1 + 4 / 400 = 1.01, so 2
    // points stick out on either side at any zoom.
    if (Node* edge = Scene().View().Background()->FindChild("Edge"))
        edge->SetLocalScale({1 + 2 * EdgeWidth / shown.width(), 1 + 2 * EdgeWidth / shown.height(), 1});
}

// The pan offset is added only here and never written to Position, so looking around does not
// change the project.
void EditorCameraBehavior::ApplyView() {
    GetNode().SetLocalPosition({Vec2(Get("Position").ToVec3()) + panOffset, Depth});
    cam->SetOrthographicSize(OrtSize(Level()));
}

// Inverts OrtSize by linear interpolation between its two ends. Sizes beyond them are clamped, so
// a very large stage may not fit entirely.
float EditorCameraBehavior::LevelFor(float orthographicSize) const {
    return std::clamp((orthographicSize - OrtSize(0)) / (OrtSize(1) - OrtSize(0)), 0.f, 1.f);
}

// An area of 128 points or less in either direction gives way to the whole window.
QRectF EditorCameraBehavior::StageArea() const {
    constexpr qreal Smallest = 4 * StageMargin;
    return stageArea.width() > Smallest && stageArea.height() > Smallest ? stageArea : StageSpace::WholeWindow();
}

// The tighter direction decides. With a room of 800 by 600 points, a stage of 400 by 600 units
// needs max(0.5, 1) = 1 unit per point; in a window 800 points high the orthographic size, half
// the visible height, is then 400.
float EditorCameraBehavior::FittingLevel() const {
    const Vec2 stage = Scene().View().GameFrameSize();
    const QSizeF room = StageArea().size() - QSizeF(2 * StageMargin, StageMargin);
    const qreal unitsPerPoint = std::max(stage.x / room.width(), stage.y / room.height());
    return LevelFor(static_cast<float>(unitsPerPoint * StageSpace::WholeWindow().height() / 2));
}

void EditorCameraBehavior::FrameStage() {
    framed = true;
    preferredLevel = DefaultLevel;
    KeepStageFramed();
}

void EditorCameraBehavior::CenterOn(Vec2 worldPoint) {
    // A framed stage that is in the middle already stays framed.
    const QPointF middle = StageArea().center();
    if (StageSpace::Distance(StageSpace::WorldToWindow(worldPoint), middle) >= 1)
        PanBy(worldPoint - StageSpace::WindowToWorld(middle));
}

void EditorCameraBehavior::KeepStageFramed() {
    // A higher level shows more, so this zooms out as far as the stage needs but no closer than
    // preferred. It has to precede the offset, which is computed from the new level.
    SetProperty("editorOrtSize", std::max(preferredLevel, FittingLevel()));
    const QRectF window = StageSpace::WholeWindow();
    const QPointF shift = (window.center() - StageArea().center()) / window.height();
    // Moves the camera opposite to the way the stage should shift: in a window 1000 points high,
    // an area centred 150 points left of the middle moves it right by 0.15 of the visible height.
    // Window y grows downwards, hence the minus sign. The offset is assigned, not added, so
    // repeating this every frame does not drift.
    panOffset = Vec2(shift.x(), -shift.y()) * 2.f * OrtSize(Level()) / World::UnitsPerMetre;
    ApplyView();
}

void EditorCameraBehavior::KeepViewDuring(const std::function<void()>& restore) {
    const float level = Level();
    const float preferred = preferredLevel;
    restore();
    // Loading inside the callback may have replaced both values through PropertyUpdated.
    preferredLevel = preferred;
    SetProperty("editorOrtSize", level);
}

// 100 stands for the default view, or the fitting one if that shows more. Half that orthographic
// size gives 200.
int EditorCameraBehavior::ViewPercent() const {
    return qRound(100 * OrtSize(std::max(DefaultLevel, FittingLevel())) / OrtSize(Level()));
}

void EditorCameraBehavior::ZoomSceneIn() {
    SetLevelAround(StageArea().center(), Level() - ZoomStep);
}

void EditorCameraBehavior::ZoomSceneOut() {
    SetLevelAround(StageArea().center(), Level() + ZoomStep);
}

void EditorCameraBehavior::ZoomAround(QPointF point, float factor) {
    if (factor > 0)
        SetLevelAround(point, LevelFor(OrtSize(Level()) / factor));
}

// Setting the level has to reach the camera before the second conversion. The difference between
// the two world points then brings the one under the pointer back to its place.
void EditorCameraBehavior::SetLevelAround(QPointF point, float level) {
    const Vec2 before = StageSpace::WindowToWorld(point);
    SetProperty("editorOrtSize", std::clamp(level, 0.f, 1.f));
    PanBy(before - StageSpace::WindowToWorld(point));
}

// Sets the project's own orthographic size, not the editor's level: 200 percent gives half of
// DefaultZoom.
void EditorCameraBehavior::SetZoom(int percent) {
    if (percent > 0)
        SetProperty("orthographicSize", 100.f / static_cast<float>(percent) * DefaultZoom);
}

void EditorCameraBehavior::BeginPan(QPointF from) {
    if (Manager().blockPan || (windows->IsOpen("LibraryPanel") && windows->IsOpen("InspectorPanel")))
        return;
    lastTouchPosition = {from.x(), from.y(), -Depth};
    Manager().toolOn = true;
    Manager().selectedTool = EditorTool::Pan;
    allowedToPan = true;
}

void EditorCameraBehavior::DoPan(QPointF to) {
    const QPointF from(lastTouchPosition.x, lastTouchPosition.y);
    // A pointer that has not moved must not reach PanBy, which would end the framing.
    if (!Manager().toolOn || !IsPanning() || from == to)
        return;
    // Old point minus new, so the world follows the pointer. Storing the new point afterwards
    // makes the next move count only its own distance.
    PanBy(StageSpace::WindowToWorld(from) - StageSpace::WindowToWorld(to));
    lastTouchPosition = {to.x(), to.y(), -Depth};
}

void EditorCameraBehavior::EndPan() {
    Manager().toolOn = false;
    Manager().selectedTool = EditorTool::None;
    allowedToPan = false;
}

bool EditorCameraBehavior::IsPanning() const {
    return allowedToPan && Manager().selectedTool == EditorTool::Pan;
}

void EditorCameraBehavior::PanBy(Vec2 worldUnits) {
    framed = false;
    panOffset += worldUnits / World::UnitsPerMetre;
    ApplyView();
}

} // namespace zavvo
