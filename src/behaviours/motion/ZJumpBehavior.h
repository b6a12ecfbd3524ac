#pragma once

#include "behaviours/motion/MotionBehavior.h"
#include "engine/physics/Physics.h"

namespace zavvo {

class JumpButton;

/// Lets the player make its object jump, with a key or an on-screen button, while it stands on something.
class ZJumpBehavior final : public MotionBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZJumpBehavior",
                                                     .name = "Jump",
                                                     .version = {2, 0, 0},
                                                     .attributes = AdditionalFunctionality,
                                                     .icon = "Behaviors/b_jump.png",
                                                     .shelf = {.category = "Movement"}};

    /// An object is on this layer from entering a jump-through platform from below until it next finds ground.
    static constexpr int PassingThroughLayer = 11;

    void PropertyUpdated(Symbol name) override;
    void RuntimeToggledLogic() override;
    void PrepareForOutOfPool(ZBehavior&) override;

private:
    void BehaviorSetup() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    void ChooseButton();
    Task SetUpButton();
    void ResetButtonColor();

    void Jump(float height);
    Rect ColliderBounds() const;
    void CheckGround(const Rect& bounds);
    void CheckCeiling(const Rect& bounds);

    Handle<JumpButton> button;
    TaskHandle setupTask;
    TaskHandle colorReset;
    std::optional<KeyCode> jumpKey;

    /// Seconds of physics since the last jump.
    float startJumpTimer = 0;
    bool onGround = false;
    Handle<ZObject> collidedWithObject;
    /// A jump started, or ground was found, since the last frame, and between the last two.
    bool startedJump = false;
    bool finishedJump = false;
    bool updateStartedJump = false;
    bool updateFinishedJump = false;
    /// Kept between steps for its memory.
    std::vector<RayHit> hits;
};

} // namespace zavvo
