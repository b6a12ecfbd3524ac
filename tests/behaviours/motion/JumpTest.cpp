/*
 * Plays small scenes in which objects with a jump behaviour stand on one shared ground, and checks
 * when a jump starts, how high it goes and where it ends. The fixture makes the ground anew for
 * each test; tests add jumpers, start play, send keys or clicks and step frames. Most tests step
 * some frames between starting play and the first key, so that jumpers rest on the ground or the
 * on-screen controls are there. Later checks depend on the frames stepped before them, so the
 * order of calls is part of each test.
 */
#include "MotionTest.h"
#include "behaviours/display/DisplayBehaviors.h"
#include "behaviours/motion/ZJumpBehavior.h"
#include "behaviours/motion/onscreen/JumpButton.h"

namespace zavvo {
namespace {

class Jump : public MotionTest {
protected:
    /// Standing on the ground, whose top is at 0.
    static ZSceneObject& AddJumper(const std::string& name, float x, float height = 0.5f) {
        // The centre sits at half the height, so the lower edge is at 0 for any size: height 2
        // gives y 1, height 0.1 gives y 0.05.
        Give(Add(name, {x, height / 2}, Vec2(height)), "ZJumpBehavior");
        return Find(name);
    }
    static ZBehavior& JumpOf(const ZObject& object) { return BehaviorOf<ZJumpBehavior>(object); }
    static JumpButton& Button() { return *OnScreenControl::Find<JumpButton>("Space"); }

    ZSceneObject& ground = Add("Ground", {0, -0.5f}, {20, 1});
};

TEST_F(Jump, SpaceJumpsFromTheGroundOnlyWhateverTheSize) {
    ZSceneObject& offCentre = AddJumper("Off centre", 4);
    Set(offCentre, "Center of Collider", Vec3(0, -0.2f, 0));
    // With the collider 0.2 below the centre and half of the 0.5 height below that, 0.45 - 0.2 -
    // 0.25 puts the collider's lower edge at 0, level with the others.
    MoveTo(offCentre, {4, 0.45f});
    const std::array jumpers{&AddJumper("Tiny", -2, 0.1f), &AddJumper("Usual", 0), &AddJumper("Giant", 2, 2),
                             &offCentre};
    Play(40);
    for (ZSceneObject* jumper : jumpers)
        EXPECT_TRUE(Ask(JumpOf(*jumper), "JumpedOn", ground)) << jumper->Name();

    Press(KeyCode::Space);
    for (ZSceneObject* jumper : jumpers) {
        EXPECT_FLOAT_EQ(VelocityOf(*jumper).y, 35) << jumper->Name();
        EXPECT_TRUE(Ask(JumpOf(*jumper), "StartedJump"));
    }
    ZBehavior& jump = JumpOf(Find("Usual"));
    Release(KeyCode::Space);
    // StartedJump marks only the beginning of a jump, so it has gone out by now although the
    // jumper is still rising.
    EXPECT_FALSE(Ask(jump, "StartedJump"));

    Step(8);
    Press(KeyCode::Space);
    EXPECT_FALSE(Ask(jump, "TouchingGround"));
    EXPECT_FALSE(Ask(jump, "StartedJump"));
    // The key does nothing in mid-air, but the action jumps from there too. Its argument decides
    // the speed: 20 gives 14, against the 35 of a jump by key.
    Do(jump, "Jump", 20.f);
    EXPECT_FLOAT_EQ(VelocityOf(Find("Usual")).y, 14);
    Step(40);
    EXPECT_TRUE(Ask(jump, "FinishedJump"));
}

TEST_F(Jump, TheHeroOfTheFirstGameJumpsAsHighWhileRunningAndATapInTheAirKeepsTheJump) {
    // As a child makes it: "Physics" that never turns, a "Control Pad" and a "Jump".
    ZSceneObject& hero = Add("Hero", {-8, 0.5f});
    Give(hero, "ZPhysicsBehavior", {{"Lock Rotation", true}});
    ZBehavior& pad = Give(hero, "Z8DirectionMoveBehavior");
    Give(hero, "ZJumpBehavior");
    // Measures one jump as the highest point within 40 frames minus the height just before Space.
    // The keys in `held` go down 5 frames earlier, so the hero is already running; the optional
    // tap comes at frame 5, while he is in the air. The 10 frames at the end let him settle, since
    // the next call takes its starting height from there.
    const auto jumpHeight = [&](std::initializer_list<KeyCode> held, std::optional<KeyCode> tapInTheAir = {}) {
        for (const KeyCode key : held)
            Press(key);
        Step(5);
        const float from = PositionOf(hero).y;
        float highest = from;
        Press(KeyCode::Space);
        for (int frame = 0; frame < 40; ++frame) {
            if (frame == 5 && tapInTheAir)
                Tap(*tapInTheAir);
            Step();
            highest = std::max(highest, PositionOf(hero).y);
        }
        Release(KeyCode::Space);
        for (const KeyCode key : held)
            Release(key);
        Step(10);
        return highest - from;
    };
    for (const char* directions : {"All Directions", "Left & Right"}) {
        SCOPED_TRACE(directions);
        Set(pad, "Directions", directions);
        Play(UntilControlsAppear + 10);
        const float standing = jumpHeight({});
        EXPECT_NEAR(standing, 0.6, 0.05);
        // With a standing jump of 0.6, a running one has to rise above 0.57.
        EXPECT_GT(jumpHeight({KeyCode::D}), 0.95 * standing) << "running";
        EXPECT_GT(jumpHeight({}, KeyCode::A), 0.95 * standing) << "a tap in the air";
        EXPECT_GT(jumpHeight({KeyCode::A}, KeyCode::D), 0.95 * standing) << "running, and a tap the other way";
        EXPECT_TRUE(Ask(BehaviorOf<ZJumpBehavior>(hero), "TouchingGround"));
        Stop();
    }
}

TEST_F(Jump, TheFirstGameIsWonByRunningAndJumpingForTheCoins) {
    RegisterDisplayBehaviors();
    ZSceneObject& hero = Add("Hero", {-3, 0.3f}, {0.6f, 0.6f});
    Give(hero, "ZPhysicsBehavior", {{"Lock Rotation", true}});
    Give(hero, "Z8DirectionMoveBehavior");
    Give(hero, "ZJumpBehavior");
    // One on the way, one that only a running jump reaches, and one beyond.
    for (const Vec2 place : {Vec2(-1, 0.15f), Vec2(1.5f, 1), Vec2(3.5f, 0.15f)})
        AddMember("Coins", place, {0.3f, 0.3f});
    ZBehavior& score = Give(Add("Score", {0, 1.5f}), "ZScoreLabelBehavior");
    When(hero, "CollidedWithObject", Every("Coins")).Do(Affected("Coins"), "SetHidden", true).Do(score, "Add", 1.f);
    Play(UntilControlsAppear + 10);

    Press(KeyCode::D);
    // The frame limit ends the loop even if the hero gets stuck short of 0.9; the score then shows
    // the failure.
    for (int frame = 0; frame < 150 && PositionOf(hero).x < 0.9f; ++frame)
        Step();
    Tap(KeyCode::Space);
    for (int frame = 0; frame < 90 && PositionOf(hero).x < 4; ++frame)
        Step();
    // Three coins at 1 point each: a coin missed or counted twice gives another sum.
    EXPECT_EQ(score.Get("Value"), Value(3.f));
}

TEST_F(Jump, AWallIsNoGround) {
    for (const char* shape : {"Box", "Circle"}) {
        // The new scene is set up without a ground, which leaves the wall as the only thing to
        // touch. The wall's near face is at 0.5, so a hero 0.5 wide is stopped with his centre at
        // 0.25.
        OpenScene(Mode::Player);
        Add("Wall", {1, 0}, {1, 100});
        ZSceneObject& hero = AddJumper("Hero", 0);
        Set(hero, "Collider", shape);
        Give(hero, "Z8DirectionMoveBehavior");
        Play(UntilControlsAppear);
        Press(KeyCode::D);
        int framesOnGround = 0;
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            framesOnGround += Ask(JumpOf(hero), "TouchingGround");
        }
        Release(KeyCode::D);
        EXPECT_NEAR(PositionOf(hero).x, 0.25, 0.03) << shape;
        EXPECT_EQ(framesOnGround, 0) << shape;
    }
}

TEST_F(Jump, AHeightSetOnOneJumperIsTheDefaultOfItsOwnActionOnly) {
    ZBehavior& high = JumpOf(AddJumper("High", 0));
    const ZBehavior& low = JumpOf(AddJumper("Low", 2));
    // A copy of the value, so the later comparison is with what it was before the other jumper
    // changed.
    const Value before = low.ActionPropertyInfo("SetHeight")->value;
    Set(high, "SetHeight", 100.f);
    EXPECT_EQ(high.ActionPropertyInfo("SetHeight")->value, Value(100.f));
    EXPECT_EQ(low.ActionPropertyInfo("SetHeight")->value, before);
    // Were 100 the default already, the two checks above could not tell the jumpers apart.
    EXPECT_NE(before, Value(100.f));
}

TEST_F(Jump, PassesUpThroughPlatformAndLandsOnIt) {
    ZSceneObject& hero = AddJumper("Hero", 0);
    Set(JumpOf(hero), "SetHeight", 100.f);
    ZSceneObject& platform = Add("Platform", {0, 1.9f}, {2, 0.2f});
    // Half a turn leaves the box looking the same but points its own up downwards; the hero must
    // still pass from below and land on top.
    Set(platform, "Rotation", 180.f);
    Give(platform, "ZJumpThroughBehavior");
    Play(40);

    Tap(KeyCode::Space);
    bool passedThrough = false;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        // The layer changes only during the passage, so it is sampled after each frame and must be
        // back at 0 in the end.
        passedThrough |= hero.GetNode().Layer() == ZJumpBehavior::PassingThroughLayer;
    }
    EXPECT_TRUE(passedThrough);
    EXPECT_EQ(hero.GetNode().Layer(), 0);
    // The platform's top is at 1.9 + 0.1 = 2, and half the hero's height of 0.5 makes 2.25.
    EXPECT_THAT(PositionOf(hero), IsNear(0, 2.25, 0.03));
    EXPECT_TRUE(Ask(JumpOf(hero), "JumpedOn", platform));

    Stop();
    // Without this behaviour the same jump is stopped by the platform and ends on the ground.
    platform.RemoveBehavior("Jump Through");
    Play(40);
    Tap(KeyCode::Space);
    Step(60);
    EXPECT_TRUE(Ask(JumpOf(hero), "JumpedOn", ground));
}

TEST_F(Jump, TheSharedButtonJumpsAllWhoHaveAControlAndDoesNotSteer) {
    ZSceneObject& hero = AddJumper("Hero", 0);
    Give(hero, "Z8DirectionMoveBehavior");
    ZSceneObject& friendOfHero = AddJumper("Friend", 2);
    ZSceneObject& frog = AddJumper("Frog", -2);
    Set(JumpOf(frog), "Default Control", "None");
    Play(40);

    // One click reaches each jumper that has a control. The frog's control is "None", so it stays
    // down.
    Click(PixelOf(Button()));
    EXPECT_FLOAT_EQ(VelocityOf(hero).y, 35);
    EXPECT_FLOAT_EQ(VelocityOf(friendOfHero).y, 35);
    EXPECT_NEAR(VelocityOf(frog).y, 0, 0.1);
    Step();
    EXPECT_FALSE(Ask(JumpOf(hero), "StartedJump"));

    // The button is shared, so switching it off through one jumper hides it for the others as
    // well.
    Do(JumpOf(hero), "SetButtonActive", false);
    EXPECT_FALSE(Button().GetNode().IsActive());
}

TEST_F(Jump, ACloneThatWentBackToThePoolEarlyStillFallsNextTime) {
    ZSceneObject& frog = AddJumper("Frog", -2, 1);
    ZSceneObject& sky = Add("Sky", {2, 2});
    // The clones appear at the sky's place, and a solid sky would be in their way.
    Set(sky, "Solid", false);
    When(System(), "KeyDown", KeyCode::C).Do(sky, "CloneObject", frog);
    Play(1);
    for (int i = 0; i < 10; ++i) {
        Tap(KeyCode::C);
        // Each clone is removed right after it appears, at a height of 2 and long before it could
        // land. The last one must still fall and rest at 0.5, half the frog's height of 1.
        Do(Clones().at(0)->BaseBehavior(), "RemoveClone");
    }
    Tap(KeyCode::C);
    Step(60);
    EXPECT_THAT(PositionOf(*Clones().at(0)), IsNear(2, 0.5, 0.03));
}

} // namespace
} // namespace zavvo
