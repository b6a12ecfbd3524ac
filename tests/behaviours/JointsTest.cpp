/*
 * Links objects with hinges, elbows, struts, rubber bands and joins, and checks where they end up,
 * which pairs may pass through each other, and what unjoining or removal undoes. Most tests build
 * an object "A" that holds the link and a target "B". Scenarios that must repeat exactly run
 * through PlayThrice, which plays the scene as built, after Stop and after loading. Since loading
 * comes between the rounds, a scenario looks its objects up by name each time and does not hold on
 * to references from outside.
 */
#include "behaviours/motion/MotionBehaviors.h"
#include "behaviours/motion/joints/DrawnLinkBehavior.h"
#include "behaviours/motion/joints/JointBehaviors.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "support/GameTest.h"

namespace zavvo {
namespace {

constexpr Symbol Hinge = "ZHingeJointBehavior";
constexpr Symbol Elbow = "ZElbowJointBehavior";
constexpr Symbol Strut = "ZStrutBehavior";
constexpr Symbol Band = "ZRubberbandJointBehavior";
constexpr Symbol Join = "ZJoinBehavior";

class Joints : public EditorGameTest {
protected:
    Joints() { RegisterJointBehaviors(), RegisterMotionBehaviors(); }

    /// With a size that survives loading.
    static ZSceneObject& Add(const std::string& name, Vec2 position = {0, 0}, Vec2 size = {1, 1}) {
        // This member hides the function that it calls, so a plain Add in the tests below means
        // this one.
        ZSceneObject& object = GameBuilder::Add(name, position, size);
        Set(object, "Edit Collider", true);
        return object;
    }

    /// "A" at the origin with a joint to "B", a metre to its right.
    static ZBehavior& AddPair(Symbol className) {
        // "B" is made first, so that it exists when the joint on "A" names it.
        Add("B", {1, 0}, {0.4f, 0.4f});
        return Give(Add("A", {0, 0}, {0.4f, 0.4f}), className, {{"Join To", "B"}});
    }
    // Looked up at every call, so it also works in the round after loading.
    static LinkBehavior& Link() { return BehaviorOf<LinkBehavior>(Find("A")); }
    static const LineRenderer& Line() { return BehaviorOf<DrawnLinkBehavior>(Find("A")).Line(); }
    static bool PassThrough(const ZObject& a, const ZObject& b) {
        return Physics::IsCollisionIgnored(a.GetNode(), b.GetNode());
    }

    /// Lets an object fall, as a child does with "Use physics".
    static void Weigh(ZSceneObject& object) { Give(object, "ZPhysicsBehavior"); }

    /// Plays the game as it was built, again after Stop, and again after saving and loading.
    static void PlayThrice(const std::function<void()>& play) {
        // Taken before the first round and compared after every one, so a change that playing
        // leaves in the document shows up in the round that made it.
        const Json before = SavedGame();
        for (const std::string_view round : {"built", "stopped", "loaded"}) {
            SCOPED_TRACE(round);
            if (round == "loaded")
                Reload();
            Play();
            play();
            Stop();
            // A few frames after Stop, so that a change made late is caught too.
            Step(3);
            // The diff is a JSON patch; an empty array means that the two documents are equal, and
            // a failure prints the paths that differ.
            EXPECT_EQ(Json::diff(before, SavedGame()), Json::array());
        }
    }
};

TEST_F(Joints, ACartOfTwoMotorisedHingesDrivesUpASlope) {
    Set(Add("Slope", {0, -0.5f}, {40, 0.5f}), "Rotation", 10.f);
    Weigh(Add("Cart", {0, 0.2f}, {1.2f, 0.2f}));
    for (const float x : {-0.5f, 0.5f}) {
        // Both are added as "Wheel"; the second is found below as "Wheel 2".
        ZSceneObject& wheel = Add("Wheel", {x, 0.1f}, {0.5f, 0.5f});
        Set(wheel, "Collider", "Circle");
        Weigh(wheel);
        // The hinge sits on the wheel and names the cart, so each motor turns its own wheel
        // against the cart.
        Give(wheel, Hinge, {{"Join To", "Cart"}, {"MotorSpeed", 300.f}});
    }
    PlayThrice([] {
        StepSeconds(4);
        const Vec2 cart = PositionOf(Find("Cart"));
        EXPECT_GT(cart.x, 3);
        // The cart has to follow the slope: at x = 3 its height should be 3 × tan 10° + 0.1, about
        // 0.63. The wheels begin 1 m apart, at -0.5 and 0.5, and the hinges must keep them so.
        EXPECT_NEAR(cart.y, cart.x * std::tan(10 * DegreesToRadians) + 0.1f, 0.1);
        EXPECT_NEAR(glm::distance(PositionOf(Find("Wheel")), PositionOf(Find("Wheel 2"))), 1, 0.02);
    });
}

TEST_F(Joints, MotorConditionsAskTheJointAndAreFalseWithoutOne) {
    ZBehavior& hinge = AddPair(Hinge);
    Play(1);
    Do(hinge, "ChangeMotorSpeed", 1200.f);
    // The two limits enclose 1700, so the change of 1200 was added to a speed of 500 and did not
    // replace it.
    EXPECT_TRUE(Ask(hinge, "MotorSpeedGreaterThan", 1699.f) && Ask(hinge, "MotorSpeedLessThan", 1701.f));
    Do(hinge, "SetUseMotor", false);
    EXPECT_TRUE(Ask(hinge, "UsingMotor", false));
    EXPECT_FALSE(Ask(hinge, "MotorSpeedGreaterThan", 0.f));

    Do(hinge, "UnJoin");
    // With no joint even "UsingMotor" with false is denied, though it held a moment ago. All three
    // terms must be false for this to pass.
    EXPECT_FALSE(Ask(hinge, "UsingMotor", false) || Ask(hinge, "MotorSpeedLessThan", 5.f) || Line().Enabled());
}

TEST_F(Joints, AnElbowSettlesAtItsAngle) {
    Set(AddPair(Elbow), "MotorToAngle", 90.f);
    PlayThrice([] {
        StepSeconds(1.5f);
        // "B" starts at (1, 0), and a quarter turn about "A" at the origin takes it to (0, 1). For
        // -30 degrees the place is (cos 30°, -sin 30°), which is (0.866, -0.5).
        EXPECT_THAT(PositionOf(Find("B")), IsNear(0, 1, 0.02));
        Do(Link(), "SetMotorAnglePower", 5.f);
        Do(Link(), "SetMotorAngle", -30.f);
        StepSeconds(2);
        EXPECT_THAT(PositionOf(Find("B")), IsNear(0.866, -0.5, 0.02));
    });
}

TEST_F(Joints, AStrutCarriesItsTargetThroughAQuarterTurnAndThenDropsIt) {
    AddPair(Strut);
    // With weight, "B" would sink if the strut did not carry it, and it can be seen to fall after
    // the unjoining.
    Weigh(Find("B"));
    PlayThrice([] {
        ZSceneObject& carried = Find("B");
        Set(Find("A"), "Rotation", 90.f);
        Step(10);
        // Read from the property and not from the node, so the property has to keep up with the
        // carrying.
        EXPECT_THAT(carried.BaseBehavior().Get("Position").ToVec3(), IsNear(0, 1, 1e-4));
        EXPECT_NEAR(AngleOf(carried), 90, 1e-3);
        EXPECT_TRUE(PassThrough(Find("A"), carried));

        Do(Link(), "UnJoin");
        Step(5);
        EXPECT_LT(PositionOf(carried).y, 0.95f);
        EXPECT_FALSE(PassThrough(Find("A"), carried));
    });
}

TEST_F(Joints, ARubberBandOscillatesAndThins) {
    Set(AddPair(Band), "PathWidth", 0.1f);
    // The comma steps a frame before the width is read. While editing the line keeps a width of 1;
    // the PathWidth of 0.1 shows during play.
    EXPECT_FLOAT_EQ((Step(), Line().Style().startWidth), 1);
    PlayThrice([] {
        Step();
        EXPECT_FLOAT_EQ(Line().Style().startWidth, 0.1f);
        ZSceneObject& weight = Find("B");
        weight.SetVelocity({5, 0});
        int swings = 0;
        float thinnest = 1;
        for (int frame = 0; frame < 30; ++frame) {
            const float before = weight.Velocity().x;
            Step();
            // The product is negative only if the velocity changed its sign in this frame, so each
            // reversal counts once.
            swings += before * weight.Velocity().x < 0;
            thinnest = std::min(thinnest, Line().Style().startWidth);
        }
        EXPECT_GE(swings, 3);
        // A stretched band is drawn thinner: from 0.1 at rest it must get below 0.04, but not
        // vanish.
        EXPECT_THAT(thinnest, testing::AllOf(testing::Gt(0.01f), testing::Lt(0.04f)));
    });
}

TEST_F(Joints, AJointMadeDuringPlayGetsCollideConnected) {
    for (const Symbol className : {Hinge, Elbow, Band}) {
        SCOPED_TRACE(className.View());
        Scene().ResetScene();
        // No target is given yet, so the joint is first made by "JoinTo" during play and must take
        // the setting over then.
        ZBehavior& joint = Give(Add("A"), className, {{"CollideConnected", true}});
        Add("B", {2, 0});
        Play(1);
        Do(joint, "JoinTo", Find("B"));
        EXPECT_TRUE(BehaviorOf<Joint>(Find("A")).CollideConnected());
    }
}

TEST_F(Joints, AClonesHingeIsPinnedWhereTheCloneAppears) {
    Set(AddPair(Hinge), "UseMotor", false);
    AtStart().Do(Add("Spawner", {1, 2}), "CloneObject", Find("A"));
    Play(15);
    ASSERT_EQ(Clones().size(), 1u);
    // The clone has a hinge to "B" as well. Pinned as if the clone stood where "A" does, it would
    // drag "B" away from (1, 0). The motor is off, so that it cannot move "B" either.
    EXPECT_THAT(PositionOf(Find("B")), IsNear(1, 0, 0.01));
}

TEST_F(Joints, RemovalWhileEditingLeavesNothingBehindAndNothingFalling) {
    for (const Symbol className : {Hinge, Elbow, Strut, Band, Join}) {
        SCOPED_TRACE(className.View());
        Scene().ResetScene();
        // Kept by value, as the behaviour itself is removed below.
        const Symbol name = AddPair(className).BehaviorName();
        Play(2);
        Stop();
        ZSceneObject& a = Find("A");
        a.RemoveBehavior(name);
        Step(2);
        EXPECT_THAT(a.GetNode().Children(), testing::IsEmpty());
        EXPECT_EQ(a.GetNode().GetComponent<Joint>(), nullptr);
        // A kinematic body is not moved by gravity, so "B" cannot start to fall while the scene is
        // being edited.
        EXPECT_TRUE(a.AllowNewDuplication() && Find("B").Body().IsKinematic());
        EXPECT_FALSE(PassThrough(a, Find("B")));
    }
}

TEST_F(Joints, NamesAreUniqueAndSurviveLoadingAndCopying) {
    const auto namesOf = [](const ZObject& object) {
        std::vector<std::string> names;
        for (const LinkBehavior* link : object.GetNode().GetComponents<LinkBehavior>())
            names.push_back(link->BehaviorName().Text() + "/" + link->Actions()[0].categoryName.Text());
        return names;
    };
    ZSceneObject& a = Add("A");
    Give(a, Hinge);
    AtStart().Do(Give(a, Hinge), "SetMotorSpeed", 7.f);
    // This frees the number 1, which the next hinge takes, while "Hinge 2" keeps its name. Struts
    // are named "Join" too, so they share one series with the joins, and all four names must
    // differ.
    a.RemoveBehavior("Hinge 1");
    for (const Symbol className : {Hinge, Join, Join, Strut, Strut})
        Give(a, className);
    const std::vector<std::string> names = namesOf(a);
    EXPECT_THAT(names, testing::ElementsAre("Hinge 2/Hinge 2", "Hinge 1/Hinge 1", "Join/Join", "Join 2/Join 2",
                                            "Join 1/Join 1", "Join 3/Join 3"));

    Reload();
    EXPECT_EQ(namesOf(Find("A")), names);
    EXPECT_EQ(namesOf(*Scene().Duplication().DuplicateObject(Find("A"), {.duplicateEvents = true})), names);
    Play(2);
    // The speed was set on the second hinge before the first was removed, so the event must still
    // find its hinge after the removal and the loading.
    EXPECT_EQ(Link().Get("MotorSpeed"), Value(7.f));
}

TEST_F(Joints, AHeldObjectKeepsItsWorldPoseAndGoesWhereItsHolderGoes) {
    // One held object comes before the holder in the document, and one after it.
    Set(Add("B", {2, 1}), "Rotation", 10.f);
    ZSceneObject& a = Add("A", {1, 1});
    Set(a, "Rotation", 30.f);
    Set(a, "Scale", Vec3(2, 2, 1));
    Add("C", {1, 2});
    ZBehavior& join = Give(a, Join, {{"Join To", "B"}});
    Give(a, Join, {{"Join To", "C"}});
    Step();
    Set(join, "ShowJoint", true);
    Step();
    EXPECT_FALSE(a.AllowNewDuplication());
    EXPECT_EQ(join.Actions()[0].categoryName.Text(), "Join to B");

    PlayThrice([] {
        ZSceneObject& b = Find("B");
        EXPECT_THAT(PositionOf(b), IsNear(2, 1, 1e-4));
        // The scale of 2 on "A" must not be passed on to what it holds.
        EXPECT_THAT(b.GetNode().Scale(), IsNear(10, 10, 1e-4));
        EXPECT_TRUE(PassThrough(Find("A"), b));
        Set(Find("A"), "Rotation", 120.f);
        Set(Find("A"), "Position", Vec3(-1, 0, 0));
        Step(2);
        // "A" turns from 30 to 120 degrees, a quarter turn, and moves to (-1, 0). "B" was 1 m to
        // its right and is now 1 m above it, at (-1, 1), with its angle going from 10 to 100. "C"
        // was 1 m above and is now 1 m to the left, at (-2, 0).
        EXPECT_THAT(b.BaseBehavior().Get("Position").ToVec3(), IsNear(-1, 1, 1e-4));
        EXPECT_NEAR(AngleOf(b), 100, 1e-3);
        EXPECT_THAT(PositionOf(Find("C")), IsNear(-2, 0, 1e-4));

        Do(Link(), "UnJoin");
        Set(Find("A"), "Position", Vec3(5, 5, 0));
        Step();
        EXPECT_THAT(PositionOf(b), IsNear(-1, 1, 1e-4));
        EXPECT_FALSE(PassThrough(Find("A"), b));
    });

    Scene().RemoveObject(&Find("A"), {.soft = false, .sort = true});
    Step();
    // A held object is a child of its holder's node, so it must be moved back to the root or it
    // would go with the holder.
    EXPECT_EQ(Find("B").GetNode().Parent(), Scene().rootObject.Get());
    EXPECT_THAT(PositionOf(Find("B")), IsNear(2, 1, 1e-4));
}

TEST_F(Joints, AHeldObjectPassesThroughItsHolderWhateverElseLetsThemMeetAgain) {
    // "A" holds "B", which overlaps it, with a Join, and carries it with a Strut too; both steer with Control Pads.
    ZSceneObject& b = Add("B", {0.3f, 0}, {0.4f, 0.4f});
    Give(b, "Z8DirectionMoveBehavior", {{"Physics", true}});
    ZSceneObject& a = Add("A", {0, 0}, {0.4f, 0.4f});
    Give(a, "Z8DirectionMoveBehavior", {{"Physics", true}});
    ZBehavior& strut = Give(a, Strut, {{"Join To", "B"}});
    const Symbol join = Give(a, Join, {{"Join To", "B"}}).BehaviorName();
    EXPECT_TRUE(PassThrough(a, b));
    Play(25);
    EXPECT_TRUE(PassThrough(a, b)) << "The pads' set-up";
    Do(strut, "UnJoin");
    Step(5);
    EXPECT_TRUE(PassThrough(a, b)) << "The strut's letting go";
    // "A" reaches to x = 0.2 and "B" begins at 0.1, so a collision would push them apart. That
    // both are still in place shows that none took place.
    EXPECT_THAT(PositionOf(a), IsNear(0, 0, 1e-3));
    EXPECT_THAT(PositionOf(b), IsNear(0.3, 0, 1e-3));
    Stop();
    Step();
    EXPECT_TRUE(PassThrough(a, b)) << "Stop";

    a.RemoveBehavior(join);
    Step();
    // The strut is still on "A", but without the join the two can meet again.
    EXPECT_FALSE(PassThrough(a, b));
}

TEST_F(Joints, JoiningToItselfOrInACycleIsRefused) {
    AddPair(Join);
    ZBehavior& back = Give(Find("B"), Join, {{"Join To", "A"}});
    // "A" holds "B" already, so the reverse link is turned down when it is set and the property
    // stays empty.
    EXPECT_TRUE(back.Get("Join To").IsNull());
    Set(back, "Join To", "B");
    Play(2);
    EXPECT_EQ(Find("B").GetNode().Parent(), &Find("A").GetNode());
    EXPECT_EQ(Find("A").GetNode().Parent(), Scene().rootObject.Get());
}

TEST_F(Joints, AHoldersClonesLeaveItWhatItHolds) {
    AddPair(Join);
    AtStart().Do(Add("Spawner", {-2, 0}), "CloneObject", Find("A"));
    PlayThrice([] {
        Step(3);
        // Makes sure that there is a clone, without which the checks on "B" would prove nothing.
        EXPECT_EQ(Clones().size(), 1u);
        EXPECT_EQ(Find("B").GetNode().Parent(), &Find("A").GetNode());
        EXPECT_THAT(PositionOf(Find("B")), IsNear(1, 0, 1e-4));
    });
}

TEST_F(Joints, AnInterfaceObjectKeepsItsSpotOnTheScreenWhenItIsPickedUp) {
    ZBehavior& join = Give(Add("A"), Join);
    ZSceneObject& badge = Add("Badge", {1, 1});
    Set(badge, "Layer", "User Interface");
    // The name is captured by value, since the reference to the behaviour is not good after
    // loading.
    PlayThrice([name = join.BehaviorName()] {
        Scene().View().SceneCamera()->GetNode().SetPosition(Vec2(15, 0));
        const Vec2 spot = PixelOf(Find("Badge"));
        Do(*Find("A").GetBehaviorByName(name), "JoinTo", Find("Badge"));
        EXPECT_THAT(PixelOf(Find("Badge")), IsNear(spot.x, spot.y, 0.1));
        // The camera has moved by 15 units, which are 1.5 m, so the same spot on the screen is now
        // at x = 1 + 1.5 = 2.5 in the world.
        EXPECT_THAT(PositionOf(Find("Badge")), IsNear(2.5, 1, 1e-3));
    });
}

} // namespace
} // namespace zavvo
