/*
 * Feeds motion behaviours with device readings, pointer moves, targets and fixed time steps, and
 * compares the velocity, position or angle that results. The test groups are aliases of one
 * fixture, so they share its setup and differ only in name. Readings go in through the global
 * Device::Current(), which the fixture resets when a test ends. Tests that compute a distance step
 * physics by 0.02 seconds, so 50 steps make one second.
 */
#include "MotionTest.h"

namespace zavvo {
namespace {

using TiltToMove = MotionTest;
using DragBehavior = MotionTest;
using MoveTowards = MotionTest;
using Bullet = MotionTest;
using RotateBehavior = MotionTest;
using StayInFrame = MotionTest;

TEST_F(TiltToMove, FollowsTheTiltBeyondTheDeadZone) {
    struct Case {
        const char* held;
        const char* directions;
        std::array<float, 3> reading;
        Vec2 velocity;
    };
    // In the "Facing up" rows the velocity is 5 times the reading: 0.3 gives 1.5, while -0.1 lies
    // in the dead zone and gives 0. "Up & Down" drops the sideways part, and "Up/Down, Left/Right"
    // keeps only the stronger axis, here -0.4 over 0.2.
    const Case cases[] = {
        {"Facing up", "All Directions", {0.3f, -0.1f, -0.95f}, {1.5f, 0}},
        {"Facing up", "Up & Down", {0.3f, 0.2f, -0.9f}, {0, 1}},
        {"Facing up", "Up/Down, Left/Right", {-0.4f, 0.2f, -0.9f}, {-2, 0}},
        {"Facing up", "None", {0.3f, 0.2f, -0.9f}, {0, 0}},
        {"Tilted towards user", "All Directions", {0.2f, -0.7f, -0.6f}, {0, 0}},
        {"Tilted towards user", "All Directions", {0.2f, -0.4f, -0.9f}, {0, 1.5f}},
    };
    ZSceneObject& marble = Add("Marble");
    ZBehavior& tilt = Give(marble, "ZTiltToMoveBehavior");
    // The reading at the start of play equals that of the fifth row, which expects no movement.
    // The sixth row lies 0.3 above it in y, and 0.3 times 5 is the 1.5 expected there.
    Device::Current().acceleration = {0.2f, -0.7f, -0.6f};
    Play();
    for (const Case& each : cases) {
        Set(tilt, "Device Orientation", each.held);
        Do(tilt, "SetDirections", each.directions);
        Device::Current().acceleration = each.reading;
        Step();
        // The number printed on failure is the row's index in the table; this works because `each`
        // is a reference into the array and not a copy.
        EXPECT_THAT(VelocityOf(marble), IsNear(each.velocity.x, each.velocity.y, 0.001)) << &each - cases;
    }
}

TEST_F(TiltToMove, PushesOnlyWhileActive) {
    ZSceneObject& marble = Add("Marble");
    ZBehavior& tilt = Give(marble, "ZTiltToMoveBehavior", {{"Physics", true}, {"Speed", 2.f}});
    Device::Current().acceleration = {0.5f, 0, -0.8f};
    Play(30);
    const Vec2 reached = VelocityOf(marble);
    EXPECT_THAT(reached, IsNear(10, 0, 0.5));
    // Object angles count from up and grow anticlockwise, so 270 faces right, the way the marble
    // moves.
    EXPECT_NEAR(AngleOf(marble), 270, 0.1);
    Do(tilt, "SetActive", false);
    Step(10);
    // Once inactive the behaviour neither pushes nor brakes: the velocity must stay exactly as it
    // was.
    EXPECT_EQ(VelocityOf(marble), reached);
}

TEST_F(DragBehavior, HoldsTheObjectUnderThePointerUntilItIsDropped) {
    ZSceneObject& box = Add("Box");
    Give(box, "ZPhysicsBehavior");
    ZBehavior& drag = Give(box, "ZDragBehavior");
    Play();
    // The box is gripped 0.2 beside its centre, yet its centre ends up under the pointer: the
    // offset of the grip is not kept.
    PointerDown(PixelOf({0.2f, 0}));
    PointerMove(PixelOf({1, 1}));
    EXPECT_TRUE(Ask(drag, "DraggingStarted"));
    Step(10);
    EXPECT_FALSE(Ask(drag, "DraggingStarted"));
    EXPECT_THAT(PositionOf(box), IsNear(1, 1, 0.001));

    // Breaking the drag lets go of the box, but the drag counts as going on until the pointer is
    // lifted.
    Do(drag, "BreakDrag");
    PointerMove(PixelOf({2, 1}));
    EXPECT_THAT(PositionOf(box), IsNear(1, 1, 0.001));
    EXPECT_TRUE(Ask(drag, "IsDragging"));

    // The drag began without physics, so its end must still give the body back.
    Do(drag, "SetPhysics", true);
    PointerUp(PixelOf({2, 1}));
    EXPECT_TRUE(Ask(drag, "DraggingEnded"));
    Step(10);
    EXPECT_FALSE(Ask(drag, "DraggingEnded"));
    // The box was held at a height of 1, so sinking below 0.9 shows that gravity has hold of it
    // again.
    EXPECT_LT(PositionOf(box).y, 0.9);
}

TEST_F(DragBehavior, ADragThatOutlastsTheGameDropsNothingInTheEditor) {
    ZSceneObject& box = Add("Box");
    Give(box, "ZPhysicsBehavior");
    Give(box, "ZDragBehavior");
    Play();
    PointerDown(PixelOf(box));
    PointerMove(PixelOf({1, 1}));
    Stop();
    // Stopping has put the box back at 0, 0. The rest of the gesture must not move it, and the 10
    // frames would show a fall if the drop had handed the body back.
    PointerMove(PixelOf({2, 1}));
    PointerUp(PixelOf({2, 1}));
    Step(10);
    EXPECT_THAT(PositionOf(box), IsNear(0, 0, 0));
}

TEST_F(DragBehavior, WithPhysicsIsStoppedByWallsAndGlidesToRest) {
    Add("Wall", {2, 0}, {1, 3});
    ZSceneObject& box = Add("Box");
    Give(box, "ZDragBehavior", {{"Physics", true}});
    Play();
    PointerDown(PixelOf(box));
    PointerMove(PixelOf({3, 0}));
    Step(30);
    // The pointer is beyond the wall, whose near face is at 1.5; half the box's width of 1 leaves
    // its centre at 1.
    EXPECT_THAT(PositionOf(box), IsNear(1, 0, 0.05));

    PointerMove(PixelOf({-2, 0}));
    PointerUp(PixelOf({-2, 0}));
    // The box keeps the speed of the pull when it is released, and then loses it over the next 5
    // seconds.
    EXPECT_LT(VelocityOf(box).x, -100);
    StepSeconds(5);
    EXPECT_THAT(VelocityOf(box), IsNear(0, 0, 1));
}

TEST_F(MoveTowards, ChasesOrFleesBetweenItsZones) {
    struct Case {
        Vec2 target;
        Symbol property;
        Value value;
        Vec2 velocity;
    };
    // The usual speed is 5, so a target at (3, 4) gives exactly (3, 4). At a distance of 0.2 the
    // target is too near and at 15 too far, and the cat stands still. With a tie between the axes,
    // as at (3, 3), the vertical one wins. With no inactive zone the last 0.01 is covered at 3
    // instead of 5.
    const Case cases[] = {
        {{3, 4}, "Direction", "Towards", {3, 4}},
        {{3, 4}, "Direction", "Away", {-3, -4}},
        {{0.2f, 0}, "Direction", "Towards", {0, 0}},
        {{9, 12}, "Direction", "Towards", {0, 0}},
        {{3, 3}, "Directions", "Up/Down, Left/Right", {0, 5}},
        {{0.01f, 0}, "Inactive Zone", 0.f, {3, 0}},
        {{3, 4}, "Object", "None", {0, 0}},
    };
    for (const Case& each : cases) {
        OpenScene(Mode::Player);
        // The mouse must not be solid, or the cat would be pushed away from the targets it
        // overlaps.
        Set(Add("Mouse", each.target), "Solid", false);
        ZSceneObject& cat = Add("Cat");
        Give(cat, "ZMoveBehavior", {{"Object", "Mouse"}, {each.property, each.value}});
        Play(1);
        EXPECT_THAT(VelocityOf(cat), IsNear(each.velocity.x, each.velocity.y, 0.001)) << &each - cases;
    }
}

TEST_F(MoveTowards, TurnsToANewTargetAndLandsExactlyOnIt) {
    Add("Far", {-5, 0});
    ZSceneObject& mouse = Add("Mouse", {2, 0});
    Set(mouse, "Solid", false);
    ZSceneObject& cat = Add("Cat");
    ZBehavior& move =
        Give(cat, "ZMoveBehavior", {{"Object", "Far"}, {"Speed", 2.f}, {"Rotate", true}, {"ExactPos", true}});
    Play(5);
    Do(move, "SetObject", mouse);
    // Without an object the action changes nothing: the mouse stays the target.
    Do(move, "SetObject");
    EXPECT_TRUE(Ask(move, "IsFollowingObject", mouse));
    Step(60);
    EXPECT_THAT(PositionOf(cat), IsNear(2, 0, 0.0001));
    EXPECT_NEAR(AngleOf(cat), 270, 0.1);
}

TEST_F(Bullet, FliesStraightAndBouncesOffAWallOfTiles) {
    // The tiles meet at x 0, exactly where the shot arrives, so it touches both at once and must
    // still bounce only once and straight back.
    Add("Left tile", {-0.5f, 8});
    Add("Right tile", {0.5f, 8});
    ZSceneObject& shot = Add("Shot", {0, 0}, {0.2f, 0.2f});
    Give(shot, "ZPhysicsBehavior");
    Give(shot, "ZBulletMovementBehavior", {{"Angle", 90.f}, {"Bounce Off Solids", true}, {"Modify Angle", true}});
    Play();
    StepPhysics(50);
    EXPECT_THAT(PositionOf(shot), IsNear(0, 6, 0.01));

    // The shot meets the tiles when its centre is at 7.4, about a quarter of a second on, so after
    // these 25 steps it is already on its way down.
    StepPhysics(25);
    const float height = PositionOf(shot).y;
    StepPhysics(50);
    EXPECT_THAT(PositionOf(shot), IsNear(0, height - 6, 0.02));
    EXPECT_NEAR(AngleOf(shot), 180, 0.1);
}

TEST_F(Bullet, AcceleratesAndKeepsItsHeadingUntilANewAngleIsSet) {
    ZSceneObject& shot = Add("Shot");
    ZBehavior& bullet = Give(shot, "ZBulletMovementBehavior", {{"Speed", 0.f}, {"Acceleration", 2.f}});
    Play();
    StepPhysics(50);
    // Speed grows before each move, so the way is 0.02 * 0.04 * (1 + 2 + ... + 50) = 1.02 and not
    // the 1 of the smooth formula.
    EXPECT_THAT(PositionOf(shot), IsNear(1.02, 0, 0.01));

    Do(bullet, "SetAcceleration", 0.f);
    // The mirrored heading must outlive the new speed: one second at 3 to the left leads from 1.02
    // to -1.98, and the next second, at angle 270, goes down by 3. Bullet angles count from the
    // right, unlike object angles.
    Do(bullet, "MirrorVelocity");
    Do(bullet, "SetSpeed", 3.f);
    StepPhysics(50);
    Do(bullet, "SetAngle", 270.f);
    StepPhysics(50);
    EXPECT_THAT(PositionOf(shot), IsNear(-1.98, -3, 0.01));
}

TEST_F(RotateBehavior, TurnsAtItsRpmEitherWayEvenOnABullet) {
    ZSceneObject& saw = Add("Saw");
    Give(saw, "ZBulletMovementBehavior");
    ZBehavior& rotate = Give(saw, "ZRotateBehavior");
    Play();
    StepPhysics(10);
    // 72 degrees in 0.2 seconds is one turn a second, or 60 a minute. Half that time clockwise
    // takes back 36.
    EXPECT_NEAR(AngleOf(saw), 72, 0.1);
    Do(rotate, "SetDirection", "Clockwise");
    StepPhysics(5);
    EXPECT_NEAR(AngleOf(saw), 36, 0.1);

    Do(rotate, "IncreaseSpeed", 450.f);
    EXPECT_EQ(rotate.Get("speed"), Value(rotate.ApplyMathFunc("SpeedMathFunc", 22.36f, false)));
    Do(rotate, "DecreaseSpeed", 600.f);
    // A large decrease ends at 1, not at zero or below.
    EXPECT_EQ(rotate.Get("speed"), Value(1.f));
}

TEST_F(StayInFrame, ReactsAtTheRightEdge) {
    struct Case {
        const char* reaction;
        float pixel;
        Vec2 velocity;
    };
    // "Reflect" turns the sideways speed round, "Collide" does so with a quarter of the velocity
    // left, and "Stop" holds the ball at the edge without changing its velocity. "Wrap Around"
    // keeps the velocity too, but the ball comes out at the left.
    const Case cases[] = {{"Reflect", 1900, {-5, 2}},
                          {"Collide", 1900, {-1.25f, 0.5f}},
                          {"Stop", 1900, {5, 2}},
                          {"Wrap Around", 102, {5, 2}}};
    for (const auto& [reaction, pixel, velocity] : cases) {
        OpenScene(Mode::Player);
        ZSceneObject& ball = Add("Ball");
        // Without gravity the upward speed of 2 changes only through the reaction.
        GiveFloatingBody(ball);
        Give(ball, "ZStayInFrameBehavior", {{"Reaction", reaction}, {"Padding", 20.f}});
        Play(2);
        MoveTo(ball, {3.535f, 0});
        ball.Body().SetVelocity({5, 2});
        StepPhysics();
        EXPECT_THAT(VelocityOf(ball), IsNear(velocity.x, velocity.y, 0.001)) << reaction;
        EXPECT_NEAR(PixelOf(ball).x, pixel, 3) << reaction;
    }
}

TEST_F(StayInFrame, ABulletUsesTheWholeFrameAndNoMoreAsTheWindowChanges) {
    ZSceneObject& ball = Add("Ball");
    Give(ball, "ZBulletMovementBehavior", {{"Angle", 35.f}});
    ZBehavior& stay = Give(ball, "ZStayInFrameBehavior");
    Play(5);
    for (const glm::ivec2 size : {glm::ivec2{1024, 768}, {2400, 1080}, {720, 1280}}) {
        for (const auto& [reaction, tolerance] : {std::pair{"Reflect", 0.01}, {"Wrap Around", 0.2}}) {
            Screen::SetSize(size.x, size.y);
            Scene().View().OnWindowsResized();
            Do(stay, "SetReaction", reaction);
            // The limits start at the opposite infinities, so the first frame sets them both.
            Vec2 low(INFINITY);
            Vec2 high(-INFINITY);
            for (int frame = 0; frame < 150; ++frame) {
                Step();
                low = glm::min(low, PositionOf(ball));
                high = glm::max(high, PositionOf(ball));
            }
            // The range of the ball's centre must be the same for each window size. Falling short
            // of it means that part of the frame is unused, going beyond it that the ball leaves
            // the frame.
            EXPECT_THAT(low, IsNear(-3.195, -1.797, tolerance)) << reaction << size.x;
            EXPECT_THAT(high, IsNear(3.195, 1.797, tolerance)) << reaction << size.x;
        }
    }
}

} // namespace
} // namespace zavvo
