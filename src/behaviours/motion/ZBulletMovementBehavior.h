#pragma once

#include "behaviours/motion/MotionBehavior.h"
#include "engine/physics/ContactListener.h"

namespace zavvo {

/// Moves its object in a straight line. It keeps the velocity itself, so that neither gravity nor a blow changes it.
class ZBulletMovementBehavior final : public MotionBehavior, public ContactListener {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZBulletMovementBehavior",
                                                     .name = "Bullet Movement",
                                                     .version = {2, 0, 0},
                                                     .attributes = AdditionalFunctionality,
                                                     .icon = "Behaviors/b_bullet.png",
                                                     .shelf = {.category = "Movement"}};

    bool IsActive() const { return IsOn("Active"); }

    /// Starts anew at "Speed" along "Angle".
    void ResetVelocity();
    /// Goes on at "Speed" in the present direction.
    void ResetSpeed();
    /// Bounces off a surface, at the speed of the last reset.
    void ReflectVelocity(Vec2 normal);

    void RuntimeToggledLogic() override;
    void PrepareForOutOfPool(ZBehavior&) override { ResetVelocity(); }

private:
    void BehaviorSetup() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact& contact) override;

    Vec2 Heading() const;
    void Launch(Vec2 newVelocity);
    void CheckForward();

    /// In metres a second.
    Vec2 velocity{0};
    /// The speed of the last reset.
    float oldMagnitude = 0;
    /// The local position before the last physics step.
    Vec2 lastGoodPos{0};
    Handle<ZBehavior> rotateBehavior;
};

} // namespace zavvo
