#pragma once

#include "behaviours/motion/MotionBehavior.h"
#include "engine/World.h"

namespace zavvo {

/// Lets its object fall, collide and be pushed while the game plays.
class ZPhysicsBehavior final : public MotionBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZPhysicsBehavior",
                                                     .name = "Physics",
                                                     .version = {2, 0, 0},
                                                     .attributes = Physics | AdditionalFunctionality,
                                                     .kind = BehaviorKind::Physics,
                                                     .icon = "Behaviors/b_physics.png",
                                                     .shelf = {.category = "Physics"}};

    /// What a body weighs for a "Mass" in kilograms. Saved games are tuned to the square root.
    static float BodyMass(float kilograms) { return std::sqrt(kilograms * 0.1f); }
    float GetMass() const { return BodyMass(Number("Mass")); }

    void PropertyUpdated(Symbol name) override;
    void EventManagerTick() override { ClearPushes(); }
    void RuntimeToggledLogic() override;
    void PrepareForOutOfPool(ZBehavior&) override { ClearPushes(); }

private:
    void BehaviorSetup() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    void ChangeWithinBounds(Symbol property, float change);
    void ClearPushes() {
        // Most bodies are never pushed, and leaving them so keeps their line of memory clean.
        if (std::exchange(pushed, false))
            amounts = {};
    }
    float Speed() const { return glm::length(rigidbody->Velocity() / World::UnitsPerMetre); }

    /// For each force and torque action, the last amount that this frame's sentences asked for.
    std::array<float, 12> amounts{};
    /// Some amount may not be 0.
    bool pushed = false;
    /// As they were when play started.
    RigidBody::Locks locks;
};

} // namespace zavvo
