/*
 * Covers the user variables: arithmetic, comparison, random values, naming, retyping and loading.
 * AddVariable creates one through the manager and applies its settings, after which tests act on
 * it with Do, question it with Ask or read RawValue. A run starts from DefaultValue, so tests of
 * arithmetic set that before Play. Tests that load a document fetch the variables from the manager
 * again instead of using references from before the load.
 */
#include "runtime/globals/ZGlobalCoordBehavior.h"
#include "support/GameTest.h"

#include <set>

namespace zavvo {
namespace {

using enum GlobalParamType;

class Variables : public GameTest {
protected:
    static ZGlobalParametersManager& Manager() { return ZGlobalParametersManager::I(); }

    static GlobalBehavior& AddVariable(GlobalParamType type, std::initializer_list<Setting> properties = {}) {
        // The count of existing variables makes the name unique as long as none is removed in
        // between. That matters because the manager returns null for a taken name, and the result
        // is dereferenced without a check.
        const std::string name = "Variable " + std::to_string(Manager().GlobalUserParameters().size());
        GlobalBehavior& variable = *Manager().AddUserParam(name, type);
        // Settings are applied one by one in the order given.
        for (const auto& [property, value] : properties)
            Set(variable, property, value);
        return variable;
    }

    static std::set<float> Draws(GlobalBehavior& variable) {
        Set(variable, "IsRandom", true);
        // With this setting each read of the value below makes a new draw.
        Set(variable, "RandomGenerationAtEventUse", "True");
        std::set<float> drawn;
        // With five equally likely values, the chance that 200 draws miss one of them is below one
        // in 10^18, so tests may compare the whole set.
        for (int i = 0; i < 200; ++i)
            drawn.insert(variable.RawValue().ToFloat());
        return drawn;
    }
};

TEST_F(Variables, EachKindDoesArithmeticInItsOwnWay) {
    struct Row {
        GlobalParamType type;
        bool whole;
        Value start;
        Symbol action;
        Value argument;
        Value result;
    };
    // ToInteger rounds halves to the even number: 2.5 gives 2 and 3.5 gives 4. Dividing by zero,
    // or a product beyond the float range such as 3e38 * 9, leaves the value as it was. Text that
    // is no number counts as 0, so "many" minus 2 is -2. Whole numbers cut towards zero, also
    // before the calculation: 2.9 becomes 2, and times 10 gives 20. Angles stay above 0 and up to
    // 360, so 50 - 100 gives 310 and 0 becomes 360.
    const Row rows[] = {
        {Number, false, "12", "Increase", {}, 13.f},
        {Number, false, 2.5f, "ToInteger", {}, 2.f},
        {Number, false, 3.5f, "ToInteger", {}, 4.f},
        {Number, false, 7.f, "Divide", 0.f, 7.f},
        {Number, false, 3e38f, "Multiply", 9, 3e38f},
        {Number, false, "many", "Subtract", 2, -2.f},
        {Number, true, 7.f, "Divide", 2.f, 3},
        {Number, true, 0.f, "SetValue", -3.7f, -3},
        {Number, true, 2.9f, "Multiply", 10, 20},
        {GlobalParamType::Time, false, -2.5f, "ToInteger", {}, -2.f},
        {GlobalParamType::Time, false, 1.f, "Decrease", {}, 0.f},
        {Angle, false, 50.f, "Add", -100.f, 310.f},
        {Angle, false, 50.f, "SetValue", 0.f, 360.f},
        {Angle, false, 50.f, "SetValue", 450, 90.f},
        {Coord, false, Vec3(1), "SetValue", Vec3(2), Vec3(2)},
    };
    for (const Row& row : rows) {
        GlobalBehavior& variable = AddVariable(row.type, {{"DefaultValue", row.start}});
        variable.SetProperty("IsInteger", row.whole);
        Play();
        Do(variable, row.action, row.argument);
        EXPECT_EQ(variable.RawValue(), row.result) << row.start << " " << row.action;
        EXPECT_TRUE(Ask(variable, "Equal", row.result));
        Stop();
    }
}

TEST_F(Variables, CompareNumbersPlacesAndTexts) {
    GlobalBehavior& five = AddVariable(Number, {{"CurrentValue", 5.f}});
    // The answers belong to the arguments 4, 5 and 6, asked of a variable that holds 5.
    struct Row {
        Symbol condition;
        std::array<bool, 3> answers;
    };
    const Row with456[] = {
        {"LargerThan", {true, false, false}},       {"SmallerThan", {false, false, true}},
        {"LargerOrEqualThan", {true, true, false}}, {"SmallerOrEqualThan", {false, true, true}},
        {"NotEqual", {true, false, true}},
    };
    for (const auto& [condition, answers] : with456)
        EXPECT_EQ((std::array{Ask(five, condition, 4), Ask(five, condition, 5), Ask(five, condition, 6)}), answers);

    GlobalBehavior& place = AddVariable(Coord);
    // Places are compared with a tolerance that lies between 1e-6 and 1e-3.
    EXPECT_TRUE(Ask(place, "Equal", Vec3(0, 1e-6f, 0)));
    EXPECT_FALSE(Ask(place, "Equal", Vec3(0, 1e-3f, 0)));

    GlobalBehavior& word = AddVariable(Text);
    // A number turns into its shortest text, "5", without decimals. Texts are compared with regard
    // to case.
    Do(word, "SetValue", five);
    EXPECT_TRUE(Ask(word, "Equal", "5"));
    Do(word, "SetValue", "cat");
    EXPECT_FALSE(Ask(word, "Equal", "CAT"));
}

TEST_F(Variables, RandomValuesStayWithinTheirLimits) {
    const auto whole = [](float min, float max) {
        return Draws(AddVariable(Number, {{"IsInteger", true}, {"RandomMinValue", min}, {"RandomMaxValue", max}}));
    };
    EXPECT_EQ(whole(-5, -1), (std::set<float>{-5, -4, -3, -2, -1}));
    // Limits in the wrong order are exchanged, and both ends can be drawn.
    EXPECT_EQ(whole(1, -1), (std::set<float>{-1, 0, 1}));
    // With fractional limits only the whole numbers between them may appear, so 0.5 to 2.5 gives 1
    // and 2.
    EXPECT_EQ(whole(0.5f, 2.5f), (std::set<float>{1, 2}));
    EXPECT_EQ(Draws(AddVariable(Angle, {{"RandomUsing4Directions", true}})), (std::set<float>{90, 180, 270, 360}));
    // The lower limit of 370 wraps to 10, so the draws lie between 10 and 20, which is 15 with a
    // tolerance of 5.
    EXPECT_THAT(Draws(AddVariable(Angle, {{"RandomMinValue", 370.f}, {"RandomMaxValue", 20.f}})),
                testing::Each(testing::FloatNear(15, 5)));

    auto& place = dynamic_cast<ZGlobalCoordBehavior&>(AddVariable(Coord, {{"RandomRect", Rect{10, -3, 4, 1}}}));
    place.RandomGenerate();
    EXPECT_TRUE(place.RandomRect().Contains(place.CurrValue()));
}

TEST_F(Variables, RandomOnesDrawWhenTheyAreToldTo) {
    const auto random = [](bool atStart, bool everyFrame, bool timed) {
        return &AddVariable(Number, {{"IsRandom", true},
                                     {"RandomGenerationAtStart", atStart},
                                     {"RandomGenerationEveryFrame", everyFrame},
                                     {"RandomGenerationEveryXSeconds", timed},
                                     {"RandomGenerationFrequency", "0.95"}});
    };
    std::array<int, 4> draws{};
    const std::array variables{random(true, false, false), random(false, true, false), random(false, false, true),
                               &AddVariable(Number, {{"RandomGenerationEveryFrame", true}})};
    Step(5);
    Play();
    // The draw at the start happens inside Play, before the counters are attached. It shows as a
    // value other than 0, and its counter stays at 0.
    EXPECT_NE(variables[0]->RawValue(), Value(0.f));
    for (std::size_t i = 0; i < draws.size(); ++i)
        dynamic_cast<ZGlobalNumberBehavior&>(*variables[i]).OnValueChange = [&, i](Symbol, float) { ++draws[i]; };

    Step(25, 0.1);
    Scene().PauseScene();
    Step(25, 0.1);
    // 25 frames of 0.1 seconds give 25 draws per frame-driven variable, and 2 for an interval of
    // 0.95 seconds. The 25 frames after the pause add none.
    EXPECT_THAT(draws, testing::ElementsAre(0, 25, 2, 0));
    EXPECT_EQ(Manager().GetRandomGlobalBehaviorNames().size(), 3u);
}

TEST_F(Variables, NamesAreUniqueAndRetypingDropsReferences) {
    ZSceneObject& cat = Add("Cat");
    ZGlobalNumberBehavior& speed = AddNumber("Speed", 1);
    Always().Do(cat, "MoveRight", speed);
    EXPECT_FALSE(Manager().AddUserParam("Speed", Text));
    EXPECT_FALSE(Manager().AddUserParam("Other", Undefined));
    EXPECT_EQ(speed.ActionPropertyInfo("Add")->CategoryName(), Symbol("Speed"));

    // The test goes on with the returned pointer, because the earlier reference belongs to the
    // variable as a number.
    GlobalBehavior* retyped = Manager().ChangeParamType("Speed", Text);
    EXPECT_EQ(retyped->Get("Type"), Value("Text"));
    EXPECT_EQ(retyped->BehaviorName(), Symbol("Speed"));
    EXPECT_EQ(Manager().GlobalUserParameters().size(), 1u);
    // The action itself stays in the sentence, but its parameter is cleared since it referred to a
    // number.
    EXPECT_FALSE(Sentences().front()->actions.front()->AsPhrase()->parameters);
}

TEST_F(Variables, LoadInOrderAndSkipWhatIsNoVariable) {
    ZGlobalNumberBehavior& speed = AddNumber("Speed", 2);
    AddVariable(Angle);
    Always().Do(Add("Cat"), "MoveRight", speed);
    Json document = Json::parse(Save());
    Json& saved = document["Global Parameters"];
    ASSERT_EQ(saved.size(), 2u);
    saved.push_back(saved[0]);
    // Turns the copy of the first entry into a class that is no variable. The bare 7 after it is
    // not even an object, and both have to be passed over without losing the two real ones.
    saved.back()["Behavior Class Name"] = "ZBaseBehavior";
    saved.push_back(7);

    Load(document.dump());
    const std::vector<VariableBehavior*> variables = Manager().GlobalUserParameters();
    ASSERT_EQ(variables.size(), 2u);
    EXPECT_EQ(variables[1]->Type(), Angle);
    // One behaviour more than the user's variables: the object also holds one that is not in their
    // list.
    EXPECT_EQ(Manager().GlobalObject()->Behaviors().size(), 3u);
    Play(1);
    // Cat is looked up anew after the load. One frame moves it by 2, so the parameter has found
    // the loaded Speed and its value.
    EXPECT_THAT(PositionOf(Find("Cat")), IsNear(2, 0, 1e-5));
}

TEST_F(Variables, OneOfABadVersionIsSkippedAloneAndTheTouchConditionsStillWork) {
    ZGlobalNumberBehavior& touches = AddNumber("Touches");
    AddNumber("Lives", 3);
    When(System(), "TouchDown").Do(touches, "Increase");
    Json document = Json::parse(Save());
    // Entry 1 is Lives, in the order of creation. A text where a version belongs must cost this
    // entry alone.
    document["Global Parameters"][1]["Version"] = "two";

    Load(document.dump());
    const std::vector<VariableBehavior*> variables = Manager().GlobalUserParameters();
    ASSERT_EQ(variables.size(), 1u);
    EXPECT_EQ(variables[0]->BehaviorName().Text(), "Touches");
    // The touch conditions depend on this built-in parameter, so it has to exist after a load that
    // skipped an entry.
    ASSERT_NE(Manager().GlobalLastTouchPositionParameter(), nullptr);
    Play(1);
    Click(PixelOf({0, 0}));
    // Reads the variable from the new list, as the reference from before the load no longer stands
    // for the loaded one.
    EXPECT_EQ(dynamic_cast<ZGlobalNumberBehavior&>(*variables[0]).currValue(), 1);
}

} // namespace
} // namespace zavvo
