/*
 * Checks what the physics and explosion behaviours do to bodies, by letting frames or physics
 * steps pass and reading positions and velocities. Positions are in metres but body velocities are
 * in world units, ten to a metre, so an action's 3 metres per second reads as 30. Nothing moves in
 * the editor, and stopping a run undoes what it did to position and mass. Where gravity would blur
 * the result, GiveFloatingBody supplies the body.
 */
#include "MotionTest.h"

namespace zavvo {
namespace {

using PhysicsBehavior = MotionTest;
using Explosion = MotionTest;

TEST_F(PhysicsBehavior, FallsWhilePlayingAndStopRestoresPositionAndMass) {
    ZSceneObject& ball = Add("Ball", {1, 1});
    ZBehavior& physics = Give(ball, "ZPhysicsBehavior", {{"Mass", 10.f}});
    Step(5);
    EXPECT_THAT(PositionOf(ball), IsNear(1, 1, 0));
    // The Mass of 10 is only a property so far; the body takes it on when the game plays.
    EXPECT_FLOAT_EQ(ball.Body().Mass(), 1);

    Play(30);
    // Thirty frames are one second of falling: 9.81 metres per second, or 98.1 units. The margin
    // of 2.5 allows for less than a frame more or less.
    EXPECT_THAT(VelocityOf(ball), IsNear(0, -98.1, 2.5));
    // The z of 9 is dropped. The speed of (3, 4) is exactly 5, so it is neither higher nor less
    // than 5: both questions are strict.
    Do(physics, "SetVelocity", Vec3(3, 4, 9));
    EXPECT_THAT(VelocityOf(ball), IsNear(30, 40, 0));
    EXPECT_TRUE(Ask(physics, "IsVelocityHigherThan", 4.9f));
    EXPECT_FALSE(Ask(physics, "IsVelocityHigherThan", 5.f));
    EXPECT_FALSE(Ask(physics, "IsVelocityLessThan", 5.f));

    Do(physics, "SetMass", 4000.f);
    Do(physics, "SetMass", -1.f);
    EXPECT_FLOAT_EQ(ball.Body().Mass(), 20);
    Do(physics, "ChangeMass", -10.f);
    EXPECT_EQ(physics.Get("Mass"), Value(1.f));

    Stop();
    Step(5);
    EXPECT_THAT(PositionOf(ball), IsNear(1, 1, 0));
    EXPECT_FLOAT_EQ(ball.Body().Mass(), 1);
}

TEST_F(PhysicsBehavior, ObjectsRestOnWhatTheyStandOnWithoutAGap) {
    // A ground, a box on it and a box on that, a ball and a tiny box on the ground, and a box on a plank 1 cm thick.
    Add("Ground", {0, -0.5f}, {20, 1});
    Add("Plank", {6, 1.995f}, {2, 0.01f});
    const auto drop = [](const std::string& name, const char* shape, Vec2 position, float size) {
        ZSceneObject& object = Add(name, position, Vec2(size));
        Set(object, "Collider", shape);
        Give(object, "ZPhysicsBehavior", {{"Lock Rotation", true}});
        return &object;
    };
    // Each height is the top of the support plus half the object. The ground's top is at 0, so the
    // crate's centre rests at 0.5 and the little crate's at 1 + 0.2. The plank's top is at 1.995 +
    // 0.005 = 2, which puts the box on it at 2.25.
    const std::pair<ZSceneObject*, float> resting[] = {
        {drop("Crate", "Box", {0, 0.6f}, 1), 0.5f},
        {drop("Little crate", "Box", {0, 1.6f}, 0.4f), 1.2f},
        {drop("Ball", "Circle", {3, 1}, 0.5f), 0.25f},
        {drop("Tiny box", "Box", {-3, 1}, 0.05f), 0.025f},
        {drop("Box on a plank", "Box", {6, 2.6f}, 0.5f), 2.25f},
    };
    Play();
    // Time for the drops to end and the stack to come to rest.
    StepSeconds(3);
    for (const auto& [object, height] : resting)
        EXPECT_NEAR(PositionOf(*object).y, height, 0.003) << object->Name();
}

TEST_F(PhysicsBehavior, TheLastAmountOfAFramePushesForThatFrameOnly) {
    struct Case {
        Symbol action;
        Vec2 direction;
        float spin;
    };
    // The object is turned a quarter to the left.
    const Case cases[] = {{"AddForceUp", {0, 1}, 0},          {"AddForceLeft", {-1, 0}, 0},
                          {"AddRelativeForceUp", {-1, 0}, 0}, {"AddRelativeForceRight", {0, 1}, 0},
                          {"AddTorqueClockwise", {0, 0}, -1}, {"AddRelativeTorqueCounterClockwise", {0, 0}, 1}};
    // Every case gets a scene of its own, so no speed or spin carries over from the one before.
    for (const auto& [action, direction, spin] : cases) {
        SCOPED_TRACE(action.Text());
        OpenScene(Mode::Player);
        ZSceneObject& box = Add("Box");
        Set(box, "Rotation", 90.f);
        ZBehavior& physics = GiveFloatingBody(box);
        // The second amount replaces the first. The 3 alone gives 0.6, where a sum of 8 would give
        // 1.6, and the ten physics steps show that the push does not go on.
        AtStart().Do(physics, action, 5.f).Do(physics, action, 3.f);
        Play();
        StepPhysics(10);
        EXPECT_THAT(VelocityOf(box), IsNear(direction.x * 0.6, direction.y * 0.6, 0.001));
        EXPECT_EQ(glm::sign(box.Body().AngularVelocity()), spin);
    }
}

TEST_F(PhysicsBehavior, LocksHoldInPlayAndLeaveWithTheBehavior) {
    ZSceneObject& box = Add("Box");
    ZBehavior& physics = Give(box, "ZPhysicsBehavior", {{"Lock X Position", true}, {"Lock Rotation", true}});
    Always().Do(physics, "AddForceRight", 50.f).Do(physics, "AddTorqueClockwise", 50.f);
    // Half a second of pushing to the side and turning, which the locks must cancel, while y is
    // free and the box falls more than a metre.
    Play(15);
    EXPECT_NEAR(PositionOf(box).x, 0, 1e-4);
    EXPECT_LT(PositionOf(box).y, -1);
    EXPECT_EQ(AngleOf(box), 0);

    Stop();
    box.RemoveBehavior("Physics");
    // The behaviour is gone after the next step, and only then has the body its default locks and
    // mass back.
    Step();
    EXPECT_EQ(box.Body().GetLocks(), RigidBody::Locks{});
    EXPECT_EQ(box.Body().Mass(), RigidBody::DefaultMass);
}

TEST_F(PhysicsBehavior, ALinkedGroupDoesNotCollideWithItsMembersAndJumpsAsOne) {
    // The ground's top is at -0.5, half a metre below the centres of the two members, so the group
    // stands on it from the start.
    Add("Ground", {0, -1}, {6, 1});
    ObjectGroup& group = Scene().groupManager.GroupObjects({&Add("Left", {-0.5f, 0}), &Add("Right", {0.5f, 0})});
    auto& owner = *group.parent->GetComponent<ZSceneObject>();
    Give(owner, "ZPhysicsBehavior");
    ZBehavior& jump = Give(owner, "ZJumpBehavior");
    Play(30);
    EXPECT_THAT(PositionOf(Find("Left")), IsNear(-0.5, 0, 0.03));
    // The jump behaviour sits on the group's parent, yet ground that is touched by the members
    // counts as its own.
    EXPECT_TRUE(Ask(jump, "JumpedOn", Find("Ground")));
}

// The force falls off in a straight line, 5000 * (1 - distance / radius). At 2.5 of 5 metres that
// is 2500. Beyond's centre is at 5.25, outside the radius though its edge reaches in, so the
// factor is -0.05 and the force of -250 pulls it towards the bomb. Far is out of reach, and the
// bomb does not push itself.
TEST_F(Explosion, PushesOnceByDistanceAndPullsWhatOnlyReachesIn) {
    ZSceneObject& bomb = Add("Bomb");
    ZSceneObject& near = Add("Near", {2.5f, 0});
    ZSceneObject& beyond = Add("Beyond", {0, 5.25f});
    ZSceneObject& far = Add("Far", {-7, 0});
    for (ZSceneObject* each : {&bomb, &near, &beyond, &far})
        GiveFloatingBody(*each);
    ZBehavior& explosion = Give(bomb, "ZExplosionForceBehavior");
    Play(1);

    // An explosion without a radius must push nothing, divide by nothing and leave the next one at
    // full strength.
    Do(explosion, "SetRadius", 0.f);
    Do(explosion, "Explode");
    Do(explosion, "SetRadius", 5.f);
    Do(explosion, "Explode");
    // Times 0.02, the length of a physics step, because the force acts for one step only; the
    // further frames must add nothing.
    Step(3);
    EXPECT_THAT(VelocityOf(near), IsNear(2500 * 0.02, 0, 0.01));
    EXPECT_THAT(VelocityOf(beyond), IsNear(0, -250 * 0.02, 0.01));
    EXPECT_THAT(VelocityOf(far), IsNear(0, 0, 0));
    EXPECT_THAT(VelocityOf(bomb), IsNear(0, 0, 0));
}

} // namespace
} // namespace zavvo
