#pragma once

#include "behaviours/display/animation/AnimationBehavior.h"

namespace zavvo {

/// An entrance, which brings the object to where it stands from beyond an edge of the screen or from nothing; or an
/// exit, which goes the other way and hides it.
class ZTransitionBehavior final : public AnimationBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZTransitionBehavior",
                                                     .name = "Transition",
                                                     .version = {2, 0, 0},
                                                     .attributes = AdditionalFunctionality,
                                                     .icon = "Behaviors/b_transition.png",
                                                     .shelf = {.category = "Animation"}};

    void RunTransition() { RunAnimation(Start::AfterPhysicsStep, Clock::Remaining); }
    void StopTransition();

    void RuntimeToggledLogic() override;
    void PrepareForOutOfPool(ZBehavior& source) override;

private:
    /// The position and the angle are the world's.
    struct Pose {
        Vec2 position{0};
        float angle = 0;
        Vec3 scale{1};
    };

    void BehaviorSetup() override;
    void BeginAnimation() override;
    void ShowStep(float remaining) override;
    void EndAnimation() override { SetVisible(visibleInEndedState); }

    void MoveOnStart();
    void SetVisible(bool visible);
    void Place(const Pose& pose);
    Rect Bounds() const;
    /// Where the object is wholly beyond the edge of the screen that `side` points at.
    Vec2 OffScreen(Vec2 side) const;

    Pose from;
    Pose to;
    bool visibleInEndedState = true;
};

} // namespace zavvo
