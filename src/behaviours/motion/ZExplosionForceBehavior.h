#pragma once

#include "behaviours/motion/MotionBehavior.h"

namespace zavvo {

/// Blasts the bodies around its object away from it.
class ZExplosionForceBehavior final : public MotionBehavior {
private:
    void BehaviorSetup() override;
    void Explode();
};

} // namespace zavvo
