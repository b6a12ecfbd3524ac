#pragma once

#include "behaviours/motion/joints/BodyJointBehavior.h"
#include "engine/physics/HingeJoint.h"

namespace zavvo {

/// An axle at its object's origin, about which another object turns: freely, or driven by a motor.
class ZHingeJointBehavior final : public BodyJointBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZHingeJointBehavior",
                                                     .name = "Hinge",
                                                     .version = {2, 0, 0},
                                                     .attributes = AdditionalFunctionality | MultipleAllowed,
                                                     .icon = "Behaviors/b_join.png",
                                                     .shelf = {.category = "Joints", .icon = "Behaviors/b_hinge.png"}};

    /// These ask the joint rather than the properties, and are false without one.
    bool UsingMotor(bool on) const { return Hinge() && Hinge()->UseMotor() == on; }
    bool MotorSpeedGreaterThan(float speed) const { return Hinge() && Hinge()->MotorSpeed() > speed; }
    bool MotorSpeedLessThan(float speed) const { return Hinge() && Hinge()->MotorSpeed() < speed; }

    void ChangeMotorSpeed(float change) { SetProperty("MotorSpeed", Get("MotorSpeed").ToFloat() + change); }

    void PropertyUpdated(Symbol name) override;

private:
    void BehaviorSetup() override;
    Joint& AddJoint() override { return GetNode().AddComponent<HingeJoint>(); }
    void Connected() override;
    bool ShowsLineOnJoining() const override { return Get("ShowPathPlay").ToBool(); }

    HingeJoint* Hinge() const { return JointAs<HingeJoint>(); }
    void SetMotor(float speed);
};

} // namespace zavvo
