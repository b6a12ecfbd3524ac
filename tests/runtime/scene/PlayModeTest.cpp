#include "SampleBehaviors.h"
#include "runtime/ports/DialogPort.h"
#include "runtime/ports/EditorPort.h"
#include "runtime/ports/PlayerPort.h"
#include "runtime/ports/ScorePort.h"

namespace zavvo {
namespace {

class PlayMode : public sample::SceneTest {};

TEST_F(PlayMode, StopGivesBackTheProjectAsItWas) {
    ZSceneObject& cat = Add("Cat", {-1, 0.5f});
    ZSceneObject& coin = AddMember("Coin", {2, 0});
    ZGlobalNumberBehavior& score = AddNumber("Score");
    Always().Do(cat, "TranslateRight", 0.1f).Do(cat, "CloneObject", coin);
    When(System(), "KeyDown", KeyCode::Space).Or(Every("Coin"), "CollidedWithObject", cat).Do(score, "SetValue", 3.f);
    // The reference is taken after a complete run, so both documents that are compared come from a
    // stopped game.
    Play(1);
    Stop();
    const Json before = SavedGame();

    Play(5);
    Tap(KeyCode::Space);
    EXPECT_EQ(score.currValue(), 3);
    EXPECT_GT(PositionOf(cat).x, -1);
    // One clone for each frame: five from Play and two from Tap.
    EXPECT_THAT(Clones(), testing::SizeIs(7));
    // Starting again must not take the running game for the project.
    Play(1);
    Stop();
    EXPECT_THAT(PositionOf(cat), IsNear(-1, 0.5, 1e-6));
    EXPECT_EQ(SavedGame(), before);

    // The restored scene must also survive a save and load, not just look right in memory.
    Reload();
    Step();
    EXPECT_EQ(SavedGame(), before);
}

TEST_F(PlayMode, APauseHoldsTimeSentencesAndSounds) {
    ZSceneObject& cat = Add("Cat");
    auto& tally = Give<sample::Tally>(cat, "SampleTally");
    Play(2);
    Scene().PauseScene();
    Step(5);
    EXPECT_FALSE(tally.playing);
    EXPECT_EQ(Time::Delta(), 0);
    Scene().UnpauseScene();
    Step();
    EXPECT_TRUE(tally.playing);
    // Two ticks before the pause and one after it; the five frames in between added none.
    EXPECT_EQ(tally.ticks, 3);

    // The time scale is shared by all scenes, so one opened during a pause has to set it back to 1
    // itself.
    Scene().PauseScene();
    OpenScene(Mode::Player);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PlayMode, AHostSetsAndMirrorsNumberVariables) {
    ZGlobalNumberBehavior& lives = AddNumber("Lives", 3);
    Scene().Play().ListenToParameters({"Lives"});
    Play();
    Scene().Play().OverrideGlobalParameterValues("Lives", 5);
    // Text is not accepted for a number variable, even if it reads as one, so the value stays 5.
    Scene().Play().OverrideGlobalParameterValues("Lives", "9");
    EXPECT_EQ(lives.currValue(), 5);
    Stop();
    lives.SetValue(1);
    // Changes after Stop are not mirrored: the host still reads the last value of the run, not the
    // 1 set in the editor.
    EXPECT_EQ(Scene().Play().GetValueOfParameter("Lives"), 5);
}

/// Stands in for everything around the prompt, and holds its callbacks for the test to call.
struct Surroundings : DialogPort, ScorePort, EditorPort, PlayerPort {
    // Each base has a Plug of its own, so the calls must be qualified; a plain Plug would be
    // ambiguous.
    Surroundings() { DialogPort::Plug(), ScorePort::Plug(), EditorPort::Plug(), PlayerPort::Plug(); }

    void ShowMessage(const std::string&, const std::string& message, Answer onOk) override {
        shown.push_back(message);
        dismiss = std::move(onOk);
    }
    void AskYesNo(const std::string& title, const std::string& message, Answer onYes, Answer onNo) override {
        // The refusal is kept as dismiss, so a test answers a question and a plain message in the
        // same way.
        ShowMessage(title, message, std::move(onNo));
        accept = std::move(onYes);
    }
    bool CanSendScore() override { return savedOnline; }
    void SendScore(float value, std::function<void()> answered) override {
        sent.push_back(value);
        serverAnswers = std::move(answered);
    }
    void ToggleRunTime() override { EnvironmentManager::I().Play().ToggleRunning(); }
    void SetStopButtonEnabled(bool enabled) override { canStop = enabled; }
    // Adds 1 for a pause that resets and 0 for any other.
    void Pause(bool reset) override { overlayResets += reset; }

    bool savedOnline = true;
    bool canStop = true;
    int overlayResets = 0;
    std::vector<std::string> shown;
    std::vector<float> sent;
    Answer accept, dismiss, serverAnswers;
};

class ScorePrompt : public sample::SceneTest {
protected:
    Surroundings around;
};

TEST_F(ScorePrompt, FreezesTheGameUntilTheServerAnswersAndEndsOnce) {
    Play(1);
    Scene().CallLeaderboardSending(42);
    // While the first prompt is open, a second request is dropped: one message is shown and only
    // 42 is sent.
    Scene().CallLeaderboardSending(43);
    EXPECT_THAT(around.shown, testing::ElementsAre("dsc_send_score"));
    EXPECT_FALSE(around.canStop);
    around.accept();
    EXPECT_THAT(around.sent, testing::ElementsAre(42));
    EXPECT_TRUE(around.canStop);
    // Stopping is allowed again once the score is on its way, but time stands still until the
    // answer.
    EXPECT_EQ(Time::Scale(), 0);

    around.serverAnswers();
    EXPECT_FALSE(Scene().Play().IsPlaying());
    EXPECT_EQ(Time::Scale(), 1);
    // The end of the run goes through a toggle, so a repeated answer that was not ignored would
    // start the game again.
    around.serverAnswers();
    EXPECT_FALSE(Scene().Play().IsPlaying());
}

TEST_F(ScorePrompt, AFrozenGameStillCountsAsPlaying) {
    ZSceneObject& cat = Add("Cat");
    Always().Do(cat, "TranslateUp", 1.f);
    Snapshot();
    const std::size_t steps = UndoSteps();
    Play(3);
    Scene().CallLeaderboardSending(42);
    around.accept();
    // A frozen game is still a run, so its state must not enter the undo history as if it were the
    // project.
    Snapshot();
    EXPECT_EQ(UndoSteps(), steps);

    Scene().Play().ToggleRunning();
    EXPECT_THAT(PositionOf(cat), IsNear(0, 0, 1e-6));
    EXPECT_EQ(Time::Scale(), 1);
    Play();
    // The answer belongs to the run that was stopped above and must not end the new one.
    around.serverAnswers();
    EXPECT_TRUE(Scene().Play().IsRunning());
}

TEST_F(ScorePrompt, InThePlayerAnUnsavedProjectLeadsBackToTheOverlay) {
    OpenScene(Mode::Player);
    around.savedOnline = false;
    Play(1);
    Scene().CallLeaderboardSending(42);
    EXPECT_THAT(around.shown, testing::ElementsAre("dsc_save_before_send"));
    around.dismiss();
    EXPECT_EQ(around.overlayResets, 1);

    // The scene may be gone by the time of the answer.
    Scene().CallLeaderboardSending(42);
    // Replaces the scene while the message is still open. The late answer then does nothing, so
    // the count stays at 1.
    OpenScene(Mode::Player);
    around.dismiss();
    EXPECT_EQ(around.overlayResets, 1);
}

} // namespace
} // namespace zavvo
