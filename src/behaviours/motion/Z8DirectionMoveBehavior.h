#pragma once

#include "behaviours/motion/MotionBehavior.h"

namespace zavvo {

class ZVirtualJoystick;

/// The Control Pad: the player steers its object with four keys or an on-screen joystick.
class Z8DirectionMoveBehavior final : public MotionBehavior {
public:
    void PropertyUpdated(Symbol name) override;
    void RuntimeToggledLogic() override;
    void PrepareForOutOfPool(ZBehavior&) override { StartSetup(); }

private:
    void BehaviorSetup() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    void ChooseJoystick();
    ZVirtualJoystick* CreateJoystick();
    void ConfigureJoystick();
    void StartSetup();
    Task SetupJoystick();
    void PassThroughOtherPads(bool pass);

    void DefaultControlInput();
    bool DirectionPressed(const std::string& direction) const;

    Handle<ZVirtualJoystick> joystick;
    TaskHandle setupTask;
    /// This frame's velocity, or force, in engine units.
    Vec2 translateVector{0};
    /// This frame's deflection of the joystick, or the direction of the last key that is held.
    Vec2 rawVector{0};
    /// The joystick's release has yet to stop the object.
    bool wasJoystickBeingDragged = false;
    /// The set-up has changed the body in ways that Stop must undo.
    bool bodyPrepared = false;
};

} // namespace zavvo
