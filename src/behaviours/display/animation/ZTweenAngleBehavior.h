#pragma once

#include "behaviours/display/animation/TweenBehavior.h"

namespace zavvo {

/// Turns the object to an angle, never taking the short way across 0: from 350 to 10 is 340 degrees.
class ZTweenAngleBehavior final : public TweenBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{
        .className = "ZTweenAngleBehavior",
        .name = "Angle Tweening",
        .version = {1, 0, 0},
        .attributes = AdditionalFunctionality,
        .icon = "Behaviors/b_transition.png",
        .shelf = {.category = "Animation", .icon = "Behaviors/b_turn.png"}};

    void RunTransitionAng() { RunTween({0, 0, GetNode().Angle()}, {0, 0, Get("Angle").ToFloat()}); }

private:
    void BehaviorSetup() override;
    void SetQuantity(Vec3 value) override { GetNode().SetAngle(value.z); }
};

} // namespace zavvo
