/*
 * Edits the screen's orientation and aspect and the camera's start position, and refills its
 * widgets from the scene at each activation. The joystick's events only store or clear the tilt,
 * while OnFrame does the moving. A whole drag therefore changes the position many times without
 * undo and is recorded once, when the stick is let go.
 */
#include "editor/globals/ViewportView.h"

#include "editor/inspector/Edits.h"
#include "editor/stage/EditorCameraBehavior.h"
#include "editor/stage/EditorController.h"
#include "runtime/globals/ZSystemBehavior.h"
#include "runtime/scene/BaseEnvironmentManager.h"

namespace zavvo {
namespace {

/// At full tilt.
constexpr float MetresPerFrame = 0.1f;

EditorController& Editor() {
    return EditorController::I();
}

} // namespace

void ViewportView::OnCreate() {
    aspectToggle = &AddWidget<PropertyToggle>(GetNode());
    viewportVector = &AddWidget<PropertyVector>(GetNode());
    viewportVector->SetTitleKey("lbl_world_camera_start");
    orientationToggle->onValueChanged.Subscribe(
        this, [](bool portrait) { Edits::AsOneUndoStep([&] { Editor().ToggleOrientation(portrait); }); });
    editViewportToggle->onValueChanged.Subscribe(this, [this](bool show) { ShowEditViewport(show); });

    viewportJoystick = &AddWidget<Joystick>(GetNode());
    viewportJoystick->freezeHorizontal = false;
    viewportJoystick->GetNode().SetActive(false);
    for (auto* tilted : {&viewportJoystick->OnStartJoystickMovement, &viewportJoystick->OnJoystickMovement})
        tilted->Subscribe(this, [this](Joystick&, Vec2 delta) { SetViewportPosition(delta); });
    viewportJoystick->OnEndJoystickMovement.Subscribe(this, [this](Joystick&) { SaveViewportPosition(); });
}

void ViewportView::SetViewport() {
    ZSystemBehavior& system = *BaseEnvironmentManager::I().systemBehavior;
    // On means portrait. Showing the saved value must not reach the listener, which would make an
    // undo step out of opening the tab.
    orientationToggle->Set(system.Orientation() == "Portrait", false);
    aspectToggle->Init(system, "Aspect");
    viewportVector->Init(Editor().EditorCamera(), "Position");
    editViewportToggle->Set(false);
}

void ViewportView::ShowEditViewport(bool show) {
    viewportJoystick->GetNode().SetActive(show);
    if (show)
        Editor().EditorCamera().CenterOn(BaseEnvironmentManager::I().View().Background()->Position());
}

void ViewportView::OnFrame() {
    if (!tilt)
        return;
    ZCameraBehavior& camera = Editor().EditorCamera();
    // Works from the tilt and not from stick events, so a stick held still keeps moving the
    // camera. A tilt of (0.5, 0) adds 0.05 to x in each frame; z stays as it is.
    const Vec3 position = camera.Get("Position").ToVec3() + Vec3(*tilt * MetresPerFrame, 0);
    Edits::WithoutUndo([&] { camera.SetProperty("Position", position); });
    viewportVector->HasChanged(position);
}

void ViewportView::SaveViewportPosition() {
    // Ends the movement in OnFrame before the step is recorded.
    tilt.reset();
    Edits::RecordUndoStep();
}

void ViewportView::SeeMore() {
    Edits::AsOneUndoStep([] { Editor().ZoomViewportIn(); });
}

void ViewportView::LookCloser() {
    Edits::AsOneUndoStep([] { Editor().ZoomViewportOut(); });
}

} // namespace zavvo
