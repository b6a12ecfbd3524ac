#pragma once

#include "behaviours/motion/MotionBehavior.h"

namespace zavvo {

/// Makes its object a platform that others pass through from below and land on from above.
class ZJumpThroughBehavior final : public MotionBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{"ZJumpThroughBehavior", BehaviorKind::Own,
                                                     "Behaviors/b_jumpPlat.png"};

    void RuntimeToggledLogic() override;
    void PrepareForOutOfPool(ZBehavior&) override { RuntimeToggledLogic(); }
    void OnBehaviorRemoved() override;

private:
    void BehaviorSetup() override;
    Task BecomeOneWay();

    TaskHandle pending;
};

} // namespace zavvo
