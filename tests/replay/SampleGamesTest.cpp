/*
 * Plays the shipped sample games from input files or short scripts and checks that they can be
 * won, lost and started again. Replay loads and runs a game, while GameBuilder finds its objects
 * and sends clicks and keys. The table of samples feeds both parameterised tests, which go through
 * PlayToTheEnd and then ask for a new game, one by button and one by key. The last test stands
 * apart and checks a slider in the party game.
 */
#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "replay/Replay.h"
#include "runtime/ports/DialogPort.h"
#include "support/GameBuilder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace zavvo {
namespace {

struct Sample {
    std::string game;
    std::string won;
    /// Too little to win with.
    std::string poorInput;
    std::string lost;
    bool hasLeaderboard = false;
};

void PrintTo(const Sample& sample, std::ostream* out) {
    *out << sample.game;
}

std::string SpaceEveryThreeSeconds() {
    std::string script;
    // Twenty presses, in frames 30, 120, 210 and so on up to 1740, which is about a minute at 30
    // frames a second. The script ends in a line break, so the fox row can append its own line
    // directly.
    for (int frame = 30; frame < 1800; frame += 90)
        script += fmt::format("{} key Space down\n{} key Space up\n", frame, frame + 1);
    return script;
}

const Sample Samples[] = {
    {"fox", "Fox is home!", SpaceEveryThreeSeconds() + "1 key D down", "Out of hearts!"},
    {"space", "You made it!", "", "Kaboom!", true},
    {"bricks", "Smashing!", SpaceEveryThreeSeconds(), "Out of hearts!"},
    {"cart", "What a race!", "1 key RightArrow down\n5 key RightArrow up", "Time is up!", true},
    {"bird", "Super flying!", "1 pointer down 900 500\n2 pointer up 900 500", "Bonk!"},
    {"party", "Best party ever!", "1 key A down", "Everyone fell asleep!"},
};

struct CountedDialogs final : DialogPort {
    // Answers at once, so a game that waits for its dialog can go on.
    void ShowMessage(const std::string&, const std::string&, Answer onOk) override { ++count, onOk(); }
    int count = 0;
};

class SampleGames : public testing::TestWithParam<Sample>, protected Replay, protected GameBuilder {
protected:
    SampleGames() : Replay({}), GameBuilder(NoScene()) {}

    static bool IsShown(std::string_view name) { return !Find(name).BaseBehavior().Get("Hidden").ToBool(); }
    static void ClickOn(std::string_view name) { Click(PixelOf(Find(name))), Step(2); }

    /// Gives what the ending says.
    std::string PlayToTheEnd(const std::string& script) {
        // Three minutes at 30 frames a second, or 5400 frames. Running out of them is no failure
        // here; the caller's comparison of the label text decides.
        constexpr int LongestGame = 3 * 60 * 30;
        Start(Files::Read(Paths::Share() / "samples" / (GetParam().game + ".json")).value(), InputScript(script));
        for (int played = 0; played < LongestGame && !IsShown("Result"); ++played)
            PlayFrame();
        // The banner takes a moment to arrive.
        for (int played = 0; played < 30; ++played)
            PlayFrame();
        return Find("Result").GetBehaviorByName("Label")->Get("Text").ToText();
    }

    static void ExpectANewGame() {
        StepSeconds(1);
        EXPECT_FALSE(IsShown("Result"));
        EXPECT_TRUE(IsShown("How To Play"));
    }
};

} // namespace

TEST_P(SampleGames, CanBeWonAndPlayedAgain) {
    CountedDialogs dialogs;
    dialogs.Plug();
    const auto script = std::filesystem::path(ZAVVO_SAMPLE_INPUTS) / (GetParam().game + ".input");
    ASSERT_EQ(PlayToTheEnd(Files::Read(script).value()), GetParam().won);
    if (GetParam().hasLeaderboard) {
        ClickOn("Send Score");
        EXPECT_EQ(dialogs.count, 1);
    }
    ClickOn("Play Again");
    ExpectANewGame();
}

TEST_P(SampleGames, CanBeLostAndPlayedAgain) {
    ASSERT_EQ(PlayToTheEnd(GetParam().poorInput), GetParam().lost);
    // The losing script for fox holds D from frame 1 and has no line to let it go, so it is
    // released before the restart.
    Release(KeyCode::D);
    Tap(KeyCode::Return);
    ExpectANewGame();
}

INSTANTIATE_TEST_SUITE_P(Shipped, SampleGames, testing::ValuesIn(Samples), [](auto row) { return row.param.game; });

TEST(DanceParty, TheSizeSliderResizesEveryDancer) {
    Replay replay({});
    replay.Start(Files::Read(Paths::Share() / "samples/party.json").value());
    GameBuilder::Step(2);
    const auto sizeOf = [](const char* name) { return GameBuilder::Find(name).GetNode().LocalScale().x; };
    const float before = sizeOf("Bear");
    GameBuilder::Click(GameBuilder::PixelOf(Vec2(-1.5f, 0.75f)));
    EXPECT_GT(sizeOf("Bear"), before * 1.2f);
    EXPECT_EQ(sizeOf("Robot"), sizeOf("Bear"));
}

} // namespace zavvo
