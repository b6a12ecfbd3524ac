/*
 * Drives whole starts of the app against a test server and checks which scene each start reaches
 * and what survives from one run to the next. Many tests call Launch several times: the first run
 * leaves something behind, such as a sign-in, an autosave or stored lists, and a later one must
 * pick it up. Server faults are set up before the launch that should meet them, and links are
 * passed either to Launch or to OpenLink on the running app. The last test checks that the ports
 * each scene needs are plugged.
 */
#include "editor/ports/LibraryPort.h"
#include "engine/scene/Scenes.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "platform/files/Settings.h"
#include "runtime/infra/CacheProxy.h"
#include "runtime/ports/AudioPort.h"
#include "runtime/ports/BackgroundPort.h"
#include "runtime/ports/DialogPort.h"
#include "runtime/ports/DropPort.h"
#include "runtime/ports/EditorPort.h"
#include "runtime/ports/HistoryPort.h"
#include "runtime/ports/InspectorPort.h"
#include "runtime/ports/PlayerPort.h"
#include "runtime/ports/ProjectPort.h"
#include "runtime/ports/SavedLeaderboardPort.h"
#include "runtime/ports/SceneSwitcherPort.h"
#include "runtime/ports/ScorePort.h"
#include "runtime/ports/WarningPort.h"
#include "services/api/ConnectionProxy.h"
#include "services/api/UserData.h"
#include "services/api/records/ListWrapper.h"
#include "services/library/LibraryManager.h"
#include "support/GameBuilder.h"
#include "support/app/AppTest.h"
#include "ui/localization/Localization.h"
#include "ui/ports/FeedPort.h"
#include "ui/ports/NextScenePort.h"
#include "ui/ports/QuitPort.h"
#include "ui/sharing/SharingProxy.h"
#include "ui/startup/TransitionManager.h"

namespace zavvo {
namespace {

using testing::ElementsAre;

class StartUp : public AppTest {
protected:
    static std::string SceneName() { return Scenes::I().ActiveName(); }
    static std::vector<std::string> Names(const ProjectHeaders& headers) {
        std::vector<std::string> names;
        for (const auto& header : headers)
            names.push_back(header->Name);
        return names;
    }
    // The game and its one object are both called Fox, so a test can recognise it by its title on
    // the loading screen or by looking the object up in the scene.
    ApiDataZavvoHeader PublishFox(const std::string& user) {
        return Publish(user, MakeGame("Fox", [] { GameBuilder::Add("Fox"); }));
    }
};

TEST_F(StartUp, AFreshComputerReachesTheFeedOnItsOwnServerAndKeepsItsSignIn) {
    // Returning before the first scene is what lets the loading text be read; WaitForScene then
    // takes over the waiting.
    Launch({.user = "ada", .waitForFirstScene = false});
    EXPECT_EQ(ui->TextOf("loadingText"), "Loading...");
    ui->Shot("start");
    WaitForScene("CommunityScene");
    EXPECT_GT(LibraryManager::I().GetAssetCountForType("image"), 0);
    EXPECT_TRUE(CacheProxy::Exists("library.txt"));
    EXPECT_EQ(Settings::GetInt("update_custom_assets"), 1);

    // No user is named this time, so the handle can only come from what the first run kept.
    Launch();
    EXPECT_EQ(UserData::I().CurrentUser.handle, "ada");
}

TEST_F(StartUp, ADamagedDatabaseIsKeptAsideForANewOneAndAnUnusableOneIsSaidSo) {
    const std::filesystem::path database = Paths::Data() / "server" / "server.db";
    const std::string damage = "what a failing disk left of the games";
    // The damage has to be on disk before the first Launch, since that is the start expected to
    // notice it.
    Files::Write(database, damage);
    // ASSERT_TRUE returns from the function it stands in, so this lambda must return void, and a
    // failed wait ends the helper rather than the test.
    const auto expectMessage = [&](const char* key) {
        ASSERT_TRUE(ui->WaitFor("MessagePanel/message"));
        EXPECT_EQ(ui->TextOf("MessagePanel/message"), Localization::GetString(key));
        EXPECT_EQ(SceneName(), "CommunityScene");
        ui->Settle();
        ui->Shot(key);
    };
    Launch();
    expectMessage("dsc_games_here_damaged");
    // The old content must survive unchanged as server.db.damaged. The next start then signs in as
    // usual and shows no message, so the notice appears for one start only.
    EXPECT_EQ(Files::Read(database.string() + ".damaged"), damage);
    Launch({.user = "ada"});
    EXPECT_EQ(UserData::I().CurrentUser.handle, "ada");
    EXPECT_FALSE(ui->Shows("MessagePanel/message"));

    Quit();
    std::filesystem::remove(database);
    // A directory in place of the file cannot be opened as a database, which gives the second
    // message instead of the first. The app still has to reach CommunityScene.
    std::filesystem::create_directory(database);
    Launch();
    expectMessage("dsc_games_here_unusable");
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("The games of this computer cannot be opened")));
}

TEST_F(StartUp, GamesAreOfferedTheUsersProjectsAndThoseOfEachTabInOrder) {
    PublishFox("ada");
    FaultyNetwork& network = Server().network;
    network.Answer("/tabs?", 200, R"({"objects": [{"name": "A", "url": "/tabs/a"}, {"name": "B", "url": "/tabs/b"}]})");
    const auto placements = [](const std::string& tab) {
        // In a fmt string doubled braces stand for single ones and {0} is the tab, so "a" yields
        // projects a1 and a2 with links /zavvos/a1 and /zavvos/a2.
        return fmt::format(R"({{"objects": [{{"zavvo": {{"text": "{0}1", "href": "/zavvos/{0}1"}}}},
                                           {{"zavvo": {{"text": "{0}2", "href": "/zavvos/{0}2"}}}}]}})",
                           tab);
    };
    network.Answer("/a&_skip", 200, placements("a"));
    network.Answer("/b&_skip", 200, placements("b"));
    Launch({.user = "ada"});
    EXPECT_THAT(Names(SceneSwitcherPort::Get().UserProjects()), ElementsAre("Fox"));
    // Either tab may come first, but the projects of one tab must stay together and in the
    // server's order; a mix such as a1, b1, a2, b2 fails.
    EXPECT_THAT(Names(SceneSwitcherPort::Get().CommunityProjects()),
                testing::AnyOf(ElementsAre("b1", "b2", "a1", "a2"), ElementsAre("a1", "a2", "b1", "b2")));
}

TEST_F(StartUp, AListThatTheServerRefusesHoldsNothingUp) {
    Server().network.Answer("/tabs?", 500);
    Launch();
    EXPECT_EQ(SceneName(), "CommunityScene");
    EXPECT_LT(Time::RealNow(), 20);
}

TEST_F(StartUp, WithTheServerAwayTheStoredListsServe) {
    Server();
    Launch({.user = "ada"});
    TransitionManager& transitions = TransitionManager::I();
    // Fox is synced twice on purpose: the stored list must hold it once, giving Fox, Cart and not
    // three entries.
    for (const char* name : {"Fox", "Cart", "Fox"})
        transitions.SyncOffline({name, std::string("/zavvos/") + name});

    Quit();
    // The network goes away between two runs, so the second start has no server to ask and must
    // take its lists from what the first one stored.
    Server().network.Drop();
    Launch();
    EXPECT_FALSE(ConnectionProxy::IsOnline());
    EXPECT_THAT(Names(SceneSwitcherPort::Get().UserProjects()), ElementsAre("Fox", "Cart"));
    EXPECT_GT(LibraryManager::I().GetAssetCountForType("image"), 0);
}

TEST_F(StartUp, ClosingTheEditorAutosavesAndTheNextStartGoesOnFromThere) {
    Launch();
    OpenEditor();
    GameBuilder::Add("Unsaved");
    // The editor is still open with an unsaved object when the app is launched again, so finding
    // the object afterwards proves that it was saved without being asked for.
    Launch();
    EXPECT_EQ(SceneName(), "EditorScene");
    EXPECT_TRUE(GameBuilder::Scene().GetObject("Unsaved"));

    // Leaving the editor for the community scene ends the resuming: the following start must not
    // return to EditorScene.
    Engine::Current().NotifyPause(true);
    TransitionManager::I().LoadWorkshop();
    WaitForScene("CommunityScene");
    Launch();
    EXPECT_EQ(SceneName(), "CommunityScene");
}

TEST_F(StartUp, ASharedLinkPlaysItsGameOnAnotherComputer) {
    const ApiDataZavvoHeader fox = PublishFox("mika");
    bool completed = false;
    // The flag records whether the clipboard was already filled when the callback ran, so a
    // callback that comes too early fails the test.
    As("mika", [&] { SharingProxy::Share(fox, [&] { completed = !clipboard.empty(); }); });
    EXPECT_TRUE(completed);
    // Urls here start with "/zavvos/", which is eight characters, so substr(8) leaves the bare id:
    // "/zavvos/abc" becomes "abc".
    EXPECT_THAT(clipboard, testing::EndsWith("?id=" + fox.Url.substr(8)));

    Launch({.link = clipboard, .computer = "second"});
    EXPECT_EQ(SceneName(), "PlayerScene");
    EXPECT_EQ(ui->TextOf("LoadingManager/title"), "Fox");
}

TEST_F(StartUp, AMalformedLinkPlaysNothingAndAMissingGameIsSaidSo) {
    const std::string id = PublishFox("mika").Url.substr(8);
    Launch({.link = "zavvo://play"});
    // Each entry breaks the link in one way: an id one character short, another verb, no scheme, a
    // file link, a different host, and an escaped value that decodes to a&_limit=1234, which would
    // add a parameter to a query. All must be ignored without a message.
    for (const std::string& link :
         {"zavvo://play?project=" + id.substr(1), "zavvo://edit?project=" + id, id, "file:///?id=" + id,
          "http://host/?project=" + id, std::string("zavvo://play?project=a%26_limit%3D1234")}) {
        app->OpenLink(link);
        WaitForNetwork();
        EXPECT_EQ(SceneName(), "CommunityScene") << link;
        EXPECT_FALSE(ui->Shows("MessagePanel")) << link;
    }

    // This link is well formed but names no published game, so unlike the ones above it must be
    // answered with a message.
    Launch({.link = "zavvo://play?project=/zavvos/000000000000"});
    ASSERT_TRUE(ui->WaitFor("MessagePanel"));
    EXPECT_EQ(SceneName(), "CommunityScene");
    EXPECT_EQ(ui->TextOf("MessagePanel/message"), Localization::GetString("dsc_link_no_project"));
}

TEST_F(StartUp, ALinkNeverCostsUnsavedWork) {
    const ApiDataZavvoHeader fox = PublishFox("mika");
    Launch();
    OpenEditor();
    // Keeping a handle to the object lets the test ask whether that very object outlived the
    // failed link, not just one of the same name.
    const Handle<ZSceneObject> unsaved = &GameBuilder::Add("Unsaved");
    app->OpenLink("zavvo://play?project=/zavvos/000000000000");
    ASSERT_TRUE(ui->WaitFor("MessagePanel"));
    EXPECT_TRUE(unsaved);

    GameBuilder::Play(3);
    app->OpenLink(LinkTo(fox));
    WaitForScene("PlayerScene");
    Launch({.link = LinkTo(fox)});
    EXPECT_EQ(SceneName(), "PlayerScene");
    // The editor is asked for the linked game but must bring back the unsaved work and say so. The
    // empty Url confirms that the open project is the unpublished one, not Fox.
    OpenEditor(UserData::I().CurrentZavvo);
    EXPECT_EQ(ui->TextOf("MessagePanel/message"), Localization::GetString("dsc_work_kept"));
    EXPECT_TRUE(GameBuilder::Scene().GetObject("Unsaved"));
    EXPECT_EQ(UserData::I().CurrentZavvo->header->Url, "");
}

TEST_F(StartUp, AGameLeadsToAnotherWhichOnlyTheEditorMakesARemix) {
    const ApiDataZavvoHeader fox = PublishFox("mika");
    const ApiDataZavvoHeader menu = Publish("ada", MakeGame("Menu"));
    // Both halves of the test take the same step, so the scene it starts from decides the outcome:
    // from the player isRemix stays false, from the editor it becomes true and remixSource holds
    // the Url of Fox.
    const auto follow = [&] {
        SceneSwitcherPort::Get().LoadProject(fox.Url);
        ASSERT_TRUE(ui->StepUntil([] { return GameBuilder::Scene().GetObject("Fox"); }));
    };
    Launch({.link = LinkTo(menu), .user = "ada"});
    ASSERT_TRUE(ui->WaitFor("LoadingManager/play"));
    follow();
    EXPECT_EQ(SceneName(), "PlayerScene");
    EXPECT_FALSE(UserData::I().CurrentZavvo->isRemix);

    OpenEditor();
    NextScenePort declining;
    declining.Plug();
    Engine::Current().NotifyPause(true);
    follow();
    EXPECT_TRUE(UserData::I().CurrentZavvo->isRemix);
    EXPECT_EQ(UserData::I().CurrentZavvo->remixSource, fox.Url);
}

TEST_F(StartUp, EachSceneHasEveryLowerLayersCallPluggedIn) {
    // Returning names instead of a single bool makes a failed IsEmpty print exactly which ports
    // are missing.
    const auto unplugged = [](const std::map<std::string, bool>& ports) {
        std::vector<std::string> names;
        for (const auto& [name, plugged] : ports)
            if (!plugged)
                names.push_back(name);
        return names;
    };
    const ApiDataZavvoHeader fox = PublishFox("mika");
    Launch();
    EXPECT_THAT(unplugged({{"Feed", FeedPort::IsPlugged()},
                           {"SceneSwitcher", SceneSwitcherPort::IsPlugged()},
                           {"Dialog", DialogPort::IsPlugged()},
                           {"Project", ProjectPort::IsPlugged()}}),
                testing::IsEmpty());

    OpenEditor();
    EXPECT_THAT(unplugged({{"Audio", AudioPort::IsPlugged()},
                           {"Background", BackgroundPort::IsPlugged()},
                           {"Drop", DropPort::IsPlugged()},
                           {"Editor", EditorPort::IsPlugged()},
                           {"History", HistoryPort::IsPlugged()},
                           {"Inspector", InspectorPort::IsPlugged()},
                           {"Library", LibraryPort::IsPlugged()},
                           {"NextScene", NextScenePort::IsPlugged()},
                           {"Quit", QuitPort::IsPlugged()},
                           {"SavedLeaderboard", SavedLeaderboardPort::IsPlugged()},
                           {"Score", ScorePort::IsPlugged()}}),
                testing::IsEmpty());

    // Player and Warning are checked last because they belong to the player scene, which this link
    // opens.
    Launch({.link = LinkTo(fox)});
    EXPECT_EQ(SceneName(), "PlayerScene");
    EXPECT_THAT(unplugged({{"Player", PlayerPort::IsPlugged()}, {"Warning", WarningPort::IsPlugged()}}),
                testing::IsEmpty());
}

} // namespace
} // namespace zavvo
