/*
 * Runs the whole application against a test server and checks the feed: its tabs, pages, likes and
 * author cards, and the copies of projects that the device keeps for offline use. The Feed tests
 * click through the screens, while the Sync tests first make the device and the server differ,
 * then open the menu again to start a pass and compare both sides. Counts of requests are
 * cumulative, so tests take a count beforehand and look at the difference. Faults set on the
 * network stay until Mend, which has to come before the step that should succeed.
 */
#include "behaviours/display/leaderboard/LeaderboardManager.h"
#include "platform/DateTime.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "platform/files/Settings.h"
#include "screens/feed/FeedSceneManager.h"
#include "screens/feed/ProjectSync.h"
#include "services/api/ApiConsts.h"
#include "services/api/ApiRequest.h"
#include "services/api/ConnectionProxy.h"
#include "services/api/UserData.h"
#include "services/api/records/ApiLeaderboardScore.h"
#include "services/projects/DeviceProjects.h"
#include "support/GameBuilder.h"
#include "support/TimeZone.h"
#include "support/app/AppTest.h"
#include "ui/dialogs/MessagePanel.h"
#include "ui/localization/Localization.h"
#include "ui/startup/TransitionManager.h"
#include "ui/windows/WindowManager.h"

#include <QDate>
#include <QLocale>
#include <QTcpServer>
#include <QUrl>

namespace zavvo {
namespace {

class Feed : public AppTest {
protected:
    // One answer can lead to another request, and so can the screen that it fills, so network and
    // interface are let settle by turns, three times over.
    void Idle() {
        for (int round = 0; round < 3; ++round) {
            WaitForNetwork();
            ui->Settle();
        }
    }
    // Despite its parameter's name, it serves for whatever can be clicked: tabs, pages, buttons,
    // cards and entries of a list. The wait before the click lets an earlier change of the feed
    // finish; the wait after it lets the new content arrive.
    void Open(const QString& tab) {
        Idle();
        ui->Click(tab);
        Idle();
    }
    // Loads the menu again without ending the application. The Sync tests use it to start one more
    // pass over the projects.
    void Reopen() {
        TransitionManager::I().LoadMenu();
        Idle();
    }
    void Like(const std::string& user, const std::vector<ApiDataZavvoHeader>& games) {
        As(user, [&] {
            // The ASSERT returns from the lambda only, so a like that fails ends this user's likes
            // but not the test.
            for (const ApiDataZavvoHeader& game : games)
                ASSERT_TRUE(TestServer::Fetch(ApiRequest::LikeZavvo({}, game)).IsSuccess());
        });
    }
    std::size_t AuthorsAsked() { return Server().network.Requests("users?url").size(); }
    // The accounts are made during the test, so the year in which they joined is the current one.
    static std::string Joined() { return "Making games since " + DateTime::Now().FormatLocal("yyyy"); }
    /// Presses the button and returns the note that it brings, which it closes.
    std::string AnswerTo(const QString& button) {
        Open(button);
        const std::string said = ui->TextOf("DialogPanel/message");
        ui->Key(Qt::Key_Escape);
        return said;
    }
    // Asks the server directly as the signed-in user, past all that the application holds. The
    // order is by name ("%2b" is an encoded plus sign), so tests can rely on positions: "A equal"
    // is 0, "B newer here" 1, "C newer there" 2 and "Made offline" 3. A reply that is no list
    // makes value() throw.
    static std::vector<ApiDataZavvoHeader> OnServer() {
        const UserData& user = UserData::I();
        const auto request = ApiRequest::UserZavvos({}, user.UserHref(), user.UserToken(), "%2bname", 100, 0);
        return ApiDataZavvoHeader::CreateList(TestServer::Fetch(request).body).value();
    }
};

/// Three published projects, the same on both sides, newer on the device and newer on the server, and one that was
/// made offline.
class Sync : public Feed {
protected:
    // Leaves the device with one equal copy, one with an unsent change, one that is out of date
    // and one project that the server has never seen. The changes are stored behind the
    // application's back, so nothing is sent until the next pass.
    void Diverge() {
        madeOffline = MakeGame("Made offline");
        for (const char* name : {"A equal", "B newer here", "C newer there"})
            urls.push_back(Publish("ada", MakeGame(name)).Url);
        // The games are published first, so that this launch brings their copies to the device;
        // the loads below depend on them.
        Launch({.user = "ada"});
        Idle();
        // A change here is made to the version that the copy has; a copy of an older version is stale.
        ApiDataZavvo changed = DeviceProjects::Load(urls[1]).value();
        changed.header->Description = "changed here";
        // StoreChange also records that the copy has something to send. The stale copy below goes
        // through plain Store instead, so its "changed here" is not a change to keep and has to
        // give way to the server's version.
        DeviceProjects::StoreChange(changed);
        ApiDataZavvo stale = DeviceProjects::Load(urls[2]).value();
        stale.header->Timestamp -= 3600;
        stale.header->Description = "changed here";
        DeviceProjects::Store(stale);
        ApiDataZavvo offline = madeOffline;
        // A project without an address on the server is kept under a temporary one. The slash in
        // the name must not get in the way of storing and finding it.
        offline.header->Url = DeviceProjects::NewTemporaryUrl("Made/offline");
        DeviceProjects::Store(offline);
        // The cover is stored apart from the project and is needed when the project is first
        // uploaded.
        DeviceProjects::StoreCover(offline.header->Url, offline.header->Bitmap);
    }

    // To be called once a pass has ended without faults. It expects the change made here on the
    // server, the server's version of the stale copy here, and the offline project on both sides
    // under an address of the server.
    void ExpectTheNewestOnBothSides() {
        const auto after = OnServer();
        // Exactly four: a project uploaded twice would make five, and one taken for another would
        // leave three.
        ASSERT_EQ(after.size(), 4u);
        EXPECT_EQ(after[0].Description, "");
        EXPECT_EQ(after[1].Description, "changed here");
        EXPECT_EQ(after[3].Name, "Made offline");
        EXPECT_THAT(DeviceProjects::TemporaryUrls(), testing::IsEmpty());
        EXPECT_EQ(DeviceProjects::Load(after[3].Url)->data, madeOffline.data);
        std::vector<std::pair<std::string, std::int64_t>> listed, onServer;
        for (const ApiDataZavvoHeader& header : after) {
            onServer.emplace_back(header.Url, header.Timestamp);
            // This also covers "C newer there", which has no line of its own above: its stale
            // description must have been replaced by the server's.
            EXPECT_EQ(DeviceProjects::Load(header.Url).value().header->Description, header.Description) << header.Name;
        }
        for (const ApiDataZavvoHeader& header : TransitionManager::ReadOfflineList())
            listed.emplace_back(header.Url, header.Timestamp);
        // Address and time have to agree for every project, but the list on the device may have an
        // order of its own.
        EXPECT_THAT(listed, testing::UnorderedElementsAreArray(onServer));
    }

    // Counts since the server was started, including what Diverge caused.
    std::size_t Sent(const std::string& pattern) { return Server().network.Requests(pattern).size(); }

    // Addresses on the server in the order of publishing: 0 is equal, 1 is newer here and 2 is
    // newer there.
    std::vector<std::string> urls;
    ApiDataZavvo madeOffline;
};

class SyncInZone : public Sync, public testing::WithParamInterface<const char*> {};

struct Cut {
    /// Whether the server gets the request before the connection breaks. No answer comes back either way.
    bool reachesServer;
    // A part of the request line. The ending tells requests apart: "POST /zavvos HTTP" creates a
    // project, and "POST /zavvos/" goes on with the address of one to save over.
    const char* request;
};

// GoogleTest finds this by its name and the type's namespace, and uses it to name the parameter in
// its reports. Without it the struct would be printed as bytes.
void PrintTo(const Cut& cut, std::ostream* out) {
    *out << (cut.reachesServer ? "the answer to " : "") << cut.request;
}

class SyncCut : public Sync, public testing::WithParamInterface<Cut> {};

/// How a child's account on the computer's own server comes to an end.
enum class Ending { AccountDeleted, DatabaseDamaged, DatabaseDeleted };

void PrintTo(Ending ending, std::ostream* out) {
    // Indexed by the value of the enum, so the texts must stay in its order and a new ending needs
    // its text at the same place.
    constexpr const char* Names[] = {"the account is deleted", "the database is damaged", "the database is deleted"};
    *out << Names[static_cast<int>(ending)];
}

class SyncAfterAnEnd : public Feed, public testing::WithParamInterface<Ending> {
protected:
    /// As the editor keeps a game that the signed-in child has not saved online yet.
    static void KeepMadeHere(ApiDataZavvo project) {
        // The project is a copy of the caller's, whose header and data stay as they were for the
        // comparisons at the end of the test.
        project.header->Url = DeviceProjects::NewTemporaryUrl(project.header->Name);
        project.header->UserHref = UserData::I().UserHref();
        DeviceProjects::Store(project);
        DeviceProjects::StoreCover(project.header->Url, project.header->Bitmap);
    }
    /// Opens "My Projects" and gives the names that it lists, and whether the cards and the list file agree.
    std::vector<std::string> Listed() {
        // Opening the tab first brings the list up to date before the file is read.
        Open("My Projects");
        std::vector<std::string> names;
        for (const ApiDataZavvoHeader& header : TransitionManager::ReadOfflineList())
            names.push_back(header.Name);
        std::ranges::sort(names);
        // A page holds 20 cards, so the two counts can only agree while the list is no longer than
        // that.
        EXPECT_EQ(ui->Get("cards").property("count").toInt(), std::ssize(names));
        EXPECT_EQ(ui->Shows("emptyHint"), names.empty());
        return names;
    }
};

} // namespace

TEST_F(Feed, PagesOwnProjectsAndOpensOneToPlayAndEdit) {
    ApiDataZavvo game = MakeGame("Game");
    for (int i = 1; i <= 21; ++i) {
        game.header->Name = "Game " + std::to_string(i);
        Publish("ada", game);
    }
    Launch({.user = "ada"});
    Open("My Projects");
    EXPECT_EQ(ui->Get("cards").property("count"), 20);
    ui->ShotAtEverySize("feed");
    Open("page2");
    EXPECT_EQ(ui->Get("cards").property("count"), 1);
    Open("sort");
    Open("=A to Z");
    // Names are sorted as text, which puts "Game 10" before "Game 2" and "Game 9" last of the 21.
    // It is thus the only card of page 2, and choosing an order has kept that page open; page 1
    // would begin with "Game 1".
    EXPECT_EQ(ui->TextOf("card"), "Game 9");

    ui->Click("card");
    ASSERT_TRUE(ui->WaitFor("edit"));
    Open("edit");
    WaitForScene("EditorScene");
    EXPECT_FALSE(UserData::I().CurrentZavvo->isRemix);
}

TEST_F(Feed, AFriendLikesFlagsAndRemixesAGame) {
    const ApiDataZavvoHeader game = Publish("mika", MakeGame("Fox"));
    Launch({.link = LinkTo(game), .user = "ada"});
    ASSERT_TRUE(ui->WaitFor("like"));
    const auto heart = [&] { return ui->Get("like").property("glyph").toString(); };
    // Count and heart are compared as one text, so that neither can change without the other.
    EXPECT_EQ(ui->TextOf("likes") + " " + heart().toStdString(), "0 favorite_border");
    EXPECT_EQ(AnswerTo("like"), "Thank you!");
    EXPECT_EQ(ui->TextOf("likes") + " " + heart().toStdString(), "1 favorite") << "at once, as the server counts it";
    EXPECT_EQ(AnswerTo("like"), "You already like this game.");
    EXPECT_EQ(ui->TextOf("likes") + " " + heart().toStdString(), "1 favorite");
    // Only the flag's request fails, and the child has to be told so instead of being thanked.
    Server().network.Answer("flags", 500);
    EXPECT_THAT(AnswerTo("flag"), testing::HasSubstr("did not get through"));
    ui->Shot("actions");

    Open("back");
    // The game is reached again through the list of likes, which shows that the like has also
    // arrived there.
    Open("My Likes");
    Open("card");
    Open("remix");
    WaitForScene("EditorScene");
    EXPECT_EQ(UserData::I().CurrentZavvo->remixSource, game.Url);
}

TEST_F(Feed, AGameOpenedAgainShowsTheLikeThatTheServerHolds) {
    const ApiDataZavvoHeader game = Publish("mika", MakeGame("Fox"));
    Launch({.link = LinkTo(game), .user = "ada"});
    ASSERT_TRUE(ui->WaitFor("like"));
    const auto shown = [&] {
        // The page may first show what the device holds, so the server's answer is awaited before
        // reading.
        Idle();
        return ui->TextOf("likes") + " " + ui->Get("like").property("glyph").toString().toStdString();
    };
    EXPECT_EQ(AnswerTo("like"), "Thank you!");

    Open("back");
    Open("My Likes");
    Open("card");
    ASSERT_TRUE(ui->WaitFor("like"));
    EXPECT_EQ(shown(), "1 favorite") << "opened again";

    // Application and server both stop, so the like can only come from what they have stored.
    Quit();
    Server().process.Stop();
    Server().process.Start();
    Launch({.link = LinkTo(game), .user = "ada"});
    ASSERT_TRUE(ui->WaitFor("like"));
    EXPECT_EQ(shown(), "1 favorite") << "after the server and the application have started again";

    // The like is Ada's: another child sees the count, and an empty heart.
    Launch({.link = LinkTo(game), .user = "bob", .computer = "second"});
    ASSERT_TRUE(ui->WaitFor("like"));
    EXPECT_EQ(shown(), "1 favorite_border");
    EXPECT_EQ(AnswerTo("like"), "Thank you!");
    EXPECT_EQ(shown(), "2 favorite");
}

TEST_F(Feed, OwnProjectsAreListedInTheChosenOrder) {
    for (const char* name : {"Bee", "Ant", "Cat"})
        Publish("ada", MakeGame(name));
    Launch({.user = "ada"});
    Open("My Projects");
    const auto names = [&] {
        std::vector<std::string> shown;
        for (QQuickItem* card : ui->FindAll("card"))
            shown.push_back(card->property("text").toString().toStdString());
        return shown;
    };
    // Without a choice the newest comes first. Published as Bee, Ant, Cat, the games give a
    // different sequence for each of the four orders, so a choice that does nothing is noticed.
    EXPECT_THAT(names(), testing::ElementsAre("Cat", "Ant", "Bee"));
    for (const auto& [order, expected] : {std::pair{"=A to Z", std::vector<std::string>{"Ant", "Bee", "Cat"}},
                                          std::pair{"=Z to A", std::vector<std::string>{"Cat", "Bee", "Ant"}},
                                          std::pair{"=Oldest first", std::vector<std::string>{"Bee", "Ant", "Cat"}}}) {
        Open("sort");
        Open(order);
        EXPECT_EQ(names(), expected) << order;
    }
}

TEST_F(Feed, TheTitleFollowsTheTabAndACardShowsWhoMadeItsGame) {
    const ApiDataZavvoHeader fox = Publish("mika", MakeGame("Fox"));
    const ApiDataZavvoHeader cat = Publish("mika", MakeGame("Cat"));
    Publish("ada", MakeGame("Mine"));
    Like("ada", {fox, cat});
    Launch({.user = "ada"});
    Open("My Likes");
    EXPECT_EQ(ui->TextOf("feedTitle"), "My Likes");

    // Taken after the tab has loaded, so that only requests caused by opening an author's card are
    // counted from here.
    const std::size_t asked = AuthorsAsked();
    Open("authorOf");
    ASSERT_TRUE(ui->WaitFor("UserInfoPanel/userName"));
    EXPECT_EQ(ui->TextOf("UserInfoPanel/userName"), "mika");
    EXPECT_EQ(ui->TextOf("UserInfoPanel/joined"), Joined());
    EXPECT_EQ(AuthorsAsked(), asked + 1);
    // One backdrop, not one for each layer of the card; it must go with the card.
    EXPECT_EQ(ui->FindAll("dimmed").size(), 1);
    ui->ShotAtEverySize("UserInfoPanel");
    ui->Key(Qt::Key_Escape);
    ui->Settle();
    EXPECT_FALSE(ui->Shows("UserInfoPanel"));
    EXPECT_FALSE(ui->Shows("dimmed"));

    // One's own profile comes from the device, even while the server would fail.
    Server().network.Answer("users?url", 500);
    Open("My Projects");
    EXPECT_EQ(ui->TextOf("feedTitle"), "My Projects");
    Open("authorOf");
    EXPECT_EQ(ui->TextOf("UserInfoPanel/userName"), "ada");
    EXPECT_EQ(ui->TextOf("UserInfoPanel/joined"), Joined());
    EXPECT_EQ(AuthorsAsked(), asked + 1);

    // Someone else's, then, cannot be shown; the card says so and stops waiting.
    Open("My Likes");
    Open("authorOf");
    ASSERT_TRUE(ui->WaitFor("UserInfoPanel/unknown"));
    EXPECT_FALSE(ui->Shows("UserInfoPanel/userName"));
    ui->Click("UserInfoPanel/close");
    ui->Settle();
    EXPECT_FALSE(ui->Shows("UserInfoPanel"));
}

TEST_F(Feed, TheTitleAndTheDateFollowALanguageChosenWhileTheFeedShows) {
    // The expected text comes from Qt's own names for days and months, so the test holds on every
    // day of the year.
    const auto today = [](QLocale::Language language, QLocale::Country country, const char* format) {
        return QLocale(language, country).toString(QDate::currentDate(), format).toStdString();
    };
    Launch({.user = "ada"});
    Open("My Projects");
    EXPECT_EQ(ui->TextOf("date"), today(QLocale::English, QLocale::UnitedStates, "dddd, MMMM dd"));

    // The screen is not loaded again: title and date have to change where they stand.
    Localization::I().LoadLocalization("fr");
    Idle();
    EXPECT_EQ(ui->TextOf("feedTitle"), "Mes jeux");
    EXPECT_EQ(ui->TextOf("date"), today(QLocale::French, QLocale::Canada, "dddd d MMMM"));
    ui->Shot("feed-fr");
}

TEST_F(Feed, TheColumnsFollowTheWindowsShapeAndInPortraitTheTabsAreAList) {
    Publish("ada", MakeGame("Mine"));
    Launch({.user = "ada"});
    // At a height of 1000, the widths lie on both sides of the limits. The third column comes just
    // above 1.3 times the height (1301 against 1300) and the second just above 0.7 times (701
    // against 700). The fourth comes somewhere between 1600 and 1700.
    const struct { int width, columns; } shapes[] = {{1700, 4}, {1600, 3}, {1301, 3}, {1300, 2}, {701, 2}, {700, 1}};
    for (const auto& shape : shapes) {
        ui->Resize(shape.width, 1000);
        EXPECT_EQ(ui->Get("cards").property("columnCount"), shape.columns) << shape.width;
    }

    ui->Resize(768, 1024);
    Idle();
    // In portrait the tabs are not on the screen until the chooser is opened, so the tab is picked
    // from its list.
    EXPECT_FALSE(ui->Shows("My Likes"));
    Open("tabChooser");
    Open("=My Likes");
    EXPECT_EQ(ui->TextOf("feedTitle"), "My Likes");
    EXPECT_EQ(ui->TextOf("tabChooser"), "My Likes");
    EXPECT_TRUE(ui->Shows("emptyHint"));
    ui->Shot("feed-portrait");
}

TEST_F(Feed, OfflineTheTopBarAndTheAuthorCardShowTheStoredProfile) {
    Publish("ada", MakeGame("Mine"));
    Launch({.user = "ada"});
    Idle();
    // Without a pattern every request is cut off, and the application has to notice by itself that
    // it is offline.
    Server().network.Drop();
    ASSERT_TRUE(ui->StepUntil([] { return !ConnectionProxy::IsOnline(); }));
    Idle();
    EXPECT_EQ(ui->TextOf("profile"), "ada");
    Open("authorOf");
    EXPECT_EQ(ui->TextOf("UserInfoPanel/userName"), "ada");
    EXPECT_EQ(ui->TextOf("UserInfoPanel/joined"), Joined());
    ui->ShotAtEverySize("offline-author");
}

// Each return to the window checks the session, and a server that fails or cannot be reached is no refusal.
TEST_F(Feed, AFailedCheckOfTheSessionKeepsItAndTheListOfProjects) {
    Publish("ada", MakeGame("Mine"));
    Launch({.user = "ada"});
    Open("My Projects");
    ASSERT_EQ(ui->Get("cards").property("count"), 1);
    Server().network.Answer("/users?", 500);
    // The same call that a return to the window makes. An answer of 500 must neither sign the
    // child out, nor open the login window, nor empty the list on the device.
    UserData::I().ReloadUser();
    Idle();
    EXPECT_TRUE(UserData::I().IsUserLoggedIn());
    EXPECT_FALSE(WindowManager::I().IsOpen("LoginPanel"));
    EXPECT_EQ(TransitionManager::ReadOfflineList().size(), 1u);

    Server().network.Drop();
    UserData::I().ReloadUser();
    ASSERT_TRUE(ui->StepUntil([] { return !ConnectionProxy::IsOnline(); }));
    Idle();
    Open("My Projects");
    EXPECT_EQ(ui->Get("cards").property("count"), 1);
}

TEST_F(Feed, AProfileWhoseDateCannotBeReadLeavesTheStoredCopies) {
    Publish("ada", MakeGame("Mine"));
    Launch({.user = "ada"});
    Idle();
    // A well-formed answer except for "created_at", which is no date.
    Server().network.Answer("users?url", 200, R"({"objects": [{"handle": "someone", "description": "new",
        "created_at": "soon", "image_url": "", "banner_url": "", "likes_received": 0, "plays_received": 0,
        "remixes_received": 0}]})");
    UserData::I().ReloadUser();
    Idle();
    // Shows that the answer was taken in. The top bar and the author's card must still read the
    // stored profile, which a record with such a date may not replace.
    ASSERT_EQ(UserData::I().CurrentUser.handle, "someone");
    EXPECT_EQ(ui->TextOf("profile"), "ada");
    Open("My Projects");
    Open("authorOf");
    EXPECT_EQ(ui->TextOf("UserInfoPanel/userName"), "ada");
    EXPECT_EQ(ui->TextOf("UserInfoPanel/joined"), Joined());
}

TEST_F(Feed, AStalledRequestIsGivenUpAfter80SecondsAndCanBeResent) {
    Publish("ada", MakeGame("Fox"));
    Launch({.user = "ada"});
    Idle();
    Server().network.Delay("zavvos?");
    // Clicked directly, as Open would go on to wait for the very request that is held back.
    ui->Click("My Projects");
    // The engine's clock is moved instead of waiting: 79 seconds are within the limit, and two
    // more bring it past 80.
    Engine::Current().Step(79);
    ui->Step(3);
    EXPECT_FALSE(ui->Shows("MessagePanel/message"));
    Engine::Current().Step(2);
    ASSERT_TRUE(ui->WaitFor("MessagePanel/message"));
    EXPECT_EQ(MessagePanel::message, "dsc_no_connection");
    // Mended before the retry, as the second request would otherwise be held back like the first.
    Server().network.Mend();
    Idle();
    ui->Key(Qt::Key_Return);
    EXPECT_TRUE(ui->WaitFor("card"));
}

TEST_F(Feed, AFailedListOrPageSaysSoAndTheRetryBringsItBack) {
    const ApiDataZavvoHeader fox = Publish("ada", MakeGame("Fox"));
    Server().PlaceIn("Toys", {fox.Url});
    // What each failure must look like: the message, no loading sign left behind and no cards. The
    // network is mended before Return presses the message's button, so that the retry gets
    // through.
    const auto expectRetryOffered = [&] {
        ASSERT_TRUE(ui->WaitFor("MessagePanel/message"));
        EXPECT_EQ(MessagePanel::message, "dsc_no_connection");
        EXPECT_FALSE(ui->Shows("LoadingPanel"));
        EXPECT_EQ(ui->Get("cards").property("count"), 0);
        Server().network.Mend();
        ui->Key(Qt::Key_Return);
        Idle();
    };

    // A request made while the feed is loading at the start, so the tabs themselves only appear
    // after the retry.
    Server().network.Answer("_limit=1000", 500);
    Launch({.user = "ada"});
    Idle();
    ui->Shot("feed-failed");
    expectRetryOffered();
    EXPECT_TRUE(ui->Shows("My Projects") && ui->Shows("Toys"));
    EXPECT_GT(ui->Get("cards").property("count").toInt(), 0);

    // A tab needs two answers, first its placements and then the games at those addresses. Either
    // may fail.
    for (const char* request : {"placements?", "url$in"}) {
        SCOPED_TRACE(request);
        // Another tab is opened first, so that opening "Toys" asks the server again.
        Open("My Projects");
        Server().network.Answer(request, 503);
        Open("Toys");
        expectRetryOffered();
        EXPECT_EQ(ui->Get("cards").property("count"), 1);
        EXPECT_EQ(ui->TextOf("card"), "Fox");
    }
}

TEST_F(Feed, ATabOf101GamesHasSixPagesInTwoGroups) {
    std::vector<std::string> urls;
    ApiDataZavvo game = MakeGame("Game");
    As("mika", [&] {
        // One cover is uploaded and its key used for all 101 games. Cutting the length of AwsUrl
        // off the front leaves the key, which requires the upload's address to begin with it.
        const std::string key = TestServer::Upload(game.header->Bitmap, "png").substr(ApiConsts::AwsUrl().size());
        for (int i = 1; i <= 101; ++i) {
            game.header->Name = "Game " + std::to_string(i);
            // The last argument is false for a new game; the tests that save over an existing one
            // pass true.
            const HttpResponse saved = TestServer::Fetch(ApiRequest::SaveZavvo({}, game, key, false));
            urls.push_back(ApiDataZavvoHeader::Create(ParseJson(saved.body).value()).value().Url);
        }
    });
    Server().PlaceIn("Toys", urls);
    Launch({.user = "ada"});
    Open("Toys");
    // 101 games at 20 to a page make five full pages and a sixth with one card. Page buttons come
    // in groups of five, so page 6 is alone in the second group.
    EXPECT_EQ(ui->Get("cards").property("count"), 20);
    for (const char* page : {"page1", "page5", "laterPages"})
        EXPECT_TRUE(ui->Shows(page)) << page;
    EXPECT_FALSE(ui->Shows("page6"));
    ui->Shot("feed-paged");

    Open("laterPages");
    EXPECT_TRUE(ui->Shows("page6"));
    EXPECT_FALSE(ui->Shows("page5") || ui->Shows("page7"));
    // Turning to the later group also opens its first page, which holds the last game.
    EXPECT_EQ(ui->Get("cards").property("count"), 1);
    Open("earlierPages");
    Open("page5");
    EXPECT_EQ(ui->Get("cards").property("count"), 20);
}

TEST_F(Feed, TheOtherFeedIsReachedByTheSwitchAndLeadsBack) {
    Launch({.user = "ada"});
    Idle();
    ui->Click("switchFeed");
    WaitForScene(SceneNames::Discovery);
    Idle();
    EXPECT_TRUE(ui->Shows("Featured"));
    EXPECT_FALSE(ui->Shows("My Projects"));
    EXPECT_GT(ui->Get("cards").property("count").toInt(), 0);
    ui->ShotAtEverySize("community");
    ui->Click("switchFeed");
    WaitForScene(SceneNames::Community);
    Idle();
    EXPECT_TRUE(ui->Shows("My Projects"));
}

TEST_F(Feed, WhatAClassPublishesIsNewestFirstInTheCommunitysNewTab) {
    Publish("ada", MakeGame("Older"));
    Publish("mika", MakeGame("Newer"));
    Launch({.user = "bea"});
    Idle();
    ui->Click("switchFeed");
    WaitForScene(SceneNames::Discovery);
    Open("New");
    std::vector<std::string> shown;
    for (QQuickItem* card : ui->FindAll("card"))
        shown.push_back(card->property("text").toString().toStdString());
    // The games come from two children and are read by a third, so the tab has to gather the whole
    // class, the latest first.
    EXPECT_THAT(shown, testing::ElementsAre("Newer", "Older"));
    ui->Shot("community-new");
}

TEST_F(Feed, TheVersionIsAskedForOnceADayAndANewerOneIsOffered) {
    Server();
    Launch({.user = "ada"});
    Idle();
    // Sets the time of the last check, opens the menu again and gives the number of version
    // requests that this caused.
    const auto asked = [&](const std::string& stored) {
        Settings::SetString("versionCheck", stored);
        const std::size_t before = Server().network.Requests("GET /client_version").size();
        Reopen();
        return Server().network.Requests("GET /client_version").size() - before;
    };
    const auto hoursAgo = [](int hours) {
        return DateTime{DateTime::Now().sinceEpoch - std::chrono::hours(hours)}.ToIso();
    };
    // A day is the limit: 23 hours after a check nothing is asked, after 25 hours it is. A stored
    // time that cannot be read counts as no check at all.
    EXPECT_EQ(asked(hoursAgo(23)), 0u);
    EXPECT_EQ(asked(hoursAgo(25)), 1u);
    EXPECT_EQ(asked("yesterday"), 1u);
    // The check above found nothing newer, so its time was written over the unreadable one.
    const std::optional<DateTime> checked = DateTime::Parse(Settings::GetString("versionCheck"));
    ASSERT_TRUE(checked);
    EXPECT_LT(DateTime::Now().sinceEpoch - checked->sinceEpoch, std::chrono::minutes(1));
    EXPECT_FALSE(WindowManager::I().IsOpen("ForceUpdatePanel"));

    // One more than the last version that this application knows, which is the smallest number
    // that counts as newer.
    Server().network.Answer("GET /client_version", 200,
                            R"({"objects": [{"version": )" + std::to_string(ApiConsts::ApiVersionInt.back() + 1) +
                                "}]}");
    EXPECT_EQ(asked(""), 1u);
    EXPECT_TRUE(WindowManager::I().IsOpen("ForceUpdatePanel"));
    // No time is stored when a newer version is offered, so the next opening asks and offers
    // again.
    EXPECT_EQ(Settings::GetString("versionCheck"), "");
    ui->Shot("feed-new-version");
}

TEST_F(Feed, APublishedGameIsPlayedScoredLikedAndRemixedOnAnotherComputer) {
    Server();
    Launch({.user = "ada"});
    OpenEditor();
    ui->Step(3);
    // The editor opens with this window in front, which has to go before anything can be placed.
    WindowManager::I().CloseWindow("OrientationPanel", {.force = true});
    GameBuilder::Scene().AddObjectToWorldWithUUIDAndPos("heroFox", "Fox", {0, 0}, "image");
    LeaderboardManager::I().AddLeaderboard().SetProperty("Prefix", "Stars");
    Idle();
    ui->Click("settings");
    ui->Settle();
    ui->Fill("titleInput", "Fox");
    ui->Click("publish");
    ASSERT_TRUE(ui->WaitFor("MessagePanel/message"));
    EXPECT_EQ(MessagePanel::message, "dsc_share_clipboard");
    EXPECT_EQ(ui->TextOf("MessagePanel/ok"), "Thanks");
    const std::string link = clipboard;
    const std::string url = UserData::I().CurrentZavvo->header->Url;
    // The link in the clipboard ends with the identifier under which the server stored the game,
    // and this is what the second computer opens.
    ASSERT_THAT(link, testing::EndsWith(DeviceProjects::IdOf(url)));

    Launch({.link = link, .user = "mika", .computer = "second"});
    ASSERT_TRUE(ui->WaitFor("LoadingManager/play"));
    Idle();
    EXPECT_EQ(ui->TextOf("title"), "Fox");
    EXPECT_EQ(AnswerTo("like"), Localization::GetString("lbl_thank_you"));
    // Open is used here instead of AnswerTo, which would close the note before the picture is
    // taken.
    Open("like");
    EXPECT_EQ(ui->TextOf("DialogPanel/message"), Localization::GetString("dsc_liked"));
    ui->Shot("journey-liked");
    ui->Key(Qt::Key_Escape);
    ui->Click("LoadingManager/play");
    ui->Settle();
    GameBuilder::Scene().CallLeaderboardSending(7);
    ui->Settle();
    ui->Click("YesNoPanel/yes");
    ASSERT_TRUE(ui->WaitFor("row1"));
    EXPECT_EQ(ui->TextOf("row1/user") + " " + ui->TextOf("row1/score"), "mika 7");
    ui->Shot("journey-scores");

    Open("back");
    Open("My Likes");
    Open("card");
    EXPECT_EQ(ui->TextOf("likes"), "1");
    EXPECT_EQ(ui->TextOf("plays"), "1");
    Open("remix");
    WaitForScene(SceneNames::Editor);
    EXPECT_EQ(UserData::I().CurrentZavvo->remixSource, url);
    ui->Step(3);
    WindowManager::I().CloseWindow("OrientationPanel", {.force = true});
    ui->Click("settings");
    ui->Settle();
    ui->Click("SettingsPanel/save");
    ASSERT_TRUE(ui->WaitFor("saved"));

    // Read from the server itself, as the numbers on the screen could be the application's own.
    const ApiDataZavvoHeader counted =
        ApiDataZavvo::CreateFirst(TestServer::Fetch(ApiRequest::ZavvoData({}, url)).body).value().header.value();
    EXPECT_EQ(counted.LikeCount, 1);
    EXPECT_EQ(counted.RemixCount, 1);
    // At least one, as the game has been opened more than once by now and the exact count does not
    // matter here.
    EXPECT_GE(counted.PlayCount, 1);
    const HttpResponse scores = TestServer::Fetch(ApiRequest::GetTopLeaderboardScores({}, counted, 10));
    EXPECT_EQ(ApiLeaderboardScore::CreateList(scores.body).value().size(), 1u);
    // Lets the last requests end before the test does.
    Idle();
}

TEST_F(Sync, AnUnreadableCopyAndListAreSkippedAndCostNoNewerCopy) {
    // One copy and the list file are then spoilt. The other copies still hold an unsent change and
    // an offline project, which must not be lost along with them.
    Diverge();
    for (const std::string& file : {std::string("projects.txt"), "zavvos/" + DeviceProjects::IdOf(urls[0])})
        Files::Write(Paths::Data() / file, "not a record");
    Reopen();
    // The unreadable files have to be reported. The errors are taken here because they are
    // expected.
    EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty()));
    const auto after = OnServer();
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after[1].Description, "changed here");
    EXPECT_NE(DeviceProjects::Load(urls[2]).value().header->Description, "changed here");
    EXPECT_EQ(after[3].Name, "Made offline");
    // The list has been written anew from the server's answer and the copies that could be read.
    EXPECT_EQ(TransitionManager::ReadOfflineList().size(), 4u);
    TakeErrors();
}

// A game made on another computer, a game whose copy here is damaged and every game of a second child who signs in
// here get their copies at the next pass, so that each can be played offline.
TEST_F(Sync, EveryPassBringsTheCopiesOfTheSignedInChildsGamesUpToTheServersList) {
    Diverge();
    Idle();
    Files::Write(Paths::Data() / "zavvos" / DeviceProjects::IdOf(urls[0]), "not a record");
    // The application is closed while the games below are published, so no running pass can have
    // fetched them.
    Quit();
    const ApiDataZavvo atSchool = MakeGame("Made at school");
    const std::string schoolUrl = Publish("ada", atSchool).Url;
    const ApiDataZavvo ofBea = MakeGame("Bea's");
    const std::string beaUrl = Publish("bea", ofBea).Url;

    Launch({.user = "ada"});
    Idle();
    // Reading the damaged copy reports an error, as it should.
    TakeErrors();
    ASSERT_TRUE(DeviceProjects::Load(schoolUrl));
    EXPECT_EQ(DeviceProjects::Load(schoolUrl)->data, atSchool.data);
    ASSERT_TRUE(DeviceProjects::Load(urls[0]));
    EXPECT_EQ(DeviceProjects::Load(urls[0])->header->Name, "A equal");

    // The same computer with another child: the copies have to follow whoever is signed in.
    Launch({.user = "bea"});
    Idle();
    ASSERT_TRUE(DeviceProjects::Load(beaUrl));
    EXPECT_EQ(DeviceProjects::Load(beaUrl)->data, ofBea.data);
}

// An empty list of one's own games, where this computer has seen them on the server, may be the server's mistake: a
// game leaves the list only once the server says that it has been deleted.
TEST_F(Sync, AnEmptyListTakesOffTheListOnlyTheGamesThatTheServerSaysAreDeleted) {
    Diverge();
    // One undisturbed pass, after which the device has seen all four games on the server.
    Reopen();
    Idle();
    const auto listed = [] {
        std::vector<std::string> names;
        for (const ApiDataZavvoHeader& header : TransitionManager::ReadOfflineList())
            names.push_back(header.Name);
        std::ranges::sort(names);
        return names;
    };
    const std::vector<std::string> all = {"A equal", "B newer here", "C newer there", "Made offline"};
    ASSERT_EQ(listed(), all);
    // An unsent change that has to outlast both the empty list and the deletion of another game.
    ApiDataZavvo changed = DeviceProjects::Load(urls[1]).value();
    changed.header->Description = "changed again";
    DeviceProjects::StoreChange(changed);

    Server().network.Answer("GET /zavvos?_exclude", 200, R"({"objects": []})");
    Reopen();
    Idle();
    EXPECT_EQ(listed(), all);
    Open("My Projects");
    EXPECT_EQ(ui->Get("cards").property("count").toInt(), 4);

    // The list is still answered as empty, but asking for this one game now shows that it is gone.
    // So "A equal" leaves the list and the other three stay.
    ASSERT_TRUE(
        TestServer::Fetch(ApiRequest::DeleteZavvo({}, DeviceProjects::Load(urls[0])->header.value())).IsSuccess());
    Reopen();
    Idle();
    EXPECT_EQ(listed(), std::vector<std::string>(all.begin() + 1, all.end()));
    EXPECT_EQ(DeviceProjects::Load(urls[1])->header->Description, "changed again");
    Server().network.Mend();
    Reopen();
    Idle();
    EXPECT_EQ(listed(), std::vector<std::string>(all.begin() + 1, all.end()));
    // With "A equal" gone, "B newer here" is first by name. Its change was kept through the empty
    // lists and has now been sent.
    EXPECT_EQ(OnServer().at(0).Description, "changed again");
}

// A change that the server refuses, as its game has been saved elsewhere since, becomes a game of its own, which is
// made once however often the answer to its first save is lost.
TEST_F(Sync, AChangeKeptApartIsMadeOnceThoughTheAnswersToItsSavesAreLost) {
    Diverge();
    // The change will be uploaded as a new game, which needs a cover on this device.
    DeviceProjects::StoreCover(urls[1], madeOffline.header->Bitmap);
    ApiDataZavvo there = ApiDataZavvo::CreateFirst(TestServer::Fetch(ApiRequest::ZavvoData({}, urls[1])).body).value();
    there.header->Description = "changed there";
    // Saves a newer version on the server, so that the change here is based on an old one and gets
    // refused.
    ASSERT_TRUE(TestServer::Fetch(ApiRequest::SaveZavvo({}, there, "", true)).IsSuccess());
    // The server gets the save and makes the game, but the device never hears of it and tries
    // again on the next pass.
    Server().network.Lose("POST /zavvos HTTP");
    for (int pass = 0; pass < 2; ++pass)
        Reopen();
    Server().network.Mend();
    for (int pass = 0; pass < 2; ++pass)
        Reopen();
    // A multiset keeps equal descriptions apart, so a second game made by a repeated save would
    // show up here.
    std::multiset<std::string> descriptions;
    for (const ApiDataZavvoHeader& header : OnServer())
        if (header.Name == "B newer here")
            descriptions.insert(header.Description);
    EXPECT_THAT(descriptions, testing::UnorderedElementsAre("changed there", "changed here"));
    EXPECT_THAT(DeviceProjects::ChangedUrls(), testing::IsEmpty());
    EXPECT_THAT(DeviceProjects::TemporaryUrls(), testing::IsEmpty());
}

// The game that an unanswered first save has made may get a copy here, and be changed in it, before the first save is
// answered: the change stays and is saved.
TEST_F(Sync, AChangeOfTheGameThatAFirstSaveMadeOutlivesTheAnswerToThatSave) {
    Diverge();
    // The first pass makes the game on the server but loses the answer. In the second the repeated
    // save does not even arrive, while the list still brings a copy of the game. The device then
    // holds the project twice, under its temporary address and under the server's.
    Server().network.Lose("POST /zavvos HTTP");
    Reopen();
    Server().network.Mend();
    Server().network.Drop("POST /zavvos HTTP");
    Reopen();
    const auto onServer = OnServer();
    const auto made = std::ranges::find(onServer, "Made offline", &ApiDataZavvoHeader::Name);
    ASSERT_NE(made, onServer.end());
    const std::string url = made->Url;
    ApiDataZavvo copy = DeviceProjects::Load(url).value();
    // A single added space is enough to tell the changed copy from the one that the first save
    // sent.
    copy.data += " ";
    DeviceProjects::StoreChange(copy);

    Server().network.Mend();
    for (int pass = 0; pass < 2; ++pass)
        Reopen();
    // Settling the first save must not write its older document over the change, neither here nor
    // on the server.
    EXPECT_EQ(DeviceProjects::Load(url)->data, copy.data);
    EXPECT_EQ(ApiDataZavvo::CreateFirst(TestServer::Fetch(ApiRequest::ZavvoData({}, url)).body).value().data,
              copy.data);
    EXPECT_THAT(DeviceProjects::TemporaryUrls(), testing::IsEmpty());
}

// A server that answers a save with another project, or a download without its document, is heard as no answer.
TEST_F(Sync, RepliesThatAreNotWhatWasSentChangeNoCopy) {
    Diverge();
    // The server's record as raw JSON, so that a reply can be forged from it.
    const auto record = [](const std::string& url) {
        return JsonArray(ParseJson(TestServer::Fetch(ApiRequest::ZavvoData({}, url)).body).value(), "objects").at(0);
    };
    Json withoutDocument = record(urls[2]);
    withoutDocument.erase("app_data");
    const std::string another = record(urls[0]).dump();
    const auto copies = [&] {
        std::map<std::string, std::optional<std::string>> held;
        // The three published games and the offline one. An address without a readable copy is
        // kept as an empty entry, so a copy that disappears is a difference too.
        for (const std::string& url : {urls[0], urls[1], urls[2], DeviceProjects::TemporaryUrls().at(0)}) {
            const std::optional<ApiDataZavvo> copy = DeviceProjects::Load(url);
            held[url] = copy ? std::optional(copy->header->Description + copy->data) : std::nullopt;
        }
        return std::pair(held, DeviceProjects::ChangedUrls());
    };
    const auto before = copies();
    // Every save, whether of a known project or a new one, is answered with the record of "A
    // equal", and every download comes without its document.
    Server().network.Answer("POST /zavvos/", 200, another);
    Server().network.Answer("POST /zavvos HTTP", 201, another);
    Server().network.Answer("GET /zavvos?url", 200, Json{{"objects", Json::array({withoutDocument})}}.dump());
    Reopen();
    EXPECT_GT(Sent("POST /zavvos HTTP") + Sent("POST /zavvos/") + Sent("GET /zavvos?url"), 2u);
    // Nothing may have moved: no copy overwritten, no temporary address exchanged and no change
    // marked as sent.
    EXPECT_EQ(copies(), before);

    Server().network.Mend();
    Reopen();
    Idle();
    ExpectTheNewestOnBothSides();
}

// A change made here to a version that has been saved over elsewhere is refused; an answer that gives the project as
// the other save left it, with no document, is heard as no answer, and the change is kept apart as its own game.
TEST_F(Sync, AnAnswerGivingTheVersionSavedElsewhereDoesNotCostTheChangeMadeHere) {
    Diverge();
    ApiDataZavvo here = DeviceProjects::Load(urls[1]).value();
    // Both sides change the document and not just the description, so what happens to each can be
    // followed by its data.
    here.data += " here";
    DeviceProjects::StoreChange(here);
    ApiDataZavvo there = ApiDataZavvo::CreateFirst(TestServer::Fetch(ApiRequest::ZavvoData({}, urls[1])).body).value();
    there.data += " there";
    ASSERT_TRUE(TestServer::Fetch(ApiRequest::SaveZavvo({}, there, "", true)).IsSuccess());
    Json asSavedThere =
        JsonArray(ParseJson(TestServer::Fetch(ApiRequest::ZavvoData({}, urls[1])).body).value(), "objects").at(0);
    asSavedThere.erase("app_data");
    // The answer names the right project, but its contents are those of the other save. Taking it
    // for a success would drop the change made here.
    Server().network.Answer("POST /zavvos/", 200, asSavedThere.dump());
    Reopen();
    Server().network.Mend();
    for (int pass = 0; pass < 2; ++pass)
        Reopen();
    std::multiset<std::string> documents;
    for (const ApiDataZavvoHeader& header : OnServer())
        if (header.Name == "B newer here")
            documents.insert(
                ApiDataZavvo::CreateFirst(TestServer::Fetch(ApiRequest::ZavvoData({}, header.Url)).body).value().data);
    // Both documents are on the server, each once, under the same name.
    EXPECT_THAT(documents, testing::UnorderedElementsAre(there.data, here.data));
    EXPECT_THAT(DeviceProjects::ChangedUrls(), testing::IsEmpty());
    EXPECT_THAT(DeviceProjects::TemporaryUrls(), testing::IsEmpty());
    // The original address belongs to the version saved elsewhere; the change lives on under an
    // address of its own.
    EXPECT_EQ(DeviceProjects::Load(urls[1]).value().data, there.data);
}

// Its first save, whose answer was lost, is known by what it holds: a cover alone could be any project's.
TEST_F(Sync, AProjectMadeOfflineIsNotTakenForAnotherWithTheSameCover) {
    Diverge();
    ApiDataZavvo offline = DeviceProjects::Load(DeviceProjects::TemporaryUrls().at(0)).value();
    // The offline project now names the cover of "A equal". If covers decided, it would be taken
    // for that game and never uploaded, and only three games would be found.
    offline.header->ImageUrl = OnServer().at(0).ImageUrl;
    DeviceProjects::Store(offline);
    Reopen();
    Idle();
    ExpectTheNewestOnBothSides();
}

TEST_P(SyncInZone, TheNewestCopyWinsOnBothSidesAndAnOfflineProjectIsUploadedOnce) {
    // Set before anything is stored, so that all times are written and compared in this zone. In
    // these names the sign is reversed: "NZST-12" is 12 hours ahead of UTC and "PST8" is 8 behind.
    const TimeZone zone(GetParam());
    Diverge();
    // Only uploads fail, so this pass shows the other direction alone: the stale copy is replaced,
    // while the unsent change and the offline project stay.
    Server().network.Drop("POST");
    const std::size_t downloads = Sent("zavvos?url");
    Reopen();
    EXPECT_EQ(TransitionManager::ReadOfflineList().size(), 4u);
    EXPECT_EQ(DeviceProjects::Load(urls[1])->header->Description, "changed here");
    EXPECT_NE(DeviceProjects::Load(urls[2])->header->Description, "changed here");
    // One download, for the stale copy; the others are up to date or newer here.
    EXPECT_EQ(Sent("zavvos?url") - downloads, 1u);

    Server().network.Mend();
    const std::size_t overwrites = Sent("POST /zavvos/"), creations = Sent("POST /zavvos HTTP");
    const auto before = OnServer();
    // Started twice with the same list before either has ended. The second call must not send the
    // change or create the offline project again, as the counts below show.
    ProjectSync::I().SyncProjects(before);
    ProjectSync::I().SyncProjects(before);
    Idle();
    EXPECT_EQ(Sent("POST /zavvos/") - overwrites, 1u);
    EXPECT_EQ(Sent("POST /zavvos HTTP") - creations, 1u);
    EXPECT_EQ(Sent("zavvos?url") - downloads, 1u);
    ExpectTheNewestOnBothSides();
}

// Ahead of UTC, and behind it.
INSTANTIATE_TEST_SUITE_P(Zones, SyncInZone, testing::Values("UTC0", "NZST-12", "PST8"));

TEST_P(SyncCut, ThePassAfterACutConnectionEndsWithTheNewestOnBothSides) {
    const auto [reachesServer, request] = GetParam();
    Diverge();
    // Lose lets the server act on the request and hides the answer; Drop keeps the request from
    // arriving. The next pass has to cope with both without knowing which it was.
    reachesServer ? Server().network.Lose(request) : Server().network.Drop(request);
    Reopen();
    EXPECT_GT(Sent(request), 0u) << "The pass makes that request";
    Server().network.Mend();
    // A single pass without faults must be enough to repair what the cut left behind.
    Reopen();
    Idle();
    ExpectTheNewestOnBothSides();
}

// Each request that a pass can make.
INSTANTIATE_TEST_SUITE_P(Requests, SyncCut,
                         testing::Values(Cut{false, "GET /zavvos?_exclude"}, Cut{true, "GET /zavvos?_exclude"},
                                         Cut{false, "GET /zavvos?url"}, Cut{true, "GET /zavvos?url"},
                                         Cut{false, "GET /signed_policies"}, Cut{false, "POST /zavvo/"},
                                         Cut{true, "POST /zavvo/"}, Cut{false, "POST /zavvos HTTP"},
                                         Cut{true, "POST /zavvos HTTP"}, Cut{false, "POST /zavvos/"},
                                         Cut{true, "POST /zavvos/"}));

// A new database knows nothing of the accounts before it: from here it looks like an account deleted on this computer,
// whose games must not show to the next child who signs in. Only its database tells the two apart.
TEST_P(SyncAfterAnEnd, TheGamesOfAnAccountThatADatabaseLostPassToTheSameChildAloneAndAreUploaded) {
    const ApiDataZavvo online = MakeGame("Made online"), offline = MakeGame("Made offline");
    Launch({.user = "ada"});
    Idle();
    // Stored and then uploaded by the pass below, so one game is known to the old account before
    // it ends.
    KeepMadeHere(online);
    Reopen();
    const std::vector<ApiDataZavvoHeader> published = OnServer();
    ASSERT_EQ(published.size(), 1u);
    // Two things are still unsent when the end comes: a change to the published game, and a
    // project that was never uploaded.
    ApiDataZavvo changed = DeviceProjects::Load(published[0].Url).value();
    changed.header->Description = "changed here";
    DeviceProjects::StoreChange(changed);
    KeepMadeHere(offline);
    const std::string before = UserData::I().UserHref();
    const std::filesystem::path database = Paths::Data() / "server" / "server.db";
    switch (GetParam()) {
    case Ending::AccountDeleted:
        UserData::I().DeleteAccount({});
        // The deletion has to reach the server before the application is closed.
        WaitForNetwork();
        Quit();
        break;
    case Ending::DatabaseDamaged:
        // The file is only touched once the application, and with it the computer's own server,
        // has ended.
        Quit();
        Files::Write(database, "what a failing disk left of the games");
        break;
    case Ending::DatabaseDeleted:
        Quit();
        // SQLite keeps recent writes in the two files beside the database, so all three have to
        // go. Removing a file that does not exist is no error.
        for (const char* part : {"", "-wal", "-shm"})
            std::filesystem::remove(database.string() + part);
        break;
    }
    // The unsent project and the change must still be on the device even when they are not shown
    // to the child who is signed in.
    const auto keptAsTheyWere = [&] {
        EXPECT_EQ(DeviceProjects::TemporaryUrls().size(), 1u);
        EXPECT_EQ(DeviceProjects::Load(published[0].Url).value().header->Description, "changed here");
    };

    Launch({.user = "ben"});
    // Only a damaged database is announced, and the message has to be closed before the feed can
    // be used.
    if (GetParam() == Ending::DatabaseDamaged) {
        ASSERT_TRUE(ui->WaitFor("MessagePanel/ok"));
        ui->Click("MessagePanel/ok");
    }
    EXPECT_THAT(Listed(), testing::IsEmpty());
    EXPECT_THAT(OnServer(), testing::IsEmpty());
    keptAsTheyWere();

    // Another program may take the port of the computer's own server between two runs, which then finds another.
    const QUrl root(QString::fromStdString(ApiConsts::ServerRoot()));
    Quit();
    // Holds the old port until the end of the test, so the server must come up at another address.
    QTcpServer portTaken;
    ASSERT_TRUE(portTaken.listen(QHostAddress::LocalHost, static_cast<quint16>(root.port())));
    Launch({.user = "ada"});
    ASSERT_NE(ApiConsts::ServerRoot(), root.toString().toStdString());
    // Even the same name gets a new account in the new database, so the games cannot be matched by
    // the account's old address.
    ASSERT_NE(UserData::I().UserHref(), before);
    Idle();
    // A deleted account does not come back with its name: whoever takes the name again sees none
    // of its games, though they remain on the device.
    if (GetParam() == Ending::AccountDeleted) {
        EXPECT_THAT(Listed(), testing::IsEmpty());
        EXPECT_THAT(OnServer(), testing::IsEmpty());
        keptAsTheyWere();
        return;
    }
    EXPECT_THAT(Listed(), testing::ElementsAre("Made offline", "Made online"));
    ui->Shot("games-after-a-new-database");
    const std::vector<ApiDataZavvoHeader> after = OnServer();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].Name, "Made offline");
    EXPECT_EQ(after[1].Description, "changed here");
    // Ordered by name, "Made offline" comes before "Made online". Each has to belong to the new
    // account, have its cover on the server and hold the document it was made with.
    for (const auto& [header, sent] : {std::pair(after[0], offline), std::pair(after[1], online)}) {
        EXPECT_EQ(header.UserHref, UserData::I().UserHref());
        EXPECT_FALSE(header.ImageUrl.empty()) << header.Name;
        EXPECT_EQ(DeviceProjects::Load(header.Url).value().data, sent.data);
    }
    EXPECT_THAT(DeviceProjects::TemporaryUrls(), testing::IsEmpty());
    EXPECT_THAT(DeviceProjects::ChangedUrls(), testing::IsEmpty());
    // The game was uploaded as a new one, so the copy under its address in the lost database has
    // to be gone.
    EXPECT_FALSE(DeviceProjects::Has(published[0].Url));
}

INSTANTIATE_TEST_SUITE_P(Endings, SyncAfterAnEnd,
                         testing::Values(Ending::AccountDeleted, Ending::DatabaseDamaged, Ending::DatabaseDeleted));

} // namespace zavvo
