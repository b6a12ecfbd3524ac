/*
 * Reads the touches each frame, or the mouse when there are none, and runs one state machine that
 * routes them to the gizmo, the camera or the background. One finger starts as Pressed and turns
 * into a click, a hold or a drag; two fingers pinch. Finish closes whatever the state being left
 * had opened, so leaving a gesture without it would leave that gesture running.
 */
#include "editor/stage/StagePointer.h"

#include "editor/stage/ClickableEditorObject.h"
#include "editor/stage/DeselectOnHit.h"
#include "editor/stage/EditorCameraBehavior.h"
#include "editor/stage/EditorController.h"
#include "editor/stage/SelectionManager.h"
#include "editor/stage/StageSpace.h"
#include "editor/stage/gizmo/ObjectManipulator.h"
#include "engine/Time.h"
#include "runtime/scene/BaseEnvironmentManager.h"

namespace zavvo {
namespace {

using StageSpace::Distance;
using StageSpace::PixelToWindow;

/// How many points a press may slip and still be a click. Fingers are less steady than a mouse.
constexpr float MouseSlip = 4;
constexpr float FingerSlip = 10;
constexpr double HoldSeconds = 0.6;
constexpr float ZoomPerNotch = 1.15f;

} // namespace

StagePointer::StagePointer(EditorController& editor, DeselectOnHit& background)
    : editor(&editor), background(&background) {}

void StagePointer::OnFrame() {
    const std::span<const Touch> touches = Input::Touches();
    // Starting the game in the middle of a gesture ends it here; on later frames the state is Idle
    // and nothing more happens.
    if (editor->IsPlaying())
        return Finish(State::Idle);
    if (touches.empty())
        FollowMouse();
    else if (touches.size() == 1)
        FollowOne(touches[0]);
    else
        FollowTwo(touches[0], touches[1]);
}

void StagePointer::FollowMouse() {
    const QPointF point = PixelToWindow(Input::PointerPosition());
    EditorCameraBehavior& view = editor->EditorCamera();
    const bool pans = Input::IsHeld(KeyCode::Mouse1) || Input::IsHeld(KeyCode::Mouse2);
    // The pan is moved before the buttons are checked, so the frame of the release still counts.
    if (state == State::Panning) {
        view.DoPan(point);
    } else if (pans) {
        Finish(State::Panning);
        view.BeginPan(point);
    }
    if (!pans)
        Finish(State::Idle);
    if (const float notches = Input::Axis("Mouse ScrollWheel") * 10; notches != 0)
        view.ZoomAround(point, std::pow(ZoomPerNotch, notches));
    editor->GetObjectManipulator().Hover(point);
}

void StagePointer::FollowOne(const Touch& touch) {
    const QPointF point = PixelToWindow(touch.position);
    if (touch.phase == Touch::Phase::Began) {
        // This has to come before Press, which may replace Pressed with OnGizmo at once.
        Finish(State::Pressed);
        Press(point);
    }
    // Slip is tested first, so a press that ends too far away is a drag and not a click. A lift is
    // tested before the time, so it never becomes a hold. From Held only a drag can follow.
    if (state == State::Pressed || state == State::Held) {
        if (Distance(pressPoint, point) > (touch.id == 0 ? MouseSlip : FingerSlip))
            BeginDrag();
        else if (state == State::Pressed && touch.phase == Touch::Phase::Ended)
            Click();
        else if (state == State::Pressed && Time::UnscaledNow() - pressTime >= HoldSeconds)
            Hold();
    }
    // Runs after the checks above, so a drag that was recognised in this frame already moves in
    // it.
    if (state == State::OnGizmo)
        editor->GetObjectManipulator().ContinueGesture(point);
    else if (state == State::OnDesk)
        editor->EditorCamera().DoPan(point);
    if (touch.IsLifted())
        Finish(State::Idle);
}

void StagePointer::FollowTwo(const Touch& first, const Touch& second) {
    const QPointF one = PixelToWindow(first.position);
    const QPointF other = PixelToWindow(second.position);
    const QPointF middle = (one + other) / 2;
    // The span is stored on every two-finger frame, so the ratio compares neighbouring frames:
    // from 100 to 110 points gives 1.1. The minimum of 1 keeps the next division away from zero.
    const float lastSpan = std::exchange(span, std::max(Distance(one, other), 1.f));
    EditorCameraBehavior& view = editor->EditorCamera();

    if (state == State::PinchingView) {
        view.DoPan(middle);
        view.ZoomAround(middle, span / lastSpan);
    } else if (state == State::PinchingObject) {
        editor->GetObjectManipulator().DoUniformScaleExt(span / lastSpan);
    } else if (state == State::OnGizmo && pressedPart == GizmoPart::Sizer) {
        // Finish would end the gizmo's gesture here; setting the state directly keeps it open
        // until the pinch is over.
        state = State::PinchingObject;
    } else {
        Finish(State::PinchingView);
        background->ForgetTap();
        view.BeginPan(middle);
    }
    if (first.IsLifted() || second.IsLifted())
        Finish(State::Spent);
}

void StagePointer::Press(QPointF point) {
    ObjectManipulator& gizmo = editor->GetObjectManipulator();
    pressPoint = point;
    pressTime = Time::UnscaledNow();
    pressedPart = gizmo.PartAt(point);
    pressedObject = SelectionManager::ObjectUnderTouch(StageSpace::WindowToPixel(point));
    if (pressedPart == GizmoPart::None && !pressedObject)
        return background->OnPointerDown();
    background->ForgetTap();
    // A press on the frame stays Pressed, since it may yet be a click that selects the next
    // object. The other parts start their gesture at once.
    framePressed = pressedPart == GizmoPart::Frame;
    if (framePressed) {
        gizmo.OnPress(true);
    } else if (pressedPart != GizmoPart::None) {
        state = State::OnGizmo;
        gizmo.BeginGesture(pressedPart, point);
    }
}

void StagePointer::BeginDrag() {
    if (pressedPart == GizmoPart::None && !pressedObject) {
        state = State::OnDesk;
        return background->OnBeginDrag(pressPoint);
    }
    // An object need not be clicked first to be moved.
    if (pressedPart == GizmoPart::None)
        editor->SetSelectedObject(pressedObject);
    state = State::OnGizmo;
    // Starting at the press point makes the gesture include the slip that revealed it as a drag.
    editor->GetObjectManipulator().BeginGesture(GizmoPart::Frame, pressPoint);
}

void StagePointer::Hold() {
    if (!BaseEnvironmentManager::I().groupManager.IsObjectGrouped(pressedObject))
        return;
    editor->SetSelectedObject(pressedObject, true);
    // Treating the member as the frame makes BeginDrag skip its own selection, which would not
    // pass the long-press flag.
    pressedPart = GizmoPart::Frame;
    state = State::Held;
}

void StagePointer::Click() {
    if (pressedObject)
        pressedObject->GetNode().GetOrAddComponent<ClickableEditorObject>().OnPointerClick(pressPoint);
    else if (pressedPart == GizmoPart::Frame)
        editor->SelectNextObject(StageSpace::WindowToPixel(pressPoint));
}

void StagePointer::Finish(State next) {
    const State ended = std::exchange(state, next);
    if (std::exchange(framePressed, false))
        editor->GetObjectManipulator().OnPress(false);
    if (ended == State::OnGizmo || ended == State::PinchingObject)
        editor->GetObjectManipulator().EndGesture();
    else if (ended == State::OnDesk)
        background->OnEndDrag();
    else if (ended == State::PinchingView || ended == State::Panning)
        editor->EditorCamera().EndPan();
}

} // namespace zavvo
