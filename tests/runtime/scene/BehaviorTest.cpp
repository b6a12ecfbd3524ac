/*
 * Checks how behaviours share what their class declares while keeping their own values, and how
 * they are added, removed, ticked, saved and copied. Each test builds a small scene through the
 * fixture, drives it by properties, methods or sentences, and reads the result from property
 * values, tick counters or the undo count. Refused requests are seen as an empty or null result,
 * and unknown methods also as logged errors, which the tests take out with TakeErrors. The tick
 * tests count frames exactly, so an added Step or Play changes the numbers that they expect.
 */
#include "SampleBehaviors.h"

namespace zavvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Behaviors : public sample::SceneTest {};

/// Counts up, and learns to forget only when told to, as a sound learns its actions from its name.
class Learner final : public ZBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{
        .className = "SampleLearner", .name = "Learner", .version = {1, 0, 0}, .attributes = AdditionalFunctionality};

    // Adds an action after setup, to this one instance. Other instances of the class, older or
    // newer, must not come to know it.
    void Learn() {
        AddAction("Forget", Plain("forget"), [](Learner& self) { self.SetProperty("Count", 0.f); });
    }

private:
    void BehaviorSetup() override {
        Identify();
        AddProperty("Count", NumberField("count", 0.f));
        // The step goes through self and captures nothing, because the instances share the action:
        // a captured instance would be changed whichever one was asked.
        AddAction("CountUp", NumberField("up"),
                  [](Learner& self, float step) { self.SetProperty("Count", self.Get("Count").ToFloat() + step); });
    }
};

TEST_F(Behaviors, ShareTheirClassesActionsButEachActsOnItself) {
    auto& first = Add("Cat").GetNode().AddComponent<Learner>();
    auto& second = Add("Dog").GetNode().AddComponent<Learner>();
    first.InvokeMethod("CountUp", 2.f);
    second.InvokeMethod("CountUp", 5.f);
    EXPECT_EQ(first.Get("Count"), Value(2.f));
    EXPECT_EQ(second.Get("Count"), Value(5.f));

    // From here on only the second instance knows Forget, and calling it puts that count back from
    // 5 to 0.
    second.Learn();
    second.InvokeMethod("Forget");
    EXPECT_EQ(first.InvokeMethod("Forget"), std::nullopt);
    // Created after Learn, so it shows that the late action did not slip into what new instances
    // get from the class.
    auto& third = Add("Owl").GetNode().AddComponent<Learner>();
    EXPECT_EQ(third.InvokeMethod("Forget"), std::nullopt);
    third.InvokeMethod("CountUp", 1.f);
    second.InvokeMethod("CountUp", 3.f);
    EXPECT_EQ(first.Get("Count"), Value(2.f));
    // The count went 5, then 0 by Forget, then 3. The first one stays at 2 throughout.
    EXPECT_EQ(second.Get("Count"), Value(3.f));
    EXPECT_EQ(third.Get("Count"), Value(1.f));
    // Once by each behaviour that was asked for what it does not know.
    EXPECT_THAT(TakeErrors(), AllOf(testing::SizeIs(2), testing::Each(testing::HasSubstr("Only ZArduinoBehavior"))));
}

TEST_F(Behaviors, OnlyDiscreteChangesRecordUndoSteps) {
    ZBehavior& tally = Give(Add("Cat"), "SampleTally");
    // Gives the history a current state to compare with, so that the count taken next is a steady
    // base.
    Snapshot();
    const std::size_t steps = UndoSteps();
    tally.SetProperty("Count", 4.f);
    // The toggle starts as false, so this changes nothing. The unknown name and the NAN below are
    // ignored too, which is why Count is still 4 afterwards.
    tally.SetProperty("On", false);
    tally.SetProperty("Unknown", true);
    tally.SetProperty("Count", NAN);
    EXPECT_EQ(UndoSteps(), steps);
    EXPECT_EQ(tally.Get("Count"), Value(4.f));
    // A real flip of a toggle is a discrete change and records one step, whereas the number set to
    // 4 above recorded none.
    tally.SetProperty("On", true);
    EXPECT_EQ(UndoSteps(), steps + 1);
}

TEST_F(Behaviors, ArgumentsAreConvertedLinkedOrSkipped) {
    ZBehavior& tally = Give(Add("Cat"), "SampleTally");
    ZGlobalNumberBehavior& seven = AddNumber("Seven", 7);
    Play();
    // The order matters: a vector cannot become a number, so that call is skipped and the count
    // keeps the 7 that the linked variable gave just before. An empty value does count, as 0.
    const std::pair<Value, float> cases[] = {{"2.5", 2.5f}, {3, 3}, {true, 1}, {&seven, 7}, {Vec3(1), 7}, {{}, 0}};
    for (const auto& [argument, expected] : cases) {
        EXPECT_EQ(tally.InvokeMethod("SetCount", argument), std::nullopt);
        EXPECT_EQ(tally.InvokeMethod("HasCount", expected), true) << argument;
    }
    EXPECT_EQ(tally.InvokeMethod("Destroy"), std::nullopt);
    // Exactly one error, from the unknown Destroy. The skipped vector argument logs nothing.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Only ZArduinoBehavior")));
}

TEST_F(Behaviors, AddingAndRemovingFollowTheObjectsClass) {
    ZSceneObject& first = AddMember("Coin");
    ZSceneObject& second = AddMember("Coin");
    ZSceneObject& outsider = Add("Cat");
    // Given to one member of the class, yet the second member gets a Tally of its own with the
    // count 0, while the object outside the class gets none.
    ZBehavior& tally = Give(first, "SampleTally");
    EXPECT_THAT(Counts(second), ElementsAre(0));
    EXPECT_THAT(Counts(outsider), IsEmpty());
    // Neither the base behaviour nor an unknown class name can be added; the caller gets null and
    // has to check for it.
    EXPECT_EQ(first.AddBehavior("ZBaseBehavior"), nullptr);
    EXPECT_EQ(first.AddBehavior("NoSuchBehavior"), nullptr);

    const auto sentence = Always().Do(tally, "SetCount", 1.f).sentence;
    // Removal goes by the behaviour's name, Tally, not by its class name, SampleTally. It takes
    // the other member's Tally as well, and phrases that used the removed one turn invalid.
    first.RemoveBehavior("Tally");
    EXPECT_THAT(Counts(first), IsEmpty());
    EXPECT_THAT(Counts(second), IsEmpty());
    EXPECT_FALSE(sentence->actions[0]->IsValid());
}

TEST_F(Behaviors, ThoseAddedDuringPlayWaitForTheNextRun) {
    ZSceneObject& cat = Add("Cat");
    Play();
    // The reference is usable at once, but the object does not list the behaviour, nor does it
    // tick, until the game is started again.
    auto& tally = Give<sample::Tally>(cat, "SampleTally");
    Step(2);
    EXPECT_EQ(cat.GetBehaviorByName("Tally"), nullptr);
    Stop();
    Play(3);
    EXPECT_EQ(cat.GetBehaviorByName("Tally"), &tally);
    // Three ticks from the second run alone; the two frames stepped in the first run added none.
    EXPECT_EQ(tally.ticks, 3);
}

/// Counts the ticks after the sentences.
class LateCount final : public ZBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "SampleLateCount",
                                                     .name = "LateCount",
                                                     .version = {1, 0, 0},
                                                     .attributes = AdditionalFunctionality};

    void EventManagerLateTick() override { ++lateTicks; }
    int lateTicks = 0;

private:
    void BehaviorSetup() override { Identify(); }
};

// An object has its tick after the sentences in each frame in which it is in the scene's list by then: a clone that
// the sentences take from the pool has its first one in that frame, and one that they put back has none.
TEST_F(Behaviors, TickAfterTheSentencesWhenInTheListByThen) {
    // Give looks a behaviour up by its class name, and the fixture registers only its own samples,
    // so this one must be registered before the first Give.
    ComponentHelper::Register<LateCount>();
    ZSceneObject& cat = Add("Cat");
    ZSceneObject& gun = Add("Gun");
    ZSceneObject& shot = Add("Shot");
    auto& still = Give<LateCount>(cat, "SampleLateCount");
    Give(shot, "SampleLateCount");
    When(System(), "KeyDown", KeyCode::Space).Do(gun, "CloneObject", shot);
    // Written for the source, but it works for its clones too: hiding a clone sends it back to the
    // pool.
    When(shot, "IsHidden", true).Do(shot, "RemoveClone");
    const auto lateTicksOf = [](const ZObject& object) {
        return dynamic_cast<const LateCount&>(*object.GetBehaviorByName("LateCount")).lateTicks;
    };
    Play(2);
    EXPECT_EQ(still.lateTicks, 2);

    Press(KeyCode::Space);
    ASSERT_EQ(Clones().size(), 1u);
    // The reference is still read after the clone has gone back, which works because the pool
    // keeps the object instead of destroying it.
    ZSceneObject& clone = *Clones().front();
    EXPECT_EQ(lateTicksOf(clone), 1);
    Step(2);
    EXPECT_EQ(lateTicksOf(clone), 3);

    // The clone is put back by the sentences of the next frame, before the late ticks, so its
    // counter stays at 3.
    Set(clone, "Hidden", true);
    Step();
    EXPECT_TRUE(Clones().empty());
    EXPECT_EQ(lateTicksOf(clone), 3);
    Step();
    EXPECT_EQ(lateTicksOf(clone), 3);
    // One for each frame of the test: 2 from Play, 1 from Press, then 2, 1 and 1 from the steps.
    EXPECT_EQ(still.lateTicks, 7);
}

/// Overrides a tick for the classes that derive from it.
class LateTicker : public ZBehavior {
public:
    // The body may be empty: what counts is that the class overrides the hook, not what the
    // override does.
    void EventManagerLateTick() override {}
};
class InheritedLateTicker final : public LateTicker {
private:
    void EventManagerTick() override {}
};

// A frame calls the ticks of only those behaviours whose classes override them: privately, or in a base class, too.
TEST_F(Behaviors, HaveTheTickHooksThatTheirClassesOverride) {
    constexpr unsigned Both = ZBehavior::TickBeforeSentences | ZBehavior::TickAfterSentences;
    // Asked of the type, without an instance. One hook comes from the base class and the other
    // from a private override.
    EXPECT_EQ(ZBehavior::TickHooksOf<InheritedLateTicker>(), Both);
    ZSceneObject& cat = Add("Cat");
    EXPECT_EQ(cat.BaseBehavior().TickHooks(), ZBehavior::TickBeforeSentences);
    EXPECT_EQ(System().TickHooks(), Both);
    EXPECT_EQ(CameraBehavior().TickHooks(), 0u);
    EXPECT_EQ(Give(cat, "SamplePicture").TickHooks(), 0u);
    EXPECT_EQ(Give(cat, "SampleTally").TickHooks(), ZBehavior::TickBeforeSentences);
    // The object shows the hooks of its behaviours together: the base behaviour and Tally tick
    // before the sentences, and Picture adds nothing.
    EXPECT_EQ(cat.TickHooks(), ZBehavior::TickBeforeSentences);
}

TEST_F(Behaviors, TwoOfOneNameStayTwoThroughLoadUndoCopyAndClone) {
    // Runs once without an object class and once with one, since class members share their
    // behaviours and could merge or double two of the same name.
    for (const Symbol objectClass : {Symbol(), Symbol("Pets")}) {
        OpenScene(Mode::Editor);
        ZSceneObject& cat = Add("Cat");
        // The different counts tell the two apart, so a lost, doubled or swapped one shows in
        // every check below.
        Give(cat, "SampleTally", {{"Count", 1.f}});
        Give(cat, "SampleTally", {{"Count", 2.f}});
        cat.SetClass(objectClass);
        Reload();
        EXPECT_THAT(Counts(Find("Cat")), ElementsAre(1, 2));
        EXPECT_EQ(BehaviorOf<sample::Tally>(Find("Cat")).loads, 1);

        EXPECT_THAT(Counts(Duplicate(Find("Cat"))), ElementsAre(1, 2));
        // Records the copy as a step, so that Undo takes back just the copy and rebuilds the scene
        // with the cat alone.
        Snapshot();
        Undo();
        EXPECT_THAT(Names(), ElementsAre("Cat"));

        AtStart().Do(Find("Cat"), "CloneObject", Find("Cat"));
        Play(1);
        EXPECT_THAT(Counts(*Clones().at(0)), ElementsAre(1, 2));
        EXPECT_THAT(Counts(Find("Cat")), ElementsAre(1, 2));
    }
}

TEST_F(Behaviors, ADocumentCannotPutThemWhereTheyDoNotBelong) {
    Add("Cat");
    Json game = SavedGame();
    Json& scene = game["Scenes"][0];
    // Two kinds that belong elsewhere, a second base behaviour, and a name that no class has.
    // After loading, the cat is left with a single behaviour.
    for (const char* className : {"ZSystemBehavior", "ZGlobalNumberBehavior", "ZBaseBehavior", "Nonsense"})
        scene["Scene Objects"][0]["Object Behaviors"].push_back({{"Behavior Class Name", className}});
    // The other way round: an ordinary behaviour written into a system object.
    scene["System Objects"][1]["Object Behaviors"].push_back({{"Behavior Class Name", "SampleTally"}});
    Load(game.dump());
    EXPECT_THAT(Find("Cat").Behaviors(), testing::SizeIs(1));
    EXPECT_THAT(System().ThisObject()->Behaviors(), ElementsAre(&System()));
}

} // namespace
} // namespace zavvo
