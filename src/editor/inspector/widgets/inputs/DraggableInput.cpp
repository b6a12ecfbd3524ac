/*
 * Turns the tilt of a stick into a steady change: a movement sets the step, every frame adds it
 * while the stick is held, and letting go ends the run.
 */
#include "editor/inspector/widgets/inputs/DraggableInput.h"

#include "editor/inspector/Edits.h"
#include "editor/stage/Joystick.h"
#include "engine/scene/Node.h"

namespace zavvo {

void DraggableInput::OnCreate() {
    joystick = &GetNode().AddComponent<Joystick>();
    joystick->OnJoystickMovement.Subscribe(this, [this](Joystick&, Vec2 direction) { OnJoystickMove(direction); });
    joystick->OnEndJoystickMovement.Subscribe(this, [this](Joystick&) { StopMove(); });
}

void DraggableInput::OnJoystickMove(Vec2 direction) {
    Edits::BlockPan(true);
    delta = direction.y * updateRate;
    // Read once per push, since reading it again would bring back the field's rounding and lose
    // small steps.
    if (!value)
        value = currentValue();
}

void DraggableInput::OnFrame() {
    if (value)
        updateCallback(*value += delta);
}

void DraggableInput::StopMove() {
    value.reset();
    Edits::BlockPan(false);
}

} // namespace zavvo
