/*
 * Runs the built replay program as a separate process and judges it by its exit status, its output
 * and the documents it writes. Games are built in this process with the editing helpers of
 * GameTest, saved to a temporary folder and played there by the program. The states it writes are
 * loaded back or compared as JSON.
 */
#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

#include <sys/wait.h>

namespace zavvo {
namespace {

class ReplayProgram : public GameTest {
protected:
    /// Runs the program in the test's folder and gives its exit status.
    int Run(const std::string& arguments) const {
        const auto program = Paths::Share() / "../../bin/zavvo-replay";
        const std::string line =
            fmt::format("cd '{}' && '{}' {} >out 2>err", folder.Path().string(), program.string(), arguments);
        // The shell passes on the status of its last command, the program; std::system wraps it in
        // a wait status that still has to be unpacked.
        return WEXITSTATUS(std::system(line.c_str()));
    }
    std::string Read(const char* name) const { return Files::Read(folder / name).value(); }
    Json ReadGame(const char* name) const {
        Json document = Json::parse(Read(name));
        // The time of saving may differ between runs that are otherwise the same.
        document.erase("Modified Timestamp");
        return document;
    }

    TemporaryFolder folder;
};

} // namespace

TEST_F(ReplayProgram, PlaysScriptedInputAndWritesBothStates) {
    ZSceneObject& cat = Add("Cat");
    When(System(), "KeyPressed", KeyCode::D).Do(cat, "MoveRight", 0.25f);
    When(cat, "TouchDown").Do(cat, "MoveUp", 1.f);
    Files::Write(folder / "game.json", Save());
    // The tap hits the middle of an 800x600 screen, where the cat stands, and lifts it by 1. D is
    // held in frames 3 to 6, and four steps of 0.25 move it right by 1.
    Files::Write(folder / "input", "1 pointer down 400 300\n2 pointer up 400 300 # a tap\n3 key D down\n7 key D up\n");

    ASSERT_EQ(Run("game.json --frames 10 --size 800x600 --input input --state state --stopped stopped --time"), 0)
        << Read("err");
    EXPECT_THAT(Read("out"), testing::StartsWith("ms_per_frame="));
    Load(Read("state"));
    EXPECT_THAT(PositionOf(Find("Cat")), IsNear(1, 1, 1e-5));
    // The stopped document has the cat where it stood before playing.
    Load(Read("stopped"));
    EXPECT_THAT(PositionOf(Find("Cat")), IsNear(0, 0, 0));
}

TEST_F(ReplayProgram, ABusySceneEndsTheSameForTheSameSeed) {
    ZGlobalNumberBehavior& turn = AddNumber("Turn");
    Set(turn, "IsRandom", true);
    Set(turn, "RandomGenerationEveryFrame", true);
    Set(turn, "RandomMinValue", -40.f);
    Set(turn, "RandomMaxValue", 90.f);
    ZGlobalNumberBehavior& hits = AddNumber("Hits");
    ZSceneObject& bee = AddMember("Bee", {0, 0}, {0.3f, 0.3f});
    ZSceneObject& hive = Add("Hive", {1, 0});
    for (int i = 0; i < 6; ++i)
        AddMember("Flower", {i - 2.5f, i % 2 ? 1 : -1}, {0.5f, 0.5f});
    Always().Do(hive, "RotateClockwise", turn).Do(Every("Bee"), "TranslateUpOverTime", 1.f);
    When(System(), "RepeatAfterTime", 0.2f).Do(hive, "CloneObject", bee);
    When(Every("Bee"), "CollidedWithObject", Every("Flower")).Do(hits, "Increase").Do(Affected("Bee"), "RemoveClone");
    Files::Write(folder / "game.json", Save());

    for (const char* run : {"--seed 5 --state a", "--seed 5 --state b", "--seed 6 --state c"})
        ASSERT_EQ(Run(std::string("game.json --frames 600 ") + run), 0) << Read("err");
    EXPECT_EQ(ReadGame("a"), ReadGame("b"));
    EXPECT_NE(ReadGame("a"), ReadGame("c"));
    Load(Read("a"));
    // Hits was added last, so it is at the back. Without this check, runs without a single
    // collision could pass too.
    EXPECT_GT(ZGlobalParametersManager::I().GlobalUserParameters().back()->Get("CurrentValue").ToFloat(), 5);
}

TEST_F(ReplayProgram, WhatCannotBeReadGetsOneLineAndStatusTwo) {
    Files::Write(folder / "game.json", Save());
    Files::Write(folder / "broken.json", "{\"Scenes\": [");
    // The game itself can be read, so in the third run only the unknown key name is to blame.
    Files::Write(folder / "input", "1 key Banana down");
    for (const char* arguments : {"missing.json", "broken.json", "game.json --input input"}) {
        EXPECT_EQ(Run(std::string(arguments) + " --frames 1"), 2) << arguments;
        EXPECT_EQ(std::ranges::count(Read("err"), '\n'), 1) << Read("err");
    }
}

TEST_F(ReplayProgram, ListsTheVocabulary) {
    ASSERT_EQ(Run("--vocabulary"), 0) << Read("err");
    const Json vocabulary = Json::parse(Read("out"));
    const auto counts = [&](const char* className) {
        const Json& offered = vocabulary.at(className);
        return std::array{offered["properties"].size(), offered["actions"].size(), offered["conditions"].size()};
    };
    // Exact counts in the order properties, actions, conditions; whoever adds an entry to either
    // class or removes one has to adjust them.
    EXPECT_THAT(counts("ZBaseBehavior"), testing::ElementsAre(31, 52, 36));
    EXPECT_THAT(counts("ZSystemBehavior"), testing::ElementsAre(4, 5, 24));
}

} // namespace zavvo
