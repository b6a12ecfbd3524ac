/*
 * Ties the base tween to the node's local scale: a run passes the present scale and the "Size"
 * property to RunTween, and SetQuantity is the way a value gets back to the node.
 */
#pragma once

#include "behaviours/display/animation/TweenBehavior.h"

namespace zavvo {

/// Grows or shrinks the object to a size.
class ZTweenSizeBehavior final : public TweenBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{
        .className = "ZTweenSizeBehavior",
        .name = "Size Tweening",
        .version = {1, 0, 0},
        .attributes = AdditionalFunctionality,
        .icon = "Behaviors/b_transition.png",
        .shelf = {.category = "Animation", .icon = "Behaviors/b_grow.png"}};

    void RunTransitionSiz() { RunTween(GetNode().LocalScale(), Get("Size").ToVec3()); }

private:
    void BehaviorSetup() override;
    // Writes all three components, so the z of "Size" counts too.
    void SetQuantity(Vec3 value) override { GetNode().SetLocalScale(value); }
};

} // namespace zavvo
