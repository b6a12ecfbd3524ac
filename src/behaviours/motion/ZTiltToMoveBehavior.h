#pragma once

#include "behaviours/motion/MotionBehavior.h"

namespace zavvo {

/// Moves its object the way that the device is tilted.
class ZTiltToMoveBehavior final : public MotionBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZTiltToMoveBehavior",
                                                     .name = "Tilt To Move",
                                                     .version = {2, 0, 0},
                                                     .attributes = AdditionalFunctionality,
                                                     .icon = "Behaviors/b_tilt.png",
                                                     .shelf = {.category = "Movement"}};

    void RuntimeToggledLogic() override;

private:
    void BehaviorSetup() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    Vec2 Tilt() const;
    void KeepBodyOnItsAxis();

    /// How the device was held when play started.
    Vec3 accelerometerOffsetVector{0};
    /// This frame's velocity, or force, in engine units.
    Vec2 translateVector{0};
};

} // namespace zavvo
