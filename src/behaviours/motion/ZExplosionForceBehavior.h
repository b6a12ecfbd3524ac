#pragma once

#include "behaviours/motion/MotionBehavior.h"

namespace zavvo {

/// Blasts the bodies around its object away from it.
class ZExplosionForceBehavior final : public MotionBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{"ZExplosionForceBehavior", BehaviorKind::Own,
                                                     "Behaviors/b_physics.png"};

private:
    void BehaviorSetup() override;
    void Explode();
};

} // namespace zavvo
