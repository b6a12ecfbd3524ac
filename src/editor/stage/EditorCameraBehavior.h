#pragma once

#include "runtime/behaviour/ZCameraBehavior.h"

#include "runtime/infra/Singletons.h"
#include <QRectF>

namespace zavvo {

class WindowManager;

class Camera;

/// The game's camera, with a view of its own for editing that zooms, pans and can show a grid. The view is kept apart
/// from the "Position" and zoom that the game starts with. Until the user moves it, it keeps the whole stage in sight.
class EditorCameraBehavior final : public ZCameraBehavior {
    Service<WindowManager> windows;

public:
    /// Of "editorOrtSize", which runs from 0, the nearest, to 1.
    static constexpr float DefaultLevel = 0.07f;

    void ZoomSceneIn();
    void ZoomSceneOut();
    /// Magnifies by a factor, around a point of the window that stays where it is.
    void ZoomAround(QPointF point, float factor);
    /// 100 when the stage is framed at its usual size.
    int ViewPercent() const;
    /// Sets the game's own zoom.
    void SetZoom(int percent);

    /// The view follows the primary pointer from `BeginPan`, unless that is refused, to `EndPan`.
    void BeginPan(QPointF from);
    void DoPan(QPointF to);
    void EndPan();
    bool IsPanning() const;

    void FrameStage();
    /// Brings a point of the world to the middle of the stage's area, at the same zoom.
    void CenterOn(Vec2 worldPoint);
    /// The part of the window to frame the stage in.
    void SetStageArea(const QRectF& area) { stageArea = area; }
    /// The part of the window that the game is drawn in while it is made, wherever the view looks; an empty one is the
    /// whole window.
    void SetViewArea(const QRectF& area) { viewArea = area; }
    /// The zoom level is part of the document, but undo should leave it alone.
    void KeepViewDuring(const std::function<void()>& restore);

    void ToggleGrid() { renderGrid = !renderGrid; }
    bool renderGrid = false;

    void PropertyUpdated(Symbol name) override;
    void RuntimeToggledLogic() override;
    void OnFrame() override;

private:
    void BehaviorSetup() override;

    float Level() const { return std::clamp(Get("editorOrtSize").ToFloat(DefaultLevel), 0.f, 1.f); }
    float LevelFor(float orthographicSize) const;
    float FittingLevel() const;
    QRectF StageArea() const;
    void SetLevelAround(QPointF point, float level);
    void KeepStageFramed();
    void ClipToViewArea();
    void FitStageEdge() const;
    void PanBy(Vec2 worldUnits);
    void ApplyView();

    Handle<Camera> cam;
    /// From the game camera's place to the middle of the view, in metres.
    Vec2 panOffset{0};
    bool allowedToPan = false;
    bool framed = true;
    /// A framed stage is shown at this level, or from farther away if it would not fit.
    float preferredLevel = DefaultLevel;
    QRectF stageArea;
    QRectF viewArea;
};

} // namespace zavvo
