#pragma once

#include "engine/physics/Joint.h"

namespace zavvo {

/// A pin about which the two bodies turn, freely or by a strong motor.
class HingeJoint final : public Joint {
public:
    bool UseMotor() const { return useMotor; }
    void SetUseMotor(bool value) { useMotor = value; }

    /// The degrees a second by which the motor raises `Angle`. A wheel that carries the hinge rolls to the right.
    float MotorSpeed() const { return motorSpeed; }
    void SetMotorSpeed(float value) { motorSpeed = std::isfinite(value) ? value : motorSpeed; }

private:
    bool useMotor = false;
    float motorSpeed = 0;
};

} // namespace zavvo
