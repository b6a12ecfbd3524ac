#pragma once

#include "behaviours/motion/MotionBehavior.h"

namespace zavvo {

/// Turns its object round and round while the game plays.
class ZRotateBehavior final : public MotionBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{"ZRotateBehavior", BehaviorKind::Own, "Behaviors/b_rotate.png"};

    /// Gives whole revolutions a minute.
    float ApplyMathFunc(Symbol name, float value, bool inverse) const override;

private:
    void BehaviorSetup() override;
    void OnPhysicsStep() override;
};

} // namespace zavvo
