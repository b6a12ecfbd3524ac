#include "screens/feed/ProjectSync.h"
#include "services/api/ApiRequest.h"
#include "services/api/ConnectionProxy.h"
#include "services/api/UserData.h"
#include "services/projects/DeviceProjects.h"
#include "support/app/AppTest.h"
#include "ui/startup/TransitionManager.h"

namespace zavvo {
namespace {

class Feed : public AppTest {
protected:
    void Idle() {
        for (int round = 0; round < 3; ++round) {
            WaitForNetwork();
            ui->Settle();
        }
    }
    void Open(const QString& tab) {
        Idle();
        ui->Click(tab);
        Idle();
    }
    void Reopen() {
        TransitionManager::I().LoadMenu();
        Idle();
    }
    void Like(const std::string& user, const std::vector<ApiDataZavvoHeader>& games) {
        As(user, [&] {
            for (const ApiDataZavvoHeader& game : games)
                ASSERT_TRUE(TestServer::Fetch(ApiRequest::LikeZavvo({}, game)).IsSuccess());
        });
    }
    std::size_t AuthorsAsked() { return Server().network.Requests("users?url").size(); }
    static std::string Joined() { return "Making games since " + DateTime::Now().FormatLocal("yyyy"); }
    static std::vector<ApiDataZavvoHeader> OnServer() {
        const UserData& user = UserData::I();
        const auto request = ApiRequest::UserZavvos({}, user.UserHref(), user.UserToken(), "%2bname", 100, 0);
        return ApiDataZavvoHeader::CreateList(TestServer::Fetch(request).body).value();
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
    const auto answerTo = [&](const char* button) {
        Open(button);
        const std::string said = ui->TextOf("DialogPanel/message");
        ui->Key(Qt::Key_Escape);
        return said;
    };
    EXPECT_EQ(answerTo("like"), "Thank you!");
    EXPECT_EQ(answerTo("like"), "You already like this game.");
    Server().network.Answer("flags", 500);
    EXPECT_THAT(answerTo("flag"), testing::HasSubstr("did not get through"));
    ui->Shot("actions");

    Open("back");
    Open("My Likes");
    Open("card");
    Open("remix");
    WaitForScene("EditorScene");
    EXPECT_EQ(UserData::I().CurrentZavvo->remixSource, game.Url);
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

    const std::size_t asked = AuthorsAsked();
    Open("authorOf");
    ASSERT_TRUE(ui->WaitFor("author/userName"));
    EXPECT_EQ(ui->TextOf("author/userName"), "mika");
    EXPECT_EQ(ui->TextOf("author/joined"), Joined());
    EXPECT_EQ(AuthorsAsked(), asked + 1);
    EXPECT_EQ(ui->FindAll("dimmed").size(), 1);
    ui->ShotAtEverySize("author");
    ui->Key(Qt::Key_Escape);
    ui->Settle();
    EXPECT_FALSE(ui->Shows("author"));
    EXPECT_FALSE(ui->Shows("dimmed"));

    // One's own profile comes from the device, even while the server would fail.
    Server().network.Answer("users?url", 500);
    Open("My Projects");
    EXPECT_EQ(ui->TextOf("feedTitle"), "My Projects");
    Open("authorOf");
    EXPECT_EQ(ui->TextOf("author/userName"), "ada");
    EXPECT_EQ(ui->TextOf("author/joined"), Joined());
    EXPECT_EQ(AuthorsAsked(), asked + 1);

    // Someone else's, then, cannot be shown; the card says so and stops waiting.
    Open("My Likes");
    Open("authorOf");
    ASSERT_TRUE(ui->WaitFor("author/unknown"));
    EXPECT_FALSE(ui->Shows("author/userName"));
    ui->Click("author/close");
    ui->Settle();
    EXPECT_FALSE(ui->Shows("author"));
}

TEST_F(Feed, TheColumnsFollowTheWindowsShapeAndInPortraitTheTabsAreAList) {
    Publish("ada", MakeGame("Mine"));
    Launch({.user = "ada"});
    const struct { int width, columns; } shapes[] = {{1700, 4}, {1600, 3}, {1301, 3}, {1300, 2}, {701, 2}, {700, 1}};
    for (const auto& shape : shapes) {
        ui->Resize(shape.width, 1000);
        EXPECT_EQ(ui->Get("cards").property("columnCount"), shape.columns) << shape.width;
    }

    ui->Resize(768, 1024);
    Idle();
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
    Server().network.Drop();
    ASSERT_TRUE(ui->StepUntil([] { return !ConnectionProxy::IsOnline(); }));
    Idle();
    EXPECT_EQ(ui->TextOf("profile"), "ada");
    Open("authorOf");
    EXPECT_EQ(ui->TextOf("author/userName"), "ada");
    EXPECT_EQ(ui->TextOf("author/joined"), Joined());
    ui->ShotAtEverySize("offline-author");
}

TEST_F(Feed, AProfileWhoseDateCannotBeReadLeavesTheStoredCopies) {
    Publish("ada", MakeGame("Mine"));
    Launch({.user = "ada"});
    Idle();
    Server().network.Answer("users?url", 200, R"({"objects": [{"handle": "someone", "description": "new",
        "created_at": "soon", "image_url": "", "banner_url": "", "likes_received": 0, "plays_received": 0,
        "remixes_received": 0}]})");
    UserData::I().ReloadUser();
    Idle();
    ASSERT_EQ(UserData::I().CurrentUser.handle, "someone");
    EXPECT_EQ(ui->TextOf("profile"), "ada");
    Open("My Projects");
    Open("authorOf");
    EXPECT_EQ(ui->TextOf("author/userName"), "ada");
    EXPECT_EQ(ui->TextOf("author/joined"), Joined());
}

TEST_F(Feed, AStalledRequestIsGivenUpAndCanBeResent) {
    Publish("ada", MakeGame("Fox"));
    Launch({.user = "ada"});
    Idle();
    Server().network.Delay("zavvos?");
    ui->Click("My Projects");
    Engine::Current().Step(81);
    ASSERT_TRUE(ui->WaitFor("MessagePanel/message"));
    Server().network.Mend();
    Idle();
    ui->Key(Qt::Key_Return);
    EXPECT_TRUE(ui->WaitFor("card"));
}

TEST_F(Feed, TheNewestCopyWinsOnBothSidesAndAnOfflineProjectIsUploadedOnce) {
    const ApiDataZavvo game = MakeGame("Made offline");
    std::vector<std::string> urls;
    for (const char* name : {"A equal", "B newer here", "C newer there"})
        urls.push_back(Publish("ada", MakeGame(name)).Url);
    Launch({.user = "ada"});
    Idle();

    const auto change = [](const std::string& url, int seconds) {
        ApiDataZavvo copy = DeviceProjects::Load(url).value();
        copy.header->Timestamp += seconds;
        copy.header->Description = "changed here";
        DeviceProjects::Store(copy);
    };
    change(urls[1], 100);
    change(urls[2], -100);
    ApiDataZavvo offline = game;
    offline.header->Url = DeviceProjects::NewTemporaryUrl("Made/offline");
    DeviceProjects::Store(offline);
    DeviceProjects::StoreCover(offline.header->Url, game.header->Bitmap);

    Server().network.Drop("POST");
    Reopen();
    EXPECT_EQ(TransitionManager::ReadOfflineList().size(), 4u);
    EXPECT_EQ(DeviceProjects::Load(urls[1])->header->Description, "changed here");

    Server().network.Mend();
    const auto before = OnServer();
    ProjectSync::I().SyncProjects(before);
    ProjectSync::I().SyncProjects(before);
    Idle();
    const auto after = OnServer();
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after[0].Timestamp, before[0].Timestamp);
    EXPECT_EQ(after[1].Description, "changed here");
    EXPECT_NE(DeviceProjects::Load(urls[2])->header->Description, "changed here");
    EXPECT_THAT(DeviceProjects::TemporaryUrls(), testing::IsEmpty());
    EXPECT_EQ(DeviceProjects::Load(after[3].Url)->data, game.data);
}

} // namespace zavvo
