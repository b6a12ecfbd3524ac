#pragma once

#include "behaviours/display/animation/TweenBehavior.h"

namespace zavvo {

/// Glides the object to a place, or to where another object is.
class ZTweenPositionBehavior final : public TweenBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{
        .className = "ZTweenPositionBehavior",
        .name = "Position Tweening",
        .version = {1, 0, 0},
        .attributes = AdditionalFunctionality,
        .icon = "Behaviors/b_transition.png",
        .shelf = {.category = "Animation", .icon = "Behaviors/b_glide.png"}};

    void RunTransitionPos();

private:
    void BehaviorSetup() override;
    void SetQuantity(Vec3 value) override {
        GetNode().SetLocalPosition({value.x, value.y, GetNode().LocalPosition().z});
    }
};

} // namespace zavvo
