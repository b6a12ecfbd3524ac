/*
 * Builds small machines from hinges and springs, steps them for a known time and compares where
 * the bodies end up with simple geometry. Motor makes the hinges, and Steps advances 0.02 seconds
 * a step, so 50 steps are one second. Several bodies start out kinematic and are made dynamic
 * after the joint is in place.
 */
#include "PhysicsTest.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/SpringJoint.h"

namespace zavvo {
namespace {

class Joints : public PhysicsTest {
protected:
    // The hinge sits on `own` and drives `connected`: a positive speed, in degrees a second, turns
    // `connected` counterclockwise relative to `own`.
    static HingeJoint& Motor(const Thing& own, const Thing& connected, float speed) {
        auto& hinge = own.node.AddComponent<HingeJoint>();
        hinge.Connect(&connected.body);
        hinge.SetUseMotor(true);
        hinge.SetMotorSpeed(speed);
        return hinge;
    }
};

} // namespace

TEST_F(Joints, AMotorLiftsAHeavyArmAboutAPinWithoutAShape) {
    const Thing pin = Ball({1, 1});
    pin.collider.SetEnabled(false);
    const Thing arm = Box({4, 1});
    arm.node.SetLocalAngle(30);
    arm.node.SetLocalScale({-2, 1, 1});
    arm.body.SetMass(10);
    HingeJoint& hinge = Motor(pin, arm, 0);
    Steps();
    arm.Dynamic();
    Steps(50);
    hinge.SetMotorSpeed(90);
    Steps(50);
    // The hinge counts from the pose in which it was connected, not from the arm's own angle of
    // 30. One second at speed 90 takes the arm from 3 metres right of the pin to 3 metres above
    // it, at (1, 4).
    EXPECT_NEAR(hinge.Angle(), 90, 2);
    EXPECT_THAT(arm.At(), IsNear(1, 4, 0.1));

    hinge.Destroy();
    Steps(100);
    EXPECT_LT(arm.At().y, 0);
}

TEST_F(Joints, AServoSettlesEvenWithASmallBodyOnALongArm) {
    HingeJoint& hinge = Motor(Ball({0, 0}), Box({4, 0}, {0.3f, 0.3f}).Dynamic(), 0);
    for (int frame = 0; frame < 60; ++frame) {
        // The speed follows the sine of the remaining angle, so it fades near the goal: about 636
        // when 45 degrees are missing, about 8 at half a degree.
        hinge.SetMotorSpeed(900 * Direction(45 - hinge.Angle()).y);
        Step();
        if (frame > 30) {
            ASSERT_NEAR(hinge.Angle(), 45, 0.5);
        }
    }
}

TEST_F(Joints, ACartDrivesUpASlope) {
    Ground().node.SetLocalAngle(10);
    const Thing cart = Box({0, 1}, {3, 0.5f}).Dynamic();
    // The wheels own the hinges, so a positive speed turns the cart counterclockwise against them,
    // and they roll clockwise, to the right.
    Motor(Ball({-1, 0.8f}).Dynamic(), cart, 300);
    Motor(Ball({1, 0.8f}).Dynamic(), cart, 300);
    Steps(250);
    EXPECT_GT(cart.At().x, 8);
    EXPECT_NEAR(cart.node.Angle(), 10, 1);
    EXPECT_EQ(cart.log.events, "");
}

TEST_F(Joints, SurviveTheirBodiesGoingAwayAndDecideWhetherTheyTouch) {
    const Thing pin = Ball({0, 0});
    // Two balls of radius 0.5 at a distance of 0.9 overlap by 0.1, so they would touch if the
    // hinge did not keep them from it.
    const Thing bob = Ball({0, -0.9f});
    HingeJoint& hinge = Motor(pin, bob, 0);
    Steps(2);
    bob.Dynamic().node.SetActive(false);
    Steps(2);
    bob.node.SetActive(true);
    Steps(100);
    EXPECT_THAT(bob.At(), IsNear(0, -0.9, 0.01));
    EXPECT_EQ(pin.log.events, "");

    hinge.SetCollideConnected(true);
    Steps();
    EXPECT_EQ(pin.log.events, "+");

    // A hinge connected to its own body holds nothing else, so the bob falls.
    hinge.Connect(&pin.body);
    Steps(50);
    EXPECT_LT(bob.At().y, -4);
}

TEST_F(Joints, ASpringSwingsAtItsFrequencyAndSettlesAtItsDistance) {
    const Thing hook = Ball({0, 0}, 0.1f);
    const Thing weight = Ball({3, 0}, 0.1f).Dynamic(0);
    auto& spring = hook.node.AddComponent<SpringJoint>();
    spring.Connect(&weight.body);
    spring.SetConnectedAnchor({0, 0});
    spring.SetDistance(20);
    weight.body.SetMass(7);
    Steps(25);
    // The weight starts 1 metre beyond the rest length of 2. Half a second later it has swung
    // through to the other side, near the mirrored point at 1, short of it by what damping took.
    EXPECT_NEAR(weight.At().x, 1.2, 0.1);
    spring.SetDampingRatio(1);
    Steps(200);
    EXPECT_NEAR(weight.At().x, 2, 0.01);
    spring.SetDistance(50);
    Steps(200);
    EXPECT_NEAR(weight.At().x, 5, 0.01);
}

} // namespace zavvo
