#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace zavvo {

class Joystick;

/// A small stick that changes a number steadily for as long as it is pushed up or down.
class DraggableInput final : public Component {
public:
    /// `rate` is the change per frame at full tilt.
    void Init(float rate) { updateRate = rate; }
    Joystick& Stick() const { return *joystick; }

    std::function<float()> currentValue;
    std::function<void(float)> updateCallback;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnJoystickMove(Vec2 direction);
    void StopMove();

    Handle<Joystick> joystick;
    float updateRate = 0;
    float delta = 0;
    /// Finer than the field shows it, so that a gentle push adds up. Empty while the stick is free.
    std::optional<float> value;
};

} // namespace zavvo
