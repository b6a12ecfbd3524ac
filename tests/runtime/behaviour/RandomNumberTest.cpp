/*
 * Checks the random number behaviour: the numbers it draws and the name it goes by. The number is
 * not read directly but found by asking conditions. It is -1 from the start of a run until one is
 * drawn, which the name tests use to tell whether a sentence reached its behaviour.
 */
#include "support/GameTest.h"

#include <set>

namespace zavvo {
namespace {

using RandomNumber = GameTest;

TEST_F(RandomNumber, DrawsEveryWholeNumberWithinItsLimitsAndNoOther) {
    struct Row {
        Value min;
        Value max;
        std::set<int> drawn;
    };
    ZBehavior& die = Give(Add("Cup"), "ZRandomBehavior");
    // Both limits can be drawn, text such as "3|" reads as 3, and 1.5 to 3.5 leaves the whole
    // numbers 2 and 3.
    for (const Row& row :
         {Row{1.f, "3|", {1, 2, 3}}, Row{-3.f, -1.f, {-3, -2, -1}}, Row{5.f, 5.f, {5}}, Row{1.5f, 3.5f, {2, 3}}}) {
        Set(die, "Minimum Value", row.min);
        Set(die, "Maximum Value", row.max);
        Play();
        EXPECT_TRUE(Ask(die, "EqualTo", -1));
        std::set<int> drawn;
        // If three numbers are equally likely, 100 draws miss one of them with a chance of about 3
        // * (2/3)^100, far below one in a trillion.
        for (int i = 0; i < 100; ++i) {
            Do(die, "GenerateRandomNumber");
            int number = -10;
            // Counts up until the number is no longer exceeded: a drawn 3 passes -10 to 2 and
            // stops at 3. Expected numbers must therefore lie above -10.
            while (Ask(die, "GreaterThan", number))
                ++number;
            drawn.insert(number);
        }
        EXPECT_EQ(drawn, row.drawn);
        Stop();
    }
}

TEST_F(RandomNumber, NamesStayUniqueAndDoNotChangeAtRun) {
    ZSceneObject& cup = Add("Cup");
    ZBehavior& first = Give(cup, "ZRandomBehavior");
    ZBehavior& second = Give(cup, "ZRandomBehavior");
    EXPECT_EQ(second.BehaviorName(), Symbol("Random Number2"));
    Always().Do(second, "GenerateRandomNumber");

    Set(first, "Name", "Die");
    Set(second, "Name", "Die");
    // The second run shows that starting does not add another suffix to Die2.
    for (int run = 0; run < 2; ++run) {
        Play(1);
        EXPECT_EQ(second.BehaviorName(), Symbol("Die2"));
        EXPECT_TRUE(Ask(second, "LargerOrEqualThan", 0)) << "The sentence followed the name";
        EXPECT_TRUE(Ask(first, "LessThan", 0));
        Stop();
    }
    const Json saved = SavedGame();
    Reload();
    EXPECT_EQ(SavedGame(), saved);
}

TEST_F(RandomNumber, ARenameReachesTheWholeClassAndItsSentences) {
    ZSceneObject& first = AddMember("Cups");
    ZSceneObject& second = AddMember("Cups");
    ZBehavior& die = Give(first, "ZRandomBehavior");
    Always().Do(Every("Cups"), "GenerateRandomNumber");

    Set(die, "Name", "Die");
    Play(1);
    // The behaviour was given to the first member and renamed there, and must reach the second
    // through their class.
    ASSERT_TRUE(second.GetBehaviorByName("Die"));
    EXPECT_TRUE(Ask(*second.GetBehaviorByName("Die"), "LargerOrEqualThan", 0));
}

} // namespace
} // namespace zavvo
