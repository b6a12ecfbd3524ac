#pragma once

#include "behaviours/motion/MotionBehaviors.h"
#include "engine/physics/RigidBody.h"
#include "platform/system/Device.h"
#include "support/GameTest.h"

namespace zavvo {

class MotionTest : public GameTest {
protected:
    /// Enough frames for the on-screen controls to appear.
    static constexpr int UntilControlsAppear = 21;

    MotionTest() { RegisterMotionBehaviors(); }
    ~MotionTest() override { Device::Current() = {}; }

    static void StepPhysics(int steps = 1) { Step(steps, 0.02); }
    /// A body of mass 1 that floats.
    static ZBehavior& GiveFloatingBody(ZSceneObject& object) {
        return Give(object, "ZPhysicsBehavior", {{"Mass", 10.f}, {"Gravity", false}});
    }
    /// In engine units a second.
    static Vec2 VelocityOf(const ZSceneObject& object) { return object.Body().Velocity(); }
};

} // namespace zavvo
