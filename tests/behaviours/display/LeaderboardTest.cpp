/*
 * Runs the leaderboard's score sending from the start of a game to the place where the score ends
 * up. The first test goes through a test server and reads the stored score back; the others plug
 * in a port that keeps the scores in memory. The board belongs to the LeaderboardManager singleton
 * and not to an object of the scene, so the tests reach it through the manager and check that it
 * follows saving, reloading and a change of project.
 */
#include "behaviours/Behaviors.h"
#include "behaviours/display/leaderboard/LeaderboardManager.h"
#include "runtime/ports/DialogPort.h"
#include "runtime/ports/ScorePort.h"
#include "services/ContentServices.h"
#include "services/api/ApiRequest.h"
#include "services/api/UserData.h"
#include "services/api/records/ApiLeaderboardScore.h"
#include "support/GameTest.h"
#include "support/server/TestServer.h"

namespace zavvo {
namespace {

using testing::ElementsAre;

// Answers inside the call itself, so a score goes on its way in the same frame in which the player
// is asked.
struct AlwaysYes final : DialogPort {
    AlwaysYes() { Plug(); }
    void AskYesNo(const std::string&, const std::string&, Answer onYes, Answer) override {
        ++prompts;
        onYes();
    }
    int prompts = 0;
};

struct KeptScores final : ScorePort {
    KeptScores() { Plug(); }
    bool CanSendScore() override { return true; }
    // Reports the answer at once, so the sender is never left waiting between two runs.
    void SendScore(float value, std::function<void()> answered) override {
        scores.push_back(value);
        answered();
    }
    std::vector<float> scores;
};

class Leaderboard : public EditorGameTest {
protected:
    Leaderboard() { RegisterBehaviors(); }

    static ZBehavior* Board() { return LeaderboardManager::I().leaderboardBehavior; }
    // Sends twice in a row on purpose: the tests that play from it also expect a single score for
    // a run.
    static void SendAtStartFrom(const char* source) {
        ZBehavior& board = LeaderboardManager::I().AddLeaderboard();
        Set(board, "Source", source);
        AtStart().Do(board, "SendScore").Do(board, "SendScore");
    }

    AlwaysYes dialog;
};

TEST_F(Leaderboard, AScoreSentTwiceIsAskedForAndStoredOnce) {
    const TestServer server;
    ContentServices::Start();
    TestServer::SignIn();
    const HttpResponse saved = TestServer::Fetch(ApiRequest::SaveZavvo({}, {ApiDataZavvoHeader(), "{}"}, "", false));
    UserData::I().CurrentZavvo = ApiDataZavvo::Create(Json::parse(saved.body));
    // The header that came back with the save identifies the game when its top scores are fetched
    // below.
    const ApiDataZavvoHeader game = UserData::I().CurrentZavvo.value().header.value();

    Give(Add("Score"), "ZScoreLabelBehavior", {{"Value", 12.9f}});
    SendAtStartFrom("Score");
    Play(3);
    // Requests may still be under way when the frames end, and the scores must not be fetched
    // before they are done.
    TestServer::Settle();

    EXPECT_EQ(dialog.prompts, 1);
    const HttpResponse top = TestServer::Fetch(ApiRequest::GetTopLeaderboardScores({}, game, 10));
    EXPECT_THAT(ApiLeaderboardScore::CreateList(top.body).value(),
                ElementsAre(testing::Field(&ApiLeaderboardScore::value, 12)));
}

TEST_F(Leaderboard, EachRunOffersTheScoreOfItsSource) {
    KeptScores kept;
    ZSceneObject& both = Add("Both");
    Give(both, "ZTimerLabelBehavior", {{"Value", 1.f}});
    Give(both, "ZScoreLabelBehavior", {{"Value", 2.f}});
    Give(Add("Health"), "ZScoreBarBehavior");
    AddNumber("Coins", 7);
    Add("Rock");
    SendAtStartFrom("None");
    for (const char* source : {"Rock", "Both", "Health", "Coins"}) {
        Set(*Board(), "Source", source);
        Play(2);
        Stop();
    }
    // Rock has no number to offer and adds nothing. Both carries a timer at 1 and a score at 2,
    // and the score wins. Health's bar was given no value and offers 5, and Coins is a global
    // number of 7.
    EXPECT_THAT(kept.scores, ElementsAre(2, 5, 7));
    EXPECT_EQ(Board()->Get("SourceClass"), Value("ZGlobalNumberBehavior"));
}

TEST_F(Leaderboard, SetBackToNoneSendsNothingBeforeAReloadAsAfterIt) {
    KeptScores kept;
    Give(Add("Score"), "ZScoreLabelBehavior", {{"Value", 3.f}});
    SendAtStartFrom("Score");
    Play(2);
    Stop();
    Set(*Board(), "Source", "None");
    EXPECT_TRUE(Board()->Get("SourceClass").IsNull());
    // The first round plays the board as it was just edited, the second as it was read back from
    // the save. The list still holds the 3 of the earlier run and must not grow.
    for (const char* round : {"set", "reloaded"}) {
        if (round == std::string_view("reloaded"))
            Reload();
        Play(2);
        Stop();
        EXPECT_THAT(kept.scores, ElementsAre(3)) << round;
    }
}

TEST_F(Leaderboard, TravelsWithItsProjectAndWithNoOther) {
    KeptScores kept;
    // Saved before there is a board, so loading it last shows whether the manager lets go of the
    // board of the project before it.
    const std::string otherProject = Save();
    Give(Add("Health"), "ZScoreBarBehavior");
    SendAtStartFrom("Health");
    const std::string project = Save();

    OpenScene(Mode::Player);
    Load(project);
    Play(2);
    EXPECT_THAT(kept.scores, ElementsAre(5));
    Load(otherProject);
    EXPECT_FALSE(SavedGame().contains("Leaderboard"));
}

} // namespace
} // namespace zavvo
