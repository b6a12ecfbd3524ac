/*
 * Works the variables tab through its on-screen controls, then checks the outcome in the rows, the
 * saved game, the undo count and the variables themselves. Make and Rename perform the clicks and
 * typing, Rows reads the list back, and Variable fetches the behaviour behind a name. Several
 * tests reload and play afterwards, so that a value has to survive saving and take effect in the
 * game, not just look right in its field.
 */
#include "WorldTest.h"
#include "behaviours/display/leaderboard/LeaderboardManager.h"
#include "runtime/globals/ZGlobalAngleBehavior.h"
#include "runtime/globals/ZGlobalCoordBehavior.h"
#include "runtime/globals/ZGlobalStringBehavior.h"
#include "runtime/globals/ZGlobalTimeBehavior.h"

namespace zavvo {
namespace {

using testing::ElementsAre;

class VariablesTab : public WorldTest {
protected:
    // An empty type leaves the type list untouched, so the variable gets whichever type the form
    // proposes. The name comes last because entering it completes the form.
    void Make(const QString& name, const QString& type = {}) {
        ui.Click("newVariable");
        if (!type.isEmpty())
            Choose("newType", type);
        Enter("variableName", name);
    }
    void Rename(const QString& from, const QString& to) {
        ui.Click("GlobalTabsPanel/edit");
        ui.Click("variable " + from + "/rename");
        Enter("variableName", to);
    }
    /// From the top.
    TextList Rows() {
        // Keyed by height on the screen, so the map sorts the rows from top to bottom whatever
        // order FindAll gives. Two rows at the same height would merge into one.
        std::map<qreal, std::string> rows;
        for (const QQuickItem* row : ui.FindAll("fold"))
            rows[row->mapToScene({}).y()] = row->property("text").toString().toStdString();
        TextList names;
        for (const auto& [y, name] : rows)
            names.push_back(name);
        return names;
    }
    // Looks the variable up on each call, so tests can ask again after Reload instead of holding
    // an old reference. The cast is to a reference, so a variable of another kind throws
    // std::bad_cast.
    template <class Kind = ZGlobalNumberBehavior> static Kind& Variable(Symbol name) {
        return dynamic_cast<Kind&>(
            *Handle<ZBehavior>(ZGlobalParametersManager::I().GlobalObject()->GetBehaviorByName(name)));
    }
};

TEST_F(VariablesTab, ListsNewestFirstAndRetypesAndDeletesInOneStepEach) {
    for (const char* name : {"A", "B", "C"})
        AddNumber(name);
    // Uses B both as the subject of an action and as a value, so that retyping it touches a rule
    // in two places.
    AtStart().Do(Variable("B"), "Add", 1.f).Do(Variable("A"), "SetValue", Variable("B"));
    Snapshot();
    Open("variables");
    EXPECT_THAT(Rows(), ElementsAre("C", "B", "A"));
    // A name in use, the name "Last Touch Coord" and a blank one are all refused. The field stays
    // open, and entering "D" there adds the only new row.
    Make("B");
    Make("Last Touch Coord");
    Make("  ");
    EXPECT_TRUE(ui.Shows("variableName"));
    Enter("variableName", "D");
    EXPECT_THAT(Rows(), ElementsAre("D", "C", "B", "A"));

    const Json before = SavedGame();
    // Pairs the label in the list with the type's internal name; they differ for "Place", which is
    // stored as "Coord".
    for (const auto& [label, type] :
         {std::pair{"Time", "Time"}, {"Place", "Coord"}, {"Angle", "Angle"}, {"Text", "Text"}}) {
        Choose("variable B/Type/list", label);
        EXPECT_EQ(KindOf(Variable<VariableBehavior>("B").Type()).typeName.Text(), type);
        EXPECT_THAT(Rows(), ElementsAre("D", "C", "B", "A"));
        ClickUndo();
        // The whole game is compared, so one undo must restore the rule that uses B along with the
        // variable.
        EXPECT_EQ(SavedGame(), before);
    }

    ui.Click("GlobalTabsPanel/edit");
    ui.Click("variable C/fold");
    ui.Shot("variables-edit");
    ui.Click("variable A/delete");
    EXPECT_THAT(Rows(), ElementsAre("D", "C", "B"));
    ClickUndo();
    EXPECT_THAT(Rows(), ElementsAre("D", "C", "B", "A"));
    // C was folded before A was deleted, and it must still be folded after the undo.
    EXPECT_FALSE(ui.Shows("variable C/Type"));
    // Starting a new variable also leaves edit mode, so the delete buttons disappear.
    ui.Click("newVariable");
    EXPECT_FALSE(ui.Shows("variable A/delete"));
}

TEST_F(VariablesTab, EachKindIsMadeAndSetAndPlays) {
    Open("variables");
    Make("Motto", "Text");
    Enter("variable Motto/CurrentValue/field", "Go!");
    Make("Clock", "Time");
    Enter("variable Clock/DefaultValue/field", "30");
    Make("Home", "Place");
    Enter("variable Home/DefaultValue/y/field", "2");
    ui.Click("variable Home/IsRandom");
    Enter("variable Home/xMax/field", "6");
    Enter("variable Home/xMin/field", "5");
    ui.Shot("variables-place");
    Make("Aim", "Angle");
    // The point lies a quarter of the dial's size to the right of its centre and a quarter above
    // it, which makes 45 degrees. The check below allows 2 degrees either way.
    ui.ClickAt(ui.PointOf("variable Aim/DefaultValue/dial", {0.75, 0.25}));
    Make("Dice", "Number");
    ui.Click("variable Dice/IsRandom");
    Enter("variable Dice/RandomMinValue/field", "20");
    Enter("variable Dice/RandomMaxValue/field", "25");
    ui.Click("variable Dice/IsInteger");
    ui.ShotAtEverySize("variables-number");

    Reload();
    Play(1);
    EXPECT_EQ(Variable<ZGlobalStringBehavior>("Motto").currValue(), "Go!");
    EXPECT_EQ(Variable<ZGlobalTimeBehavior>("Clock").currValue(), 30);
    EXPECT_EQ(Variable<ZGlobalCoordBehavior>("Home").DefaultValue(), Vec3(0, 2, 0));
    // 5.5 give or take 0.5 is exactly the range from xMin 5 to xMax 6. The default stays at (0, 2,
    // 0), because randomness affects the current value.
    EXPECT_NEAR(Variable<ZGlobalCoordBehavior>("Home").CurrValue().x, 5.5, 0.5);
    EXPECT_NEAR(Variable<ZGlobalAngleBehavior>("Aim").CurrentValue(), 45, 2);
    EXPECT_THAT(Variable("Dice").currValue(), testing::AnyOf(20, 21, 22, 23, 24, 25));
}

TEST_F(VariablesTab, ANumberTakesOnlyNumbers) {
    Open("variables");
    Make("Lives", "Number");
    const QString start = "variable Lives/DefaultValue/field";
    Enter(start, "3");
    // Covers letters, nothing at all, a number with a tail, and a word that many parsers accept as
    // a float. Each time the field must return to "3" and the stored value must stay 3.
    for (const char* typed : {"abc", "", "3x", "nan"}) {
        Enter(start, typed);
        EXPECT_EQ(ui.TextOf(start), "3") << typed;
        EXPECT_EQ(Variable("Lives").Get("DefaultValue"), Value(3.f)) << typed;
    }
    Enter(start, "-2.5");
    ui.Click("variable Lives/IsRandom");
    Enter("variable Lives/RandomMinValue/field", "x");
    EXPECT_EQ(Variable("Lives").Get("RandomMinValue").ToFloat(-1), 0);
    // Turned off again, so that play starts from the default of -2.5 and not from a random value.
    // That number is exact in a float, so it can be compared for equality.
    ui.Click("variable Lives/IsRandom");

    Reload();
    Play(1);
    EXPECT_EQ(Variable("Lives").currValue(), -2.5f);
}

TEST_F(VariablesTab, RandomSettingsAreExclusiveChoices) {
    Open("variables");
    Make("Aim", "Angle");
    auto& aim = Variable<ZGlobalAngleBehavior>("Aim");
    // Set directly, before randomness is on. Switching it on in the panel must bring the minimum
    // back to 0.
    aim.SetRandomMinimumValue(360);
    ui.Click("IsRandom");
    EXPECT_EQ(aim.RandomMinValue(), 0);
    ui.Shot("variables-angle");
    Choose("pickFrom/list", "{0, 90, 180, 270}");
    EXPECT_TRUE(aim.IsUsing4Directions());
    // Fixed directions replace the range, so its fields go away.
    EXPECT_FALSE(ui.Shows("RandomMinValue"));

    const int steps = UndoSteps();
    // One choice sets one flag and clears another, yet it must count as a single undo step.
    Choose("pickWhen/list", "Every few seconds");
    EXPECT_EQ(UndoSteps(), steps + 1);
    Enter("RandomGenerationFrequency/field", "2");
    EXPECT_TRUE(aim.IsRandomGenerationEveryXSeconds() && !aim.IsRandomGenerationAtStart());
    EXPECT_EQ(aim.GetRandomGenerationFrequency(), 2);
    Choose("pickWhen/list", "Each time it is used");
    EXPECT_TRUE(aim.IsRandomGenerationAtEventUse() && !aim.IsRandomGenerationEveryXSeconds());
    EXPECT_FALSE(ui.Shows("RandomGenerationFrequency"));
}

TEST_F(VariablesTab, RulesAndTheLeaderboardFollowARename) {
    ZGlobalNumberBehavior& score = AddNumber("Score", 1);
    AddNumber("Lives");
    // Score is 1 at the start, so the condition holds: adding 2 gives 3, and Lives is then set to
    // 3. Both values are expected again after the rename, which shows that the condition, the
    // action and the parameter all followed it.
    AtStart().And(score, "Equal", 1.f).Do(score, "Add", 2.f).Do(Variable("Lives"), "SetValue", score);
    LeaderboardManager::I().AddLeaderboard().SetProperty("Source", "Score");
    Snapshot();
    Open("variables");
    EXPECT_FALSE(ui.Shows("variable Score/IsRandom"));

    // "Lives" is taken, so nothing changes. The next attempt is typed but cancelled, and must
    // leave the name alone too.
    Rename("Score", "Lives");
    EXPECT_THAT(Rows(), ElementsAre("Lives", "Score"));
    ui.Click("GlobalTabsPanel/edit");
    ui.Click("variable Score/rename");
    EXPECT_EQ(ui.TextOf("variableName"), "Score");
    ui.Fill("variableName", "Lives");
    ui.Shot("variables-rename");
    ui.Click("GlobalTabsPanel/cancel");
    Make("Coins");
    EXPECT_THAT(Rows(), ElementsAre("Coins", "Lives", "Score"));

    const int steps = UndoSteps();
    Rename("Score", "Stars");
    EXPECT_THAT(Rows(), ElementsAre("Coins", "Lives", "Stars"));
    EXPECT_EQ(UndoSteps(), steps + 1);
    // The quotes make this match a complete string, so a longer name that merely contains "Score"
    // does not count.
    EXPECT_THAT(Save(), testing::Not(testing::HasSubstr("\"Score\"")));
    Reload();
    Play(2);
    EXPECT_EQ(Variable("Stars").currValue(), 3);
    EXPECT_EQ(Variable("Lives").currValue(), 3);
    EXPECT_EQ(LeaderboardManager::I().leaderboardBehavior->Get("Source").ToText(), "Stars");

    Stop();
    // A score label on an object named "Stars" gives the leaderboard's source a second possible
    // meaning. Renaming the variable must then leave the source as it is.
    Give(Place("Stars"), "ZScoreLabelBehavior");
    Open("variables");
    Rename("Stars", "Gems");
    EXPECT_EQ(LeaderboardManager::I().leaderboardBehavior->Get("Source").ToText(), "Stars") << "The label's name";
}

} // namespace
} // namespace zavvo
