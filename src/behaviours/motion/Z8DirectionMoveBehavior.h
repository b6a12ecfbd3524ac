#pragma once

#include "behaviours/motion/MotionBehavior.h"

namespace zavvo {

class VirtualJoystick;

/// The Control Pad: the player steers its object with four keys or an on-screen joystick.
class Z8DirectionMoveBehavior final : public MotionBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "Z8DirectionMoveBehavior",
                                                     .name = "Control Pad",
                                                     .version = {2, 0, 0},
                                                     .attributes = AdditionalFunctionality,
                                                     .icon = "Behaviors/b_8direction.png",
                                                     .shelf = {.category = "Movement"}};

    void PropertyUpdated(Symbol name) override;
    void RuntimeToggledLogic() override;
    void PrepareForOutOfPool(ZBehavior&) override { StartSetup(); }

private:
    void BehaviorSetup() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    void ChooseJoystick();
    VirtualJoystick* CreateJoystick();
    void ConfigureJoystick();
    void StartSetup();
    Task SetupJoystick();
    void PassThroughOtherPads(bool pass);

    /// The axes that "Directions" lets the pad steer.
    glm::bvec2 SteerableAxes() const;
    void DefaultControlInput();
    bool DirectionPressed(const std::string& direction) const;

    Handle<VirtualJoystick> joystick;
    TaskHandle setupTask;
    /// This frame's velocity, or force, in engine units.
    Vec2 translateVector{0};
    /// This frame's deflection of the joystick, or the direction of the last key that is held.
    Vec2 rawVector{0};
    /// The axes along which the player steers this frame, with a key or the joystick. The others keep their speed.
    glm::bvec2 steered{false, false};
    /// The axes along which the joystick was last pushed, which its release stops.
    glm::bvec2 joystickAxes{false, false};
    /// The set-up has changed the body in ways that Stop must undo.
    bool bodyPrepared = false;
};

} // namespace zavvo
