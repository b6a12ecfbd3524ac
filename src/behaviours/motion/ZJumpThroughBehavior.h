/*
 * Lets a body be one-way while the game runs, and ends that when play stops or the behaviour is
 * removed. RuntimeToggledLogic starts BecomeOneWay, which waits a frame and then changes only a
 * kinematic body.
 */
#pragma once

#include "behaviours/motion/MotionBehavior.h"

namespace zavvo {

/// Makes its object a platform that others pass through from below and land on from above.
class ZJumpThroughBehavior final : public MotionBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZJumpThroughBehavior",
                                                     .name = "Jump Through",
                                                     .version = {2, 0, 0},
                                                     .attributes = AdditionalFunctionality,
                                                     .icon = "Behaviors/b_jumpPlat.png",
                                                     .shelf = {.category = "Physics"}};

    void RuntimeToggledLogic() override;
    void PrepareForOutOfPool(ZBehavior&) override { RuntimeToggledLogic(); }
    void OnBehaviorRemoved() override;

private:
    void BehaviorSetup() override;
    Task BecomeOneWay();

    // Stopped at each toggle, so that a wait begun earlier cannot make the body one-way after play
    // has ended.
    TaskHandle pending;
};

} // namespace zavvo
