#pragma once

#include "behaviours/motion/joints/BodyJointBehavior.h"
#include "engine/physics/SpringJoint.h"

namespace zavvo {

/// Ties another object on with a spring. Its line gets thinner as it is stretched.
class ZRubberbandJointBehavior final : public BodyJointBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZRubberbandJointBehavior",
                                                     .name = "Rubberband",
                                                     .version = {2, 0, 0},
                                                     .attributes = AdditionalFunctionality | MultipleAllowed,
                                                     .icon = "Behaviors/b_rubberband.png",
                                                     .shelf = {.category = "Joints", .name = "Rubber Band"}};

    void PropertyUpdated(Symbol name) override;

private:
    void BehaviorSetup() override;
    Joint& AddJoint() override { return GetNode().AddComponent<SpringJoint>(); }
    void Connected() override;
    float LineWidth() const override;

    SpringJoint* Spring() const { return JointAs<SpringJoint>(); }
    float Length() const { return glm::distance(Vec2(GetNode().Position()), Vec2(target->GetNode().Position())); }

    /// In world units, when the objects were joined or play started.
    float originalDistance = 0;
};

} // namespace zavvo
