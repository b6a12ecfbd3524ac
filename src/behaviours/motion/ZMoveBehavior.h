#pragma once

#include "behaviours/motion/MotionBehavior.h"
#include "behaviours/motion/Steering.h"

namespace zavvo {

/// Move Towards: its object chases another, or flees from it, while that one is within its active zone and outside its
/// inactive zone. The zones are squares.
class ZMoveBehavior final : public MotionBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZMoveBehavior",
                                                     .name = "Move Towards",
                                                     .version = {2, 0, 0},
                                                     .attributes = AdditionalFunctionality,
                                                     .icon = "Behaviors/b_move_towards.png",
                                                     .shelf = {.category = "Movement"}};

    void PropertyUpdated(Symbol name) override;
    void RuntimeToggledLogic() override;

private:
    void BehaviorSetup() override;
    void AddZones();
    void OnFrame() override;
    void OnPhysicsStep() override;

    ZObject* Target();
    /// As the player sees it, also when the two are drawn by different cameras.
    Vec3 OffsetTo(const Node& other) const;
    bool IsWithin(Symbol zone, Vec2 offset) const;
    void MoveBy(Vec2 metres);

    /// Saves a search by name in every frame.
    Handle<ZObject> lastTarget;
    /// This frame's velocity, or force, in engine units.
    Vec2 translateVector{0};
    Brake brakeX, brakeY;
};

} // namespace zavvo
