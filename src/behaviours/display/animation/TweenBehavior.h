#pragma once

#include "behaviours/display/animation/AnimationBehavior.h"

namespace zavvo {

/// Takes one quantity of an object from its present value to a target, or with "Relative" by an offset. The settings
/// are read when the tween is run.
class TweenBehavior : public AnimationBehavior {
public:
    void RuntimeToggledLogic() final;
    void PrepareForOutOfPool(ZBehavior& source) final { TakeScaleOf(source); }

protected:
    void IdentifyTween();
    /// The settings that all tweens have.
    void BehaviorSetup() override;

    void RunTween(Vec3 current, Vec3 target);
    virtual void SetQuantity(Vec3 value) = 0;

private:
    void ShowStep(float elapsed) final;

    Vec3 startVector{0};
    Vec3 endVector{0};
    std::string style;
    bool isReverse = false;
};

} // namespace zavvo
