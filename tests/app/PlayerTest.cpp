/*
 * Publishes games to the test server, opens them in the player by link or by header, and checks
 * loading, play, pause, scores and the ways back out. Most tests follow one path: Publish, Launch,
 * WaitUntilReady, then clicks and steps whose effect is read from the fox's position or from texts
 * on screen. Server().network is shared by the test and the program, so dropping, delaying or
 * mending it in the middle of a test changes what the running player meets.
 */
#include "engine/scene/Scenes.h"
#include "runtime/infra/CacheProxy.h"
#include "services/api/ApiRequest.h"
#include "services/api/ConnectionProxy.h"
#include "services/api/UserData.h"
#include "services/assets/LocalAssetCache.h"
#include "support/GameBuilder.h"
#include "support/app/AppTest.h"
#include "ui/localization/Localization.h"
#include "ui/player/LoadingManager.h"

namespace zavvo {
namespace {

using Game = GameBuilder;

class Player : public AppTest {
protected:
    /// A fox that is steered.
    static ApiDataZavvo FoxGame() {
        ApiDataZavvo game = MakeGame("Fox & the <b>Stars</b>", [] {
            ZSceneObject& fox = Game::Scene().AddObjectToWorldWithUUIDAndPos("heroFox", "Fox", {0, 0}, "image");
            Game::Give(fox, "Z8DirectionMoveBehavior");
        });
        game.header->Description = "Jump, collect every star, reach the cup.";
        game.header->LeaderboardHeader = ApiLeaderboardHeader{"score", "desc", "Stars"};
        return game;
    }

    // The href is read inside As, while `user` is the current one, so the score is sent under that
    // user's own address.
    void Score(const std::string& user, const ApiDataZavvoHeader& game, float value) {
        As(user, [&] {
            const std::string& href = UserData::I().UserHref();
            EXPECT_TRUE(TestServer::Fetch(ApiRequest::SendLeaderboardScore({}, value, href, game)).IsSuccess());
        });
    }

    void WaitUntilReady() {
        // A failed ASSERT leaves only this helper, not the test that called it, so the lines after
        // the call still run.
        ASSERT_TRUE(ui->WaitFor("LoadingManager/play"));
        WaitForNetwork();
    }

    // Checks a load that failed: the message must be the expected one, no play button may be
    // offered, and "ok" must lead to the feed.
    void ExpectWayBackAfter(std::string_view messageKey) {
        ASSERT_TRUE(ui->WaitFor("MessagePanel"));
        ui->Settle();
        EXPECT_EQ(ui->TextOf("MessagePanel/message"), Localization::GetString(messageKey));
        EXPECT_FALSE(ui->Shows("LoadingManager/play"));
        ui->Click("MessagePanel/ok");
        WaitForScene("CommunityScene");
    }

    // Joins place and user without a gap, so a full row reads "1.mika 42". A row with no place
    // begins with the user, as the footer's "ada 02:05" does.
    std::string RowText(const QString& row) {
        return ui->TextOf(row + "/place") + ui->TextOf(row + "/user") + " " + ui->TextOf(row + "/score");
    }
    static float FoxX() { return Game::PositionOf(Game::Find("Fox")).x; }
};

TEST_F(Player, ALinkShowsTheCoverTheAuthorTheCountsAndTheScores) {
    const ApiDataZavvoHeader game = Publish("mika", FoxGame());
    Score("ada", game, 37);
    Score("mika", game, 42);
    // Scores and the like are sent before the launch, so that the player finds them when it loads
    // the game.
    As("ada", [&] { TestServer::Fetch(ApiRequest::LikeZavvo({}, game)); });
    Launch({.link = LinkTo(game), .user = "ada"});
    WaitUntilReady();

    // The title holds markup characters on purpose: they must appear as typed and not turn into
    // bold text.
    EXPECT_EQ(ui->TextOf("LoadingManager/title"), "Fox & the <b>Stars</b>");
    EXPECT_EQ(ui->TextOf("author"), "by: mika");
    // Three counts side by side, not a hundred: 1 like, 0 remixes, 0 plays.
    EXPECT_EQ(ui->TextOf("likes") + ui->TextOf("remixes") + ui->TextOf("plays"), "100");
    EXPECT_EQ(ui->Grab().pixelColor(ui->PointOf("cover")), QColor(120, 200, 255));
    // Ada's 37 was sent first, yet 42 leads, because the leaderboard of FoxGame is ordered "desc".
    EXPECT_EQ(RowText("row1") + ", " + RowText("row2"), "1.mika 42, 2.ada 37");
    EXPECT_FALSE(ui->Shows("footer") || ui->Shows("warningPanel") || ui->Shows("loadingPanel"));
    // Ada likes the game, so the like button's heart is filled: its middle is not of the colour of the button around
    // it.
    const QImage shot = ui->Grab();
    EXPECT_NE(shot.pixelColor(ui->PointOf("like")), shot.pixelColor(ui->PointOf("like", {0.9, 0.5})));
    ui->ShotAtEverySize("player");

    // In a narrow window the scores are hidden until asked for, and can be closed again.
    ui->Resize(600, 960);
    EXPECT_FALSE(ui->Shows("leaderboard"));
    ui->Click("showScores");
    ui->Settle();
    ui->Shot("player-scores");
    ui->Click("leaderboard/close");
    ui->Settle();
    EXPECT_FALSE(ui->Shows("leaderboard"));
}

TEST_F(Player, PlaysByKeysAndJoystickAndPausesResumesAndStartsAgain) {
    Launch({.link = LinkTo(Publish("mika", FoxGame()))});
    WaitUntilReady();
    ui->Click("play");
    ui->Step(10);
    ui->KeyDown(Qt::Key_D);
    ui->Step(5);
    ui->KeyUp(Qt::Key_D);
    ui->Step(15);
    const float afterKeys = FoxX();
    EXPECT_GT(afterKeys, 0.1);

    // A press followed by a drag of 100 pixels to the right steers the fox like a joystick.
    ui->Press({300, 500});
    ui->MoveTo({400, 500});
    ui->Step(5);
    ui->Shot("playing");
    ui->Release({400, 500});
    ui->Step(15);
    const float afterJoystick = FoxX();
    // Measured from where the keys left the fox, so the joystick must have moved it by itself.
    EXPECT_GT(afterJoystick, afterKeys + 0.1);

    ui->Click("pause");
    ui->Shot("paused");
    // A key held during the pause must not move the fox: after resuming, it stands exactly where
    // it stood before.
    ui->KeyDown(Qt::Key_D);
    ui->Step(5);
    ui->KeyUp(Qt::Key_D);
    ui->Click("play");
    EXPECT_FLOAT_EQ(FoxX(), afterJoystick);
    EXPECT_TRUE(Game::Scene().Play().IsRunning() && Time::Scale() == 1);

    ui->Click("pause");
    ui->Click("replay");
    EXPECT_NEAR(FoxX(), 0, 0.001);
    WaitForNetwork();
    // The game was started, resumed and replayed, but counts as one play.
    EXPECT_EQ(Server().network.Requests("POST /plays").size(), 1);

    ui->Click("pause");
    ui->Click("back");
    WaitForScene("CommunityScene");
    // The player was left while paused, and the next scene must still run at normal speed.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Player, AScoreEndsTheGameAndShowsAndPlayThenStartsAnew) {
    Launch({.link = LinkTo(Publish("mika", FoxGame())), .user = "ada"});
    WaitUntilReady();
    ui->Click("play");
    // Moved away from its start at 0, so that the return there after "play" shows a new game and
    // not a resumed one.
    Game::MoveTo(Game::Find("Fox"), {1, 0});
    Game::Scene().CallLeaderboardSending(7);
    ui->Settle();
    ui->Click("YesNoPanel/yes");
    ASSERT_TRUE(ui->WaitFor("row1"));
    EXPECT_EQ(RowText("row1"), "1.ada 7");
    EXPECT_FALSE(ui->Shows("replay"));
    ui->Click("play");
    EXPECT_NEAR(FoxX(), 0, 0.001);
}

TEST_F(Player, AUserOutsideTheTopScoresGetsAFooterAndAnEmptyReplyChangesNothing) {
    ApiDataZavvo race = FoxGame();
    race.header->LeaderboardHeader = ApiLeaderboardHeader{"time", "asc", ""};
    const ApiDataZavvoHeader game = Publish("mika", race);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the footer shows them as "02:05".
    // Zoe's 75.9 becomes "01:15", with the fraction cut off, not rounded.
    Score("ada", game, 3725);
    Launch({.link = LinkTo(game), .user = "ada"});
    WaitUntilReady();

    auto& scores = *FindSceneInstance<LeaderboardHolder>();
    // This reply lists only zoe, so ada, who has a score on the server, appears in the footer. The
    // empty reply that follows must leave both rows standing.
    scores.Init(R"({"objects": [{"user": {"text": "zoe", "href": "/users/zoe"}, "value": 75.9}]})");
    ASSERT_TRUE(ui->WaitFor("footer"));
    scores.Init(R"({"objects": []})");
    EXPECT_EQ(RowText("row1") + ", " + RowText("footer"), "1.zoe 01:15, ada 02:05");
    ui->Shot("player-footer");
}

TEST_F(Player, WarnsOnceOfWhatThisDeviceCannotDo) {
    const ApiDataZavvo game = MakeGame("Marbles", [] {
        // Two objects need the same sensor, but the text compared below holds the warning just
        // once.
        for (const char* name : {"Red", "Blue"})
            Game::Give(Game::Add(name), "ZTiltToMoveBehavior");
    });
    Launch({.link = LinkTo(Publish("mika", game))});
    WaitUntilReady();
    EXPECT_EQ(ui->TextOf("warning"), Localization::GetString("dsc_warning_accelerometer"));
    ui->Shot("player-warning");
}

TEST_F(Player, WithTheServerAwayOnlyACompleteCopyOnTheDevicePlays) {
    const ApiDataZavvoHeader header = Publish("mika", FoxGame());
    Launch({.link = LinkTo(header)});
    WaitUntilReady();
    const ApiDataZavvo project = *UserData::I().CurrentZavvo;
    // The key is the URL without its leading slash. The project is copied from UserData first,
    // while the game is loaded.
    CacheProxy::Save(project, header.Url.substr(1));

    Quit();
    // Dropped between Quit and Launch, so that the new run never has a connection.
    Server().network.Drop();
    Launch();
    OpenPlayer(ApiDataZavvo::Create(header));
    WaitUntilReady();
    ui->Click("play");
    EXPECT_TRUE(Game::Scene().Play().IsRunning() && Game::Scene().GetObject("Fox"));

    // The URL becomes "/zavvos/../zavvos/…", which as a path would lead to the saved copy. It must
    // be treated as a project that is not on the device.
    OpenPlayer(ApiDataZavvo::Create(ApiDataZavvoHeader("Climber", "/zavvos/.." + header.Url)));
    ExpectWayBackAfter("dsc_project_no_offline");

    // The same header played a moment ago. Without the cached assets the copy is no longer
    // complete, and the player must refuse it.
    LocalAssetCache::ClearAssetsCache();
    OpenPlayer(ApiDataZavvo::Create(header));
    ExpectWayBackAfter("dsc_project_no_offline");
}

TEST_F(Player, AConnectionThatComesBackLoadsNoSecondTimeAndTheGameStaysPlayable) {
    const ApiDataZavvoHeader header = Publish("mika", FoxGame());
    Launch({.link = LinkTo(header)});
    WaitUntilReady();
    CacheProxy::Save(*UserData::I().CurrentZavvo, header.Url.substr(1));
    // Held across the reconnection: the handle must still lead to an object at the end, which
    // shows that the scene was not built a second time.
    const Handle<ZSceneObject> fox = &Game::Find("Fox");

    Server().network.Drop();
    ASSERT_TRUE(ui->StepUntil([] { return !ConnectionProxy::IsOnline(); }));
    Server().network.Mend();
    ASSERT_TRUE(ui->WaitFor("progress"));
    // Clicked while the progress is on screen, so the game must react to play and pause even as
    // the connection returns.
    ui->Click("play");
    ui->Click("pause");
    WaitForNetwork();
    ui->Settle();
    EXPECT_TRUE(fox && ui->Shows("replay"));
    EXPECT_FALSE(ui->Shows("progress") || ui->Shows("MessagePanel"));
}

TEST_F(Player, AGameThatHasLoadedGoesOnWhenTheConnectionDrops) {
    Launch({.link = LinkTo(Publish("mika", FoxGame()))});
    WaitUntilReady();
    const Handle<ZSceneObject> fox = &Game::Find("Fox");
    ui->Click("play");

    Server().network.Drop();
    ASSERT_TRUE(ui->StepUntil([] { return !ConnectionProxy::IsOnline(); }));
    ui->Settle();
    EXPECT_FALSE(ui->Shows("MessagePanel"));
    EXPECT_TRUE(fox && Game::Scene().Play().IsRunning());
    // Running is not enough: the fox must still obey the keys without a server.
    ui->KeyDown(Qt::Key_D);
    ui->Step(10);
    ui->KeyUp(Qt::Key_D);
    EXPECT_GT(FoxX(), 0.1);

    ui->Click("pause");
    ui->Click("play");
    EXPECT_TRUE(Game::Scene().Play().IsRunning() && Time::Scale() == 1);
    EXPECT_EQ(Scenes::I().ActiveName(), "PlayerScene");
}

TEST_F(Player, AGameThatIsGoneOrBrokenSaysSoAndLeadsBack) {
    ApiDataZavvo broken = FoxGame();
    // Valid JSON, but without a single scene to play. It gets another message than a project that
    // the server does not know, as tried next.
    broken.data = R"({"Scenes": []})";
    Launch({.link = LinkTo(Publish("mika", broken))});
    ExpectWayBackAfter("dsc_project_unplayable");

    OpenPlayer(ApiDataZavvo::Create(ApiDataZavvoHeader("Gone", "/zavvos/000000000000")));
    ExpectWayBackAfter("dsc_link_no_project");
}

TEST_F(Player, ShowsItsProgressWhileThePicturesArrive) {
    const ApiDataZavvoHeader game = Publish("mika", FoxGame());
    Launch();
    Server().network.Delay("/assets");
    OpenPlayer(ApiDataZavvo::Create(game));
    // The fox is in the scene before its picture has come, since only requests for "/assets" are
    // held back. That is the moment to test.
    ASSERT_TRUE(ui->StepUntil([] { return Game::Scene().GetObject("Fox"); }));
    // The Return key must not start the game while it loads.
    ui->Key(Qt::Key_Return);
    EXPECT_TRUE(ui->Shows("progress") && !ui->Shows("play"));
    EXPECT_FALSE(LoadingManager::I().remixButton->Interactable());
    ui->Shot("player-loading");

    Server().network.Mend();
    WaitUntilReady();
    EXPECT_TRUE(LoadingManager::I().remixButton->Interactable());
    EXPECT_FALSE(ui->Shows("progress"));
}

} // namespace
} // namespace zavvo
