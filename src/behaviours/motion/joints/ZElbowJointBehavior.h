#pragma once

#include "behaviours/motion/joints/BodyJointBehavior.h"
#include "engine/physics/HingeJoint.h"

namespace zavvo {

/// A hinge with a servo, which bends the other object towards an angle and holds it there.
class ZElbowJointBehavior final : public BodyJointBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{
        .className = "ZElbowJointBehavior",
        .name = "Joint",
        .version = {2, 0, 0},
        .attributes = AdditionalFunctionality | MultipleAllowed,
        .icon = "Behaviors/b_join.png",
        .shelf = {.category = "Joints", .name = "Elbow", .icon = "Behaviors/b_elbow.png"}};

    /// False without a joint.
    bool UsingMotor(bool on) const { return Hinge() && Hinge()->UseMotor() == on; }

    void PropertyUpdated(Symbol name) override;
    void OnFrame() override;

private:
    void BehaviorSetup() override;
    Joint& AddJoint() override { return GetNode().AddComponent<HingeJoint>(); }
    void Connected() override;

    HingeJoint* Hinge() const { return JointAs<HingeJoint>(); }
    void Steer(HingeJoint& hinge) const;

    /// In degrees: the direction in which the other object lay when it was joined.
    float angleDiff = 0;
};

} // namespace zavvo
