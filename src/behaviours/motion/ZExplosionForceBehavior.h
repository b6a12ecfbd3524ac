/*
 * Declares a behaviour that acts only on request: BehaviorSetup ties the private Explode to an
 * action, and no blast happens until that action runs.
 */
#pragma once

#include "behaviours/motion/MotionBehavior.h"

namespace zavvo {

/// Blasts the bodies around its object away from it.
class ZExplosionForceBehavior final : public MotionBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{
        .className = "ZExplosionForceBehavior",
        .name = "Explosion Force",
        .version = {2, 0, 0},
        .attributes = AdditionalFunctionality,
        .icon = "Behaviors/b_physics.png",
        .shelf = {.category = "Physics", .icon = "Behaviors/b_explosion.png"}};

private:
    void BehaviorSetup() override;
    void Explode();
};

} // namespace zavvo
