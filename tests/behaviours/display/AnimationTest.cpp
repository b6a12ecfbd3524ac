/*
 * Checks the behaviours that fade, scroll, move, scale and turn objects by playing small scenes
 * frame by frame and comparing the outcome with worked values. The easing curves come first, as
 * plain functions without a scene. The Animation fixture supplies helpers for pictures, event
 * counts and pooled clones, and its subclass Recorder starts with an object that follows a path. A
 * scene test adds objects and sentences, calls Play, advances time with Step and reads the state;
 * several then call Stop and rely on it to put the scene back before the next round.
 */
#include "behaviours/Behaviors.h"
#include "behaviours/display/animation/Easing.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "engine/widgets/RoundedSprite.h"
#include "support/GameTest.h"

#include <set>

namespace zavvo {
namespace {

TEST(Easing, FollowsTheCurvesThatSavedGamesRelyOn) {
    using namespace Easing;
    // Some rows can be redone by hand: SpeedUp at 0.5 is 0.5 cubed, 0.125; SpeedDown at 0.25 is 1
    // - 0.75 cubed, 0.5781; Smooth at 0.25 is (1 - sqrt(1 - 4 * 0.0625)) / 2, 0.067. A Fade weight
    // below 0 gives 0, and an unknown style name returns the weight unchanged. Elastic may leave
    // the range from 0 to 1, as -0.2423 and 1.4682 show, so callers cannot count on a result
    // within it.
    const std::pair<float, double> samples[] = {
        {Fade(0.5f, true), 0.2344},
        {Fade(-1, true), 0},
        {Transition(0.6f, "Elastic", true), 0.2313},
        {Transition(0.9f, "Elastic", false), 1.4682},
        {Transition(1, "Elastic", false), 1.5311},
        {Transition(0.8f, "Bouncy", false), 0.94},
        {Transition(0.25f, "Back", true), 0.0165},
        {Transition(0.25f, "Strong", true), 0.0908},
        {Transition(0.25f, "Unheard of", true), 0.25},
        {Tween(0.5f, "SpeedUp", false), 0.125},
        {Tween(0.5f, "SpeedUp", true), 0.875},
        {Tween(0.25f, "SpeedDown", false), 0.5781},
        {Tween(0.8f, "Elastic", false), -0.2423},
        {Tween(0.95f, "Bounce", false), 0.9845},
        {Tween(0.25f, "Smooth", false), 0.067},
        {Tween(0.75f, "Smooth", false), 0.933},
    };
    // The expected values are rounded to four decimals, hence the tolerance.
    for (const auto& [weight, expected] : samples)
        EXPECT_NEAR(weight, expected, 2e-4);
    // A frame seldom ends exactly when a tween does. A weight past the end, here 1.5, must give 1
    // in either direction, or the object would overshoot its target on the last frame.
    for (const char* style : {"None", "SpeedDown", "SpeedUp", "Elastic", "Bounce", "Smooth"}) {
        EXPECT_FLOAT_EQ(Tween(1.5f, style, false), 1) << style;
        EXPECT_FLOAT_EQ(Tween(1.5f, style, true), 1) << style;
    }
}

class Animation : public EditorGameTest {
protected:
    // Behaviours are given by class name, so they must be registered before the first Give.
    // Recorder calls Give in its member initialisers, which run after this base constructor but
    // before any test body.
    Animation() { RegisterBehaviors(); }

    static ZSceneObject& AddPicture(const std::string& name, Vec2 position = {0, 0}) {
        ZSceneObject& object = Add(name, position);
        Give(object, "ZSpriteBehavior");
        return object;
    }
    // The result of the search is dereferenced unchecked, so the object must have a SpriteRenderer
    // somewhere in its tree.
    static SpriteRenderer& PictureOf(const ZObject& object) {
        return *object.GetNode().GetComponentInTree<SpriteRenderer>();
    }
    static float Alpha(const ZObject& object) { return PictureOf(object).GetColor().a; }
    /// Counts the frames in which a condition holds.
    static ZGlobalNumberBehavior& Count(ZBehavior& behavior, Symbol condition) {
        ZGlobalNumberBehavior& count = AddNumber(condition.Text());
        When(behavior, condition).Do(count, "Increase");
        return count;
    }

    /// From now on C clones the object, and X removes its clones.
    static void CloneOnKey(ZSceneObject& original) {
        When(System(), "KeyDown", KeyCode::C).Do(Add("Spawner"), "CloneObject", original);
        When(System(), "KeyDown", KeyCode::X).Do(original, "RemoveClone");
    }
    /// Uses every clone of the pool for two frames, calling `check` on each, until the first comes round again.
    static void ForEachUseOfAClone(const std::function<void(ZSceneObject&)>& check) {
        // Clones are told apart by address: a pool hands a removed clone out again, so a repeated
        // pointer means a second use. With a pool of n clones, `check` runs n + 1 times.
        std::set<const ZSceneObject*> used;
        for (bool fresh = true; fresh;) {
            Tap(KeyCode::C);
            // The assertion returns from this helper, which also ends the loop if X fails to
            // remove a clone and the count reaches two.
            ASSERT_EQ(Clones().size(), 1u);
            // The flag is set before `check` and tested after it, so the reused clone is checked
            // as well before the loop ends.
            fresh = used.insert(Clones().front()).second;
            SCOPED_TRACE(fresh ? "first use" : "second use");
            check(*Clones().front());
            Tap(KeyCode::X);
        }
    }
};

TEST_F(Animation, FadeOutFallsEvenlyAndCompletesOnce) {
    ZSceneObject& ghost = AddPicture("Ghost");
    ZBehavior& fade = Give(ghost, "ZFadeBehavior", {{"Fade on start", false}});
    AtStart().Do(fade, "FadeOut");
    // Asks for another fade in the middle of the running one. The request must be ignored:
    // otherwise the alpha would leave its even course and the start would be counted twice.
    When(fade, "Transitioning").Do(fade, "FadeToOpacity", 1.f);
    auto& starts = Count(fade, "TransitionStarted");
    auto& ends = Count(fade, "TransitionComplete");
    Play();
    // The fade takes half a second, so a step of 0.125 takes off a quarter. These numbers are
    // exact in binary, which allows EXPECT_EQ. The four steps after the first zero would reveal a
    // completion that is reported again.
    for (const float alpha : {0.75f, 0.5f, 0.25f, 0.f, 0.f, 0.f, 0.f, 0.f}) {
        Step(1, 0.125);
        EXPECT_EQ(Alpha(ghost), alpha);
    }
    EXPECT_EQ(starts.currValue(), 1);
    EXPECT_EQ(ends.currValue(), 1);
    Stop();
    EXPECT_EQ(Alpha(ghost), 1);
}

TEST_F(Animation, ATextFadesToItsOpacityWhenPlayStarts) {
    ZSceneObject& sign = Add("Sign");
    Give(sign, "ZLabelBehavior", {{"Color2", Color{0, 0, 1, 1}}});
    // The opacity is a percentage: 40 becomes an alpha of 0.4. It is applied to both ends of the
    // text's colour gradient, whose red, green and blue stay as they were.
    Give(sign, "ZFadeBehavior", {{"Transition", "Fade To Opacity"}, {"Fade To", 40.f}});
    Play(20);
    EXPECT_EQ(BehaviorOf<TextRenderer>(sign).TopColor(), (Color{0, 0, 0, 0.4f}));
    EXPECT_EQ(BehaviorOf<TextRenderer>(sign).BottomColor(), (Color{0, 0, 1, 0.4f}));
}

TEST_F(Animation, ALinkedGroupFadesAsOneWhenPlayStartsAsALonePictureDoes) {
    ObjectGroup& group = Scene().groupManager.GroupObjects({&AddPicture("Left", {-0.5f, 0}), &AddPicture("Right")});
    // The fade sits on the group's parent, which has to pass it on to the members' pictures.
    ZSceneObject& owner = *group.parent->GetComponent<ZSceneObject>();
    Give(owner, "ZFadeBehavior", {{"Transition", "Fade Out"}});
    Give(AddPicture("Lone", {2, 0}), "ZFadeBehavior", {{"Transition", "Fade Out"}});
    Play();
    for (const float alpha : {0.75f, 0.5f, 0.f}) {
        // Steps until the lone picture has come down to the sampled alpha, so the test does not
        // depend on the length of a frame. The limit of 30 frames keeps the loop finite if nothing
        // fades.
        for (int frame = 0; frame < 30 && Alpha(Find("Lone")) > alpha; ++frame)
            Step();
        for (const char* member : {"Left", "Right"})
            EXPECT_EQ(Alpha(Find(member)), Alpha(Find("Lone"))) << member;
    }
}

TEST_F(Animation, PooledClonesFadeAlsoAfterBeingRemovedInMidFade) {
    ZSceneObject& ghost = AddPicture("Ghost");
    Give(ghost, "ZFadeBehavior", {{"Speed", 1.f}});
    CloneOnKey(ghost);
    Play(40);
    // Every use must find the fade equally near its beginning. A clone that kept the progress from
    // before its removal would show a higher alpha the second time.
    ForEachUseOfAClone([](ZSceneObject& clone) { EXPECT_NEAR(Alpha(clone), 2 / 30.0, 1e-4); });
}

TEST_F(Animation, APictureScrollsOnlyWhileActiveInPlayAndSoDoItsClones) {
    ZSceneObject& belt = AddPicture("Belt");
    PictureOf(belt).SetSprite(RoundedSprite(1));
    ZBehavior& scroll = Give(belt, "ZScrollableTexture", {{"ScrollSpeed", 1.f}, {"ScrollDirection", 90.f}});
    // A reference, so that the later checks read the live offset and not a copy.
    const Vec2& offset = PictureOf(belt).GetMaterial().offset;
    CloneOnKey(belt);
    Step(10);
    EXPECT_EQ(offset, Vec2(0));
    Play();
    Step(10, 0.125);
    // Ten steps of 0.125 at speed 1 make 1.25, and the offset wraps at 1, which leaves 0.25 along
    // the negative y axis.
    EXPECT_THAT(offset, IsNear(0, -0.25, 1e-5));

    ForEachUseOfAClone([](ZSceneObject& clone) {
        PictureOf(clone).SetSprite(RoundedSprite(1));
        const Vec2 before = PictureOf(clone).GetMaterial().offset;
        Step(1, 0.125);
        EXPECT_THAT(PictureOf(clone).GetMaterial().offset - before, IsNear(0, -0.125, 1e-5));
    });
    Do(scroll, "StopScroll");
    Step();
    EXPECT_EQ(offset, Vec2(0));
}

TEST_F(Animation, EveryTransitionGoesBetweenTheObjectsPlaceAndOutOfSight) {
    ZSceneObject& cat = AddPicture("Cat", {1, 0.5f});
    cat.BaseBehavior().ObjectSizeChanged({1, 0.5f, 1});
    ZBehavior& transition = Give(cat, "ZTransitionBehavior");
    // The columns are the entrance, the exit, the place out of sight, and the scale and angle at
    // which the exit ends. A slide keeps the other coordinate: the cat at (1, 0.5) leaves to the
    // left for (-4.2, 0.5). Scaling and spinning stay in place and shrink to 0 instead.
    const std::tuple<const char*, const char*, Vec2, float, float> kinds[] = {
        {"In from left", "Out to left", {-4.2f, 0.5f}, 1, 0}, {"In from right", "Out to right", {4.2f, 0.5f}, 1, 0},
        {"In from top", "Out to top", {1, 2.3f}, 1, 0},       {"In from bottom", "Out to bottom", {1, -2.3f}, 1, 0},
        {"Scale in", "Scale out", {1, 0.5f}, 0, 0},           {"Spin in", "Spin out", {1, 0.5f}, 0, 180},
    };
    for (const auto& [entrance, exit, away, scale, angle] : kinds) {
        SCOPED_TRACE(entrance);
        Set(transition, "Transition", entrance);
        Play();
        // A second request before the first has begun must not take the start pose for the object's place.
        Do(transition, "RunTransition");
        // Between the request and the first frame of the transition the picture is hidden, or the
        // object would flash up at its final place before coming in.
        EXPECT_FALSE(PictureOf(cat).Enabled());
        Step(1, 0.02);
        EXPECT_TRUE(PictureOf(cat).Enabled());
        EXPECT_LT(glm::distance(PositionOf(cat), away), 0.5f);
        Step(20);
        EXPECT_THAT(PositionOf(cat), IsNear(1, 0.5, 1e-5));
        EXPECT_EQ(cat.GetNode().LocalScale(), Vec3(1));

        Set(transition, "Transition", exit);
        Do(transition, "RunTransition");
        Step(20);
        EXPECT_THAT(PositionOf(cat), IsNear(away.x, away.y, 0.02));
        EXPECT_NEAR(cat.GetNode().LocalScale().x, scale, 1e-3);
        EXPECT_NEAR(AngleOf(cat), angle, 1e-3);
        EXPECT_FALSE(PictureOf(cat).Enabled());
        Stop();
        // The next round depends on this: its check that the picture is hidden would prove nothing
        // if the picture were still off from this exit.
        EXPECT_TRUE(PictureOf(cat).Enabled());
    }
}

TEST_F(Animation, PooledClonesScaleInToTheSizeThatTheirSourceWasGiven) {
    ZSceneObject& cat = AddPicture("Cat");
    Give(cat, "ZTransitionBehavior", {{"Transition", "Scale in"}});
    // The size is set after the transition was given, so the clones must take their target from
    // the source as it is when cloned. A reused clone must neither start at its old full size nor
    // take a half-grown scale for its target.
    Set(cat, "Scale", Vec3(2, 2, 1));
    CloneOnKey(cat);
    Play(1);
    ForEachUseOfAClone([](ZSceneObject& clone) {
        EXPECT_LT(clone.GetNode().LocalScale().x, 1);
        Step(20);
        EXPECT_EQ(clone.GetNode().LocalScale().x, 2);
    });
}

TEST_F(Animation, TweensTakeTheirTimeAndAnglesGoTheLongWay) {
    ZSceneObject& cat = Add("Cat", {1, 0});
    Set(cat, "Rotation", 350.f);
    ZBehavior& move = Give(cat, "ZTweenPositionBehavior", {{"Position", Vec3(0, 2, 5)}, {"Speed", 2.f}});
    ZBehavior& grow = Give(cat, "ZTweenSizeBehavior", {{"Style", "SpeedUp"}, {"Speed", 2.f}});
    ZBehavior& turn = Give(cat, "ZTweenAngleBehavior", {{"Angle", 10.f}, {"Relative", false}, {"Speed", 2.f}});
    // The request is repeated every frame. It must not restart a running tween, or the cat would
    // never get halfway.
    Always().Do(move, "RunTransitionPosition");
    AtStart().Do(grow, "RunTransitionSize").Do(turn, "RunTransitionAngle");
    auto& ends = Count(turn, "TransitionCompleteAngle");
    Play(31);
    // Frame 31 is about halfway. Position is relative by default, so y is 0 + 2 / 2 = 1 and x
    // stays 1. SpeedUp gives 1 + 0.5 cubed = 1.125. The angle goes from 350 down to 10 and passes
    // 180, where the short way would cross 360. With some sixty frames in all, one frame is worth
    // about 5.7 degrees, which the tolerance of 6 admits.
    EXPECT_THAT(PositionOf(cat), IsNear(1, 1, 0.04));
    EXPECT_NEAR(cat.GetNode().LocalScale().x, 1.125, 0.02);
    EXPECT_NEAR(AngleOf(cat), 180, 6);
    EXPECT_TRUE(Ask(grow, "TransitioningSize"));
    Step(35);
    EXPECT_EQ(cat.GetNode().LocalScale().x, 2);
    // The z of 5 in the target must not move the object out of its plane.
    EXPECT_EQ(cat.GetNode().LocalPosition().z, 0);
    EXPECT_EQ(AngleOf(cat), 10);
    EXPECT_EQ(ends.currValue(), 1);

    Stop();
    Play(5);
    EXPECT_EQ(ends.currValue(), 0) << "Stopping is no completion";
}

TEST_F(Animation, ATweenGoesToItsTargetObjectAndNowhereWithoutOne) {
    ZSceneObject& cat = Add("Cat");
    ZSceneObject& bowl = Add("Bowl", {2, -1});
    ZBehavior& move = Give(cat, "ZTweenPositionBehavior", {{"Position", Vec3(1)}, {"SetPositionToObject", true}});
    Play();
    Do(move, "RunTransitionPosition");
    Step(20);
    // Without a target object the tween does not fall back on its Position of (1, 1, 1).
    EXPECT_THAT(PositionOf(cat), IsNear(0, 0, 0));
    Do(move, "SetTargetObject", bowl);
    Do(move, "RunTransitionPosition");
    Step(20);
    EXPECT_THAT(PositionOf(cat), IsNear(2, -1, 1e-5));
}

class Recorder : public Animation {
protected:
    static void PhysicsSteps(int count) { Step(count, 0.02); }

    // The order of these two members matters, because the recorder is given to the cat while the
    // members are initialised. In a path, points are separated by bars and measured in tenths of
    // the units used by Add: the cat at x = 3 stands at 30.
    ZSceneObject& cat = Add("Cat", {3, 0});
    ZBehavior& recorder = Give(cat, "ZRecorderBehavior", {{"Path", "0,0,0|10,0,0|10,10,0|"}});
};

TEST_F(Recorder, ReplaysItsPath) {
    // At speed 1 a segment takes 50 steps, so 125 steps are one lap of 100 and half a segment: x =
    // 5, or 35 when relative to the cat. At speed 1.5 a step covers 0.03 segments; Stop ends on
    // the last step within the path, 66 * 0.03 = 1.98, hence 9.8. Relative Continuous starts its
    // second lap where the first ended, at (40, 9.8), and 80 * 0.03 - 2 = 0.4 segments add 4.
    // Backwards with Stop, the cat does not move at all.
    const std::tuple<const char*, const char*, float, int, Vec2> runs[] = {
        {"Absolute", "Loop", 1, 25, {5, 0}},       {"Absolute", "Loop", 1, 75, {10, 5}},
        {"Absolute", "Loop", 1, 125, {5, 0}},      {"Absolute", "Loop", -1, 25, {10, 5}},
        {"Absolute", "Stop", 1.5, 200, {10, 9.8}}, {"Absolute", "Stop", -1, 25, {30, 0}},
        {"Relative", "Loop", 1, 125, {35, 0}},     {"Relative Continuous", "Loop", 1.5, 80, {44, 9.8}},
    };
    for (const auto& [start, end, speed, steps, expected] : runs) {
        Set(recorder, "StartPositionType", start);
        Set(recorder, "EndActionType", end);
        Set(recorder, "Speed", speed);
        Play();
        PhysicsSteps(steps);
        EXPECT_THAT(cat.GetNode().Position(), IsNear(expected.x, expected.y, 1e-3)) << start << " " << steps;
        Stop();
    }
}

TEST_F(Recorder, SurvivesAnyPathAtAnySpeed) {
    // These paths have segments of no length, missing, unreadable, infinite or undefined
    // coordinates, a single point without a bar, and two points whose distance, 6e38, overflows a
    // float. Dividing by such a length or adding it up would put NaN or infinity into the
    // position.
    for (const char* path : {"1,1,0|1,1,0|1,1,0|", "0,0,0|0,0,0|5,0,0|", "1,2|x,y,z||0,0,0|NaN,0,0|1e99,0,0|4,0,0|",
                             "0,0,0|1e-20,0,0|", "-3e38,0,0|3e38,0,0|", "7,7,0"}) {
        for (const float speed : {0.f, 1.f, 1e30f, -3e38f}) {
            Set(recorder, "Path", path);
            Set(recorder, "Speed", speed);
            Play(3);
            EXPECT_TRUE(IsFinite(cat.GetNode().Position())) << path << " at " << speed;
            Stop();
        }
    }
}

TEST_F(Recorder, KeepsARecordingThatIsSwitchedOffOrCutShortByRun) {
    for (const bool cutShort : {false, true}) {
        // A different height in each round, so that the second cannot pass on the path left by the
        // first.
        const float y = cutShort ? 1 : 2;
        Set(recorder, "RecordMovement", true);
        // The move to 0.005 is too small to be recorded, which is why two points are expected and
        // not three. The move to 1.5 is stored as 15.
        for (const float x : {0.f, 0.005f, 1.5f}) {
            MoveTo(cat, {x, y});
            PhysicsSteps(1);
        }
        if (cutShort) {
            Play(5);
            Stop();
        } else {
            Set(recorder, "RecordMovement", false);
        }
        // Recording is off by now, so further steps must add nothing to the path.
        PhysicsSteps(2);
        EXPECT_EQ(recorder.Get("Path"), Value(cutShort ? "0,10,0|15,10,0|" : "0,20,0|15,20,0|"));
        EXPECT_EQ(recorder.Get("RecordMovement"), Value(false));
    }
}

TEST_F(Recorder, EachOfTwoIsRemovedAloneAndBothPathsLoadUnderOneNameToo) {
    // The object is looked up by name in each call, so the same check serves before and after the
    // scene is loaded anew.
    const auto pathsOf = [](std::string_view object) {
        std::vector<std::string> paths;
        for (const ZBehavior* each : Find(object).GetBehaviorsByClassName("ZRecorderBehavior"))
            paths.push_back(each->Get("Path").ToText());
        return paths;
    };
    const Symbol second = Give(cat, "ZRecorderBehavior", {{"Path", "0,0,0|1,0,0|"}}).BehaviorName();
    EXPECT_NE(second, recorder.BehaviorName());

    // Games saved before the recorders had names of their own call both "Move Recorder".
    std::string saved = Save();
    const std::string oldName = "Move Recorder";
    // Continues behind the inserted name, so text that was just written is not searched again.
    for (std::size_t at = 0; (at = saved.find(second.Text(), at)) != std::string::npos; at += oldName.size())
        saved.replace(at, second.Text().size(), oldName);
    Reload();
    EXPECT_THAT(pathsOf("Cat"), testing::ElementsAre("0,0,0|10,0,0|10,10,0|", "0,0,0|1,0,0|"));
    Find("Cat").RemoveBehavior(second);
    EXPECT_THAT(pathsOf("Cat"), testing::ElementsAre("0,0,0|10,0,0|10,10,0|"));

    Load(saved);
    EXPECT_THAT(pathsOf("Cat"), testing::ElementsAre("0,0,0|10,0,0|10,10,0|", "0,0,0|1,0,0|"));
    // The name is asked for after loading, as the two equal names in the document have to become
    // distinct for a removal by name to hit the second recorder alone.
    Find("Cat").RemoveBehavior(Find("Cat").GetBehaviorsByClassName("ZRecorderBehavior").back()->BehaviorName());
    EXPECT_THAT(pathsOf("Cat"), testing::ElementsAre("0,0,0|10,0,0|10,10,0|"));
}

TEST_F(Recorder, EachOwnsALineThatPlayHidesUnlessAsked) {
    const auto lineLengths = [&] {
        // A line that is switched off counts as 0, which tells a hidden line from one that was
        // removed and has no entry.
        std::vector<std::size_t> lengths;
        for (const LineRenderer* line : cat.GetNode().GetComponentsInTree<LineRenderer>())
            lengths.push_back(line->Enabled() ? line->Points().size() : 0);
        return lengths;
    };
    Give(cat, "ZRecorderBehavior", {{"Path", "0,0,0|1,0,0|"}, {"ShowPathPlay", true}});
    Give(cat, "ZTransitionBehavior");
    EXPECT_THAT(lineLengths(), testing::ElementsAre(3, 2));
    Play(3);
    EXPECT_THAT(lineLengths(), testing::ElementsAre(0, 2));
    Stop();
    EXPECT_THAT(lineLengths(), testing::ElementsAre(3, 2));
    cat.RemoveBehavior("Move Recorder");
    EXPECT_THAT(lineLengths(), testing::ElementsAre(2));
}

} // namespace
} // namespace zavvo
