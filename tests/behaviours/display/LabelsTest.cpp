/*
 * Checks the behaviours that show text or a value: counters, score bars, timers, scores and
 * labels. Labels holds helpers that read the shown text and the collider's size, and Counter adds
 * lookups by object and counter name that still work after a reload. Tests change a behaviour
 * through its properties or actions, then compare the stored value with what is displayed. Several
 * cross from editing to play and back, since labels appear, run or are restored at those borders.
 */
#include "behaviours/Behaviors.h"
#include "behaviours/display/labels/ProgressBar.h"
#include "engine/text/TextRenderer.h"
#include "support/GameTest.h"

namespace zavvo {
namespace {

class Labels : public EditorGameTest {
protected:
    Labels() { RegisterBehaviors(); }

    static TextRenderer* TextOf(const Component& owner) { return owner.GetNode().GetComponentInTree<TextRenderer>(); }
    // An object without a text gives "(none)", which differs from the empty string of a text that
    // shows nothing.
    static std::string Shown(const Component& owner) { return TextOf(owner) ? TextOf(owner)->GetText() : "(none)"; }
    static Vec2 ColliderSize(ZBehavior& label) {
        // The collider's size has three parts, and z is dropped on the way to Vec2.
        return label.ThisSceneObject()->BaseBehavior().Get("Collider Size").ToVec3();
    }
};

class Counter : public Labels {
protected:
    static ZBehavior& AddCounter(ZObject& object, const char* name, float value = 0) {
        return Give(object, "ZCounterBehavior", {{"Name", name}, {"Value", value}});
    }
    static float ValueOf(std::string_view object, Symbol counter) {
        // Finds the counter by its current name, so it also tells whether a renamed counter kept
        // its value.
        return Handle<ZBehavior>(Find(object).GetBehaviorByName(counter))->Get("Value").ToFloat();
    }
    static std::vector<std::string> NamesOn(std::string_view object) {
        std::vector<std::string> names;
        for (const ZBehavior* counter : Find(object).GetBehaviorsByClassName("ZCounterBehavior"))
            names.push_back(counter->BehaviorName().Text());
        return names;
    }
};

TEST_F(Counter, FloatsUprightAndUnscaledOverATurnedAndScaledObject) {
    ZSceneObject& cat = Add("Cat");
    Set(cat, "Scale", Vec3(2, 4, 1));
    ZBehavior& counter = Give(cat, "ZCounterBehavior", {{"Value", 1.f}, {"Display Value", true}});
    // The label does not exist while editing, even with Display Value on; it comes with Play and
    // goes with Stop.
    EXPECT_EQ(Shown(cat), "(none)");
    AtStart().Do(counter, "Divide", 3.f);
    Always().Do(cat, "RotateCounterClockwise", 30.f);
    Play(3);

    EXPECT_EQ(Shown(cat), "Counter1:0.3333333");
    const Affine& pose = TextOf(cat)->GetNode().LocalToWorld();
    // The cat is stretched to 2 by 4 and turned by 30 degrees per frame, yet the label's axes stay
    // upright and equally long. A label that merely followed its parent would be skewed.
    EXPECT_THAT(pose.xAxis, IsNear(10, 0, 1e-3));
    EXPECT_THAT(pose.yAxis, IsNear(0, 10, 1e-3));
    EXPECT_THAT(PositionOf(*TextOf(cat)), IsNear(-1.6, 0, 1e-3));
    Stop();
    EXPECT_EQ(Shown(cat), "(none)");
}

TEST_F(Counter, SetDisplayHidesTheLabelAtOnceAndShowsTheCurrentValueAtOnce) {
    ZSceneObject& cat = Add("Cat");
    ZBehavior& counter = Give(cat, "ZCounterBehavior", {{"Value", 5.f}, {"Display Value", true}});
    When(System(), "KeyDown", KeyCode::H).Do(counter, "SetDisplay", false);
    When(System(), "KeyDown", KeyCode::S).Do(counter, "SetDisplay", true);
    When(System(), "KeyDown", KeyCode::A).Do(counter, "Add", 2.f);
    // Unlike Shown, this also treats a label on an inactive node as not shown, so it does not
    // matter whether hiding removes the label or switches it off.
    const auto shownNow = [&] {
        const TextRenderer* label = TextOf(cat);
        return label && label->GetNode().IsActive() ? label->GetText() : "(none)";
    };
    Play(2);
    EXPECT_EQ(shownNow(), "Counter1:5");
    Tap(KeyCode::H);
    EXPECT_EQ(shownNow(), "(none)");
    // The counter goes on counting while hidden, from 5 to 7. Showing it again must display 7
    // within the same tap and not the text from before.
    Tap(KeyCode::A);
    EXPECT_EQ(shownNow(), "(none)");
    Tap(KeyCode::S);
    EXPECT_EQ(shownNow(), "Counter1:7");
    Tap(KeyCode::A);
    EXPECT_EQ(shownNow(), "Counter1:9");
}

TEST_F(Counter, CalculatesAndCompares) {
    ZBehavior& counter = Give(Add("Cat"), "ZCounterBehavior");
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Dividing by 0 and a product
    // too large for a float leave the value alone. Text is read as a number up to its closing bar,
    // so "12.5|" - 2 is 10.5, and text without a number counts as 0.
    const std::tuple<Value, std::string, float, float> sums[] = {
        {2.5f, "ToInteger", 0, 2}, {3.5f, "ToInteger", 0, 4},       {-2.5f, "ToInteger", 0, -2},
        {7.f, "Divide", 0, 7},     {"12.5|", "Subtract", 2, 10.5},  {"many", "Add", 1, 1},
        {3.f, "Multiply", -2, -6}, {1e30f, "Multiply", 1e30, 1e30},
    };
    for (const auto& [before, action, argument, after] : sums) {
        Set(counter, "Value", before);
        Do(counter, action, argument);
        EXPECT_EQ(counter.Get("Value"), Value(after)) << before << " " << action;
    }

    Set(counter, "Value", 2.f);
    // One letter for each of the arguments 1, 2 and 3, with the counter at 2. GreaterThan gives
    // "ynn" because 2 is greater than 1 alone.
    const std::pair<std::string, std::string> answersFor123[] = {
        {"LessThan", "nny"},   {"GreaterThan", "ynn"},       {"EqualTo", "nyn"},
        {"NotEqualTo", "yny"}, {"LargerOrEqualThan", "yyn"}, {"SmallerOrEqualThan", "nyy"},
    };
    for (const auto& [condition, expected] : answersFor123) {
        std::string answers;
        for (const float x : {1.f, 2.f, 3.f})
            answers += Ask(counter, condition, x) ? 'y' : 'n';
        EXPECT_EQ(answers, expected) << condition;
    }
}

TEST_F(Counter, RenamingRewritesItsSentencesWhichWorkAfterAReload) {
    ZSceneObject& cat = Add("Cat");
    ZBehavior& first = Give(cat, "ZCounterBehavior");
    ZBehavior& second = Give(cat, "ZCounterBehavior");
    // Three different amounts, so that a sentence which reaches the wrong counter after the
    // renaming shows in the values.
    AtStart().Do(first, "Add", 1.f).Do(second, "Add", 2.f).Do(Give(Add("Dog"), "ZCounterBehavior"), "Add", 3.f);
    // The first counter gets the number, which naming them again in order would give to the second.
    Set(second, "Name", "Lives");
    Set(first, "Name", "Lives");

    // The second round repeats the checks on the reloaded game, which must keep the names as saved
    // and not hand them out again.
    for (int round = 0; round < 2; ++round) {
        Play(1);
        EXPECT_THAT(NamesOn("Cat"), testing::ElementsAre("Lives2", "Lives"));
        EXPECT_EQ(ValueOf("Cat", "Lives2"), 1);
        EXPECT_EQ(ValueOf("Cat", "Lives"), 2);
        EXPECT_EQ(ValueOf("Dog", "Counter1"), 3);
        Stop();
        Reload();
    }
}

TEST_F(Counter, TakesTheFirstFreeName) {
    ZSceneObject& cat = Add("Cat");
    AddCounter(cat, "Score");
    // The counter's own name is taken too while a new one is sought: Score and Score2 are both in
    // use, so it becomes Score3.
    Set(AddCounter(cat, "Score2"), "Name", "Score");
    Give(cat, "ZCounterBehavior");
    EXPECT_THAT(NamesOn("Cat"), testing::ElementsAre("Score", "Score3", "Counter1"));
}

TEST_F(Counter, IsRenamedAcrossItsClassButNotByLoadingOrJoining) {
    ZSceneObject& cat = Add("Cat");
    cat.SetClass("Pets");
    Add("Dog").SetClass("Pets");
    ZBehavior& renamed = Give(cat, "ZCounterBehavior");
    Give(cat, "ZCounterBehavior");
    Set(renamed, "Name", "Lives");
    // Renaming the first counter set the name Counter1 free, so this third one gets it, although
    // it comes after Counter2.
    Give(cat, "ZCounterBehavior");
    // Joins a class that already has three counters and must receive them with their names and in
    // their order.
    Add("Fish").SetClass("Pets");
    Reload();
    for (const char* pet : {"Cat", "Dog", "Fish"})
        EXPECT_THAT(NamesOn(pet), testing::ElementsAre("Lives", "Counter2", "Counter1")) << pet;
}

TEST_F(Counter, AReferenceFindsTheCounterOfADuplicateAfterLoadAndUndo) {
    ZSceneObject& cat = Add("Cat");
    AddCounter(cat, "Lives", 9);
    // The copy's counter is also called Lives. The value 4 against the original's 9 shows which of
    // the two a reference by name has found.
    ZSceneObject& copy = *Scene().Duplication().DuplicateObject(cat, {});
    ZBehavior& lives = *copy.GetBehaviorByName("Lives");
    Set(lives, "Value", 4.f);
    AtStart().Do(AddCounter(Add("Board"), "Seen"), "SetValue", lives);
    const auto seen = [] {
        Play(1);
        const float value = ValueOf("Board", "Seen");
        Stop();
        return value;
    };

    Reload();
    EXPECT_EQ(seen(), 4);
    Add("Mistake");
    // The undo takes back the added object by restoring an earlier state of the scene, after which
    // the reference must again lead to the copy's counter.
    Snapshot();
    Undo();
    EXPECT_EQ(seen(), 4);
    // Those of the cat, its copy and the board. Counters left over from before the reload or the
    // undo would raise the number.
    EXPECT_EQ(Scene().CounterList.size(), 3u);
}

TEST_F(Labels, TheBarKeepsItsValueInRangeAndStopRestoresIt) {
    ZBehavior& bar = Give(Add("Health"), "ZScoreBarBehavior");
    const ImageWidget& fill = *bar.GetNode().GetComponentInTree<ProgressBar>()->Fill;
    Play();
    Do(bar, "SetValue", 12.f);
    EXPECT_EQ(bar.Get("Value"), Value(10.f));
    EXPECT_EQ(fill.Fill(), 1);
    Stop();
    EXPECT_EQ(bar.Get("Value"), Value(5.f));
    EXPECT_EQ(fill.Fill(), 0.5f);

    // The rows build on each other, as the value carries over. The share is value / max and does
    // not subtract the minimum: 5 of 10 is 0.5 even when the minimum is 5. Lowering the maximum to
    // 4 pulls the value down to 4. A maximum of 0 gives a share of 0 and no division by zero, and
    // where the limits cross, the minimum wins.
    const std::tuple<Value, Value, float, float> limits[] = {
        {5.f, 10.f, 5, 0.5f}, {0.f, "4|", 4, 1}, {-1.f, 0.f, 0, 0}, {0.f, "lots", 0, 0}, {10.f, 0.f, 10, 0}};
    for (const auto& [min, max, value, share] : limits) {
        Set(bar, "Min Value", min);
        Set(bar, "Max Value", max);
        EXPECT_EQ(bar.Get("Value"), Value(value)) << min << " to " << max;
        EXPECT_EQ(fill.Fill(), share) << min << " to " << max;
    }
}

TEST_F(Labels, TheColliderOfAStretchedBarsCopyFitsTheBar) {
    ZSceneObject& health = Add("Health");
    Give(health, "ZScoreBarBehavior");
    Set(health, "Scale", Vec3(3, 2, 1));
    ZSceneObject& copy = *Scene().Duplication().DuplicateObject(health, {});
    // The collider is measured before scaling, so the object's stretch must not be worked into the
    // copy's size a second time.
    EXPECT_THAT(ColliderSize(copy.BaseBehavior()), IsNear(1, 0.1, 1e-6));
}

TEST_F(Labels, TheTimerRunsOnlyDuringPlayAndWhileActive) {
    ZBehavior& timer = Give(Add("Clock"), "ZTimerLabelBehavior");
    Step(2);
    EXPECT_EQ(Shown(timer), "00s:000ms");
    Play();
    // 524 * 0.125 = 65.5 seconds. From a minute on, the text drops its units.
    Step(524, 0.125);
    EXPECT_EQ(Shown(timer), "65:500");
    EXPECT_TRUE(Ask(timer, "EqualTo", 65.5f));

    Do(timer, "SetTimer", 0.f);
    // Takes 1 from 0; times 1.625 that is -1.625, and the step of 0.125 leaves -1.5. Both parts of
    // the text then carry the sign.
    Do(timer, "Decrease");
    Do(timer, "Multiply", 1.625f);
    Step(1, 0.125);
    EXPECT_EQ(Shown(timer), "-01:-500");
    Do(timer, "ToggleTimer");
    // With the timer switched off, the reset changes the time but not the text. The following Add
    // proves it: 0 + 5.25 is shown, where -1.5 + 5.25 would give 3.75.
    Do(timer, "ResetTimer");
    Step(2);
    EXPECT_EQ(Shown(timer), "-01:-500");
    Do(timer, "Add", 5.25f);
    EXPECT_EQ(Shown(timer), "05s:250ms");
    Stop();
    EXPECT_EQ(Shown(timer), "00s:000ms");
}

TEST_F(Labels, AScoreShowsItsValueInItsColoursAtItsDepth) {
    ZSceneObject& object = Add("Score");
    ZBehavior& score = Give(object, "ZScoreLabelBehavior", {{"Color", Color{1, 0, 0, 0}}, {"Opacity", 50.f}});
    const Vec2 oneDigit = ColliderSize(score);
    Set(score, "Value", "12|");
    Do(score, "Add", 0.5f);
    EXPECT_EQ(Shown(score), "12.5");
    EXPECT_GT(ColliderSize(score).x, 2 * oneDigit.x);
    Do(score, "SetFontSize", 14.f);
    EXPECT_NEAR(ColliderSize(score).y, 2 * oneDigit.y, 1e-4);
    // Opacity sets the alpha of both colours, so the 0 in the given colour does not count.
    EXPECT_EQ(TextOf(score)->TopColor(), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(TextOf(score)->BottomColor(), (Color{0, 0, 0, 0.5f}));

    // Depth stops at 100 and rounds halves to even, so 51.5 gives 52 and 50.5 gives 50. The last
    // row matters below: the Background layer lies at -1000, and the depth of 50 is added to it.
    for (const auto& [depth, order] : {std::pair<Value, int>{150.f, 100}, {"30|", 30}, {51.5f, 52}, {50.5f, 50}}) {
        Set(score, "Depth Index", depth);
        EXPECT_EQ(TextOf(score)->SortingOrder(), order) << depth;
    }
    Set(object, "Layer", "Background");
    EXPECT_EQ(TextOf(score)->SortingOrder(), -950);
}

TEST_F(Labels, ATextWrapsInItsBoxAndAnEmptyOneShowsOnlyWhileEditing) {
    ZBehavior& label = Give(Add("Sign"), "ZLabelBehavior", {{"Text", "Hello"}});
    const Vec2 oneLine = ColliderSize(label);
    // The width is that of the box and not of the text. SetMaxWidth takes hundredths, so 25 makes
    // it 0.25, where the two words need two lines.
    EXPECT_EQ(oneLine.x, 1);
    Do(label, "AppendText", " World|");
    EXPECT_EQ(Shown(label), "Hello World");
    EXPECT_TRUE(Ask(label, "TextEqualTo", "Hello World|"));
    Do(label, "SetMaxWidth", 25.f);
    EXPECT_THAT(ColliderSize(label), IsNear(0.25, 2 * oneLine.y, 1e-3));
    Do(label, "SetMultipleLines", false);
    EXPECT_EQ(ColliderSize(label).y, oneLine.y);

    Set(label, "Text", "|");
    EXPECT_EQ(Shown(label), "no text");
    Play();
    EXPECT_EQ(Shown(label), "");
    EXPECT_EQ(ColliderSize(label).x, 0.15f);
    Stop();
    EXPECT_EQ(Shown(label), "no text");
}

} // namespace
} // namespace zavvo
