/*
 * Builds sentences with the fluent helpers, plays them, and reads the outcome from object
 * positions or from the stored blocks. Conditions are kept in postfix order, operands before their
 * operator, and several tests change or inspect that list directly. Where sentences share targets,
 * their steps are 1, 10 and 100, so the digits of a height tell which of them ran. The Rules
 * fixture supplies three coins and the helpers that read them back.
 */
#include "support/GameTest.h"

using testing::ElementsAre;

namespace zavvo {
namespace {

using Operator = EventBlockLogicalOp::LogicalOperator;

class Rules : public GameTest {
protected:
    /// Three members of "Coin", at x = -1, 0 and 1.
    void AddCoins() {
        for (const float x : {-1.f, 0.f, 1.f})
            coins.push_back(&AddMember("Coin", {x, 0}, {0.1f, 0.1f}));
    }
    std::vector<float> CoinHeights() const {
        std::vector<float> heights;
        for (const ZSceneObject* coin : coins)
            heights.push_back(PositionOf(*coin).y);
        return heights;
    }
    // Lists phrases by method name and operators by their text, so one list of words shows the
    // order. A blanked phrase gives an empty word.
    static std::vector<std::string> Shape(const EventBlocks& blocks) {
        std::vector<std::string> words;
        for (const auto& block : blocks)
            words.push_back(block->AsPhrase() ? block->AsPhrase()->methodName.Text() : block->BlockText());
        return words;
    }

    std::vector<ZSceneObject*> coins;
};

} // namespace

TEST_F(Rules, OperatorsFoldTheConditions) {
    struct Case {
        bool first, second;
        Operator op;
        bool acts;
    };
    // And and Or work as usual. Else holds in these rows when the first condition is true and the
    // second false.
    const Case cases[] = {{true, false, Operator::And, false},  {true, true, Operator::And, true},
                          {true, false, Operator::Or, true},    {false, false, Operator::Or, false},
                          {true, true, Operator::Else, false},  {true, false, Operator::Else, true},
                          {false, false, Operator::Else, false}};
    std::vector<ZSceneObject*> objects;
    for (const Case& c : cases) {
        ZSceneObject& object = *objects.emplace_back(&Add("Cat"));
        // The object stays visible, so IsHidden with false holds and with true does not. Passing
        // the negated value therefore makes each condition come out as the row says.
        const auto rule =
            When(object, "IsHidden", !c.first).And(object, "IsHidden", !c.second).Do(object, "MoveUp", 1.f);
        // The builder places the operator behind its two operands, so it is the last block and can
        // be switched in place.
        rule.sentence->conditions.back()->AsOperator()->logicalOperator = c.op;
    }
    Play(1);
    for (std::size_t i = 0; i < objects.size(); ++i)
        EXPECT_EQ(PositionOf(*objects[i]).y, cases[i].acts ? 1 : 0) << "case " << i;
}

TEST_F(Rules, TheSelectedMembersFollowTheOperatorAndTheAffectedOnesDoNot) {
    AddCoins();
    // Selects the coins at -1 and 0; the condition joined to it selects those at 0 and 1.
    const auto twoThenTwo = [] { return When(Every("Coin"), "IsLeftOfCoordinate", 0.5f); };
    twoThenTwo().And(Every("Coin"), "IsRightOfCoordinate", -0.5f).Do(Selected("Coin"), "MoveUp", 1.f);
    twoThenTwo().Or(Every("Coin"), "IsRightOfCoordinate", -0.5f).Do(Selected("Coin"), "MoveUp", 10.f);
    twoThenTwo().And(Every("Coin"), "IsRightOfCoordinate", -0.5f).Do(Affected("Coin"), "MoveUp", 100.f);
    Play(1);
    // And leaves the middle coin selected (+1) and Or selects all three (+10). The affected coins
    // are all that met either condition, even under And, so each gets +100. This makes 111 in the
    // middle and 110 outside.
    EXPECT_THAT(CoinHeights(), ElementsAre(110, 111, 110));
}

TEST_F(Rules, AClassParameterMarksItsMembersAndInactiveOnesAreNotCounted) {
    AddCoins();
    ZSceneObject& cat = Add("Cat", {0.5f, 5});
    // Cat at x = 0.5 is left of the coin at 1 alone, so just that coin counts as affected.
    When(cat, "IsLeftOfObject", Every("Coin"))
        .Do(Affected("Coin"), "MoveUp", 1.f)
        .Do(cat, "SetPositionToObject", Affected("Coin"));
    When(Every("Coin"), "IsRightOfCoordinate", 0.5f).Do(Selected("Coin"), "MoveUp", 10.f);
    Play();
    coins[0]->GetNode().SetActive(false);
    Step();
    EXPECT_THAT(CoinHeights(), ElementsAre(0, 0, 11));
    // Actions run in order: the coin has already risen by 1 when Cat moves to it, and the second
    // sentence adds its 10 afterwards. Cat ends at (1, 1) while the coin ends at 11.
    EXPECT_THAT(PositionOf(cat), IsNear(1, 1, 1e-5));
}

TEST_F(Rules, AClassActionThatAddsOrRemovesMembersVisitsEachOnce) {
    ZSceneObject& bee = AddMember("Bee");
    When(System(), "KeyDown", KeyCode::C).Do(Every("Bee"), "CloneObject", bee);
    When(System(), "KeyDown", KeyCode::R).Do(Every("Bee"), "RemoveClone");
    Play();
    // Each tap doubles the members, from 1 to 2, 4, 8 and 16, and the first bee is not a clone.
    // Visiting clones made during the same pass would give larger numbers or never finish.
    for (const std::size_t clones : {1, 3, 7, 15}) {
        Tap(KeyCode::C);
        EXPECT_EQ(Clones().size(), clones);
    }
    Tap(KeyCode::R);
    EXPECT_THAT(Clones(), testing::IsEmpty());
}

TEST_F(Rules, IncompleteAndMisshapenSentencesDoNotRunAndSpareTheOthers) {
    ZSceneObject& cat = Add("Cat");
    // Dropping the parameters of the second action stops the whole sentence, so its complete first
    // action must not add 1 either.
    Always().Do(cat, "MoveUp", 1.f).Do(cat, "MoveUp", 1.f).sentence->actions.back()->AsPhrase()->parameters.reset();
    // An operator without operands makes the postfix list impossible to evaluate, so this sentence
    // must not add its 10.
    Always().Do(cat, "MoveUp", 10.f).sentence->AddCondition(std::make_shared<EventBlockLogicalOp>());
    Always().Do(cat, "MoveUp", 100.f);
    Play(1);
    EXPECT_EQ(PositionOf(cat).y, 100);
}

TEST_F(Rules, RestartingSentencesComeFirstDuringPlayOnly) {
    for (const char* name : {"S0", "S1", "S2"}) {
        auto rule = When(System(), "KeyDown", KeyCode::R);
        rule.sentence->name = name;
        // S0 and S2 restart the scene, S1 has no action.
        if (rule.sentence->name != "S1")
            rule.Do(System(), "RestartScene");
    }
    const auto order = [] { return Sentences()[0]->name + Sentences()[1]->name + Sentences()[2]->name; };
    Play();
    // S2 moves to the front and S0 takes the last place, so the restarting sentences do not keep
    // their order among themselves.
    EXPECT_EQ(order(), "S2S1S0");
    Tap(KeyCode::R);
    Stop();
    // Stop brings back the stored order, even with a restart during the run.
    EXPECT_EQ(order(), "S0S1S2");
}

TEST_F(Rules, AGameAsksForTheFullRateInEveryFrameOnlyWhileItRuns) {
    // Its picture may stand still while its timers and sentences wait on the next frames.
    const auto asks = [this] {
        // Reading the request also clears it. This first call throws away what earlier frames
        // asked for, so the result belongs to the one Step.
        Time::TakeFullRateAsked();
        Step();
        return Time::TakeFullRateAsked();
    };
    EXPECT_FALSE(asks());
    Play();
    EXPECT_TRUE(asks());
    Scene().Play().SetRunning(false);
    EXPECT_FALSE(asks()) << "paused";
    Scene().Play().SetRunning(true);
    EXPECT_TRUE(asks());
    Stop();
    EXPECT_FALSE(asks());
}

TEST_F(Rules, DeletingAClassKeepsThePostfixShape) {
    AddCoins();
    ZSceneObject& cat = Add("Cat");
    const auto rule = When(Every("Coin"), "TouchDown")
                          .Or(cat, "TouchHeld")
                          .And(cat, "IsAboveObject", Every("Coin"))
                          .And(cat, "TouchUp")
                          .Do(Every("Coin"), "RemoveClone")
                          .Do(cat, "SetCamPosition");
    Scene().Classes().RemoveObjectClass("Coin");
    // The conditions were TouchDown, TouchHeld, Or, IsAboveObject, And, TouchUp, And. The two that
    // mention Coin go, each with one operator, which leaves two operands and one And. The action
    // on Coin goes as well.
    EXPECT_THAT(Shape(rule.sentence->GetBlocks()), ElementsAre("TouchHeld", "TouchUp", "And", "SetCamPosition"));
}

TEST_F(Rules, RemovingAVariableBlanksItsPhrasesAndParameters) {
    ZSceneObject& cat = Add("Cat");
    ZGlobalNumberBehavior& score = AddNumber("Score");
    ZGlobalNumberBehavior& lives = AddNumber("Lives");
    const auto rule = Always().Do(score, "SetValue", 1.f).Do(cat, "MoveUp", score).Do(cat, "MoveUp", lives);
    ZGlobalParametersManager::I().RemoveParam("Score", false);
    const EventBlocks& actions = rule.sentence->actions;
    // Unlike blocks that name a deleted class, these stay in place. The phrase on Score loses its
    // method, and the one with Score as parameter keeps its method but is no longer valid.
    EXPECT_THAT(Shape(actions), ElementsAre("", "MoveUp", "MoveUp"));
    EXPECT_FALSE(actions[1]->IsValid());
    EXPECT_TRUE(actions[2]->IsValid());
}

} // namespace zavvo
