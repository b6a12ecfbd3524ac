/*
 * Turns presses and drags into a knob offset kept inside a circle, and eases it back to the centre
 * over the frames after release. Listeners get start, move and end events, while each change of
 * the offset also emits moved.
 */
#include "editor/stage/Joystick.h"

#include "engine/Time.h"

namespace zavvo {

void Joystick::OnPointerDown(QPointF point) {
    held = true;
    MoveKnob(point);
    OnStartJoystickMovement(*this, Coordinates());
}

void Joystick::OnDrag(QPointF point) {
    if (!held)
        return;
    MoveKnob(point);
    OnJoystickMovement(*this, Coordinates());
}

void Joystick::OnPointerUp() {
    // The exchange lets the end event fire once per press, even if disabling the node follows the
    // release.
    if (std::exchange(held, false))
        OnEndJoystickMovement(*this);
}

void Joystick::OnDisable() {
    OnPointerUp();
}

void Joystick::MoveKnob(QPointF point) {
    offset = {freezeHorizontal ? 0 : point.x(), freezeVertical ? 0 : -point.y()};
    if (const float length = glm::length(offset); length > radius)
        offset *= radius / length;
    emit moved();
}

void Joystick::OnFrame() {
    if (held || offset == Vec2(0))
        return;
    constexpr float Home = 0.1f;
    // The cap at 1 stops a long frame from overshooting the centre: at speed 4, half a second
    // would give 2.
    offset -= offset * glm::min(autoReturnSpeed * Time::UnscaledDelta(), 1.f);
    if (glm::length(offset) < Home)
        offset = Vec2(0);
    emit moved();
}

} // namespace zavvo
