#pragma once

#include "behaviours/motion/MotionBehavior.h"

namespace zavvo {

/// Turns its object round and round while the game plays.
class ZRotateBehavior final : public MotionBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZRotateBehavior",
                                                     .name = "Rotate",
                                                     .version = {2, 0, 0},
                                                     .attributes = AdditionalFunctionality,
                                                     .icon = "Behaviors/b_rotate.png",
                                                     .shelf = {.category = "Movement"}};

    /// Gives whole revolutions a minute.
    float ApplyMathFunc(Symbol name, float value, bool inverse) const override;

private:
    void BehaviorSetup() override;
    void OnPhysicsStep() override;
};

} // namespace zavvo
