/*
 * Drives the whole program, from editor to feed to player, against a test server, and checks what
 * a save, a sync, a deletion or an export leaves on the server, on this computer and on the
 * screen. The tests share one fixture, whose helpers open the editor, save under a title, cut the
 * connection and read the server's own records back. Most cases set a fault on the server's
 * network, act through the window, mend the network and act again. The order matters: a fault must
 * be in place before the click that meets it, and mending clears it. What is compared at the end
 * is usually the server's document, the copy on this computer and the list of games kept offline.
 */
#include "Program.h"
#include "editor/project/ProjectExport.h"
#include "editor/project/SettingsManagerUI.h"
#include "editor/stage/EditorController.h"
#include "engine/render/Camera.h"
#include "platform/DateTime.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "platform/system/Desktop.h"
#include "runtime/document/SavedStateManager.h"
#include "runtime/infra/CacheProxy.h"
#include "runtime/ports/SceneSwitcherPort.h"
#include "screens/feed/ProjectSync.h"
#include "services/api/AnalyticsProxy.h"
#include "services/api/ApiRequest.h"
#include "services/api/ConnectionProxy.h"
#include "services/api/UserData.h"
#include "services/api/records/ApiLeaderboardScore.h"
#include "services/projects/DeviceProjects.h"
#include "support/GameBuilder.h"
#include "support/app/AppTest.h"
#include "ui/localization/Localization.h"
#include "ui/ports/NextScenePort.h"
#include "ui/startup/TransitionManager.h"
#include "ui/windows/WindowManager.h"

#include "behaviours/display/leaderboard/LeaderboardManager.h"

namespace zavvo {
namespace {

using Game = GameBuilder;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// This computer's clock, wrong by `error`.
struct WrongClock {
    // The skew is a static of DateTime, so it holds for the whole process and not just for the
    // test's own code. A negative error makes the clock slow: hours(-2) puts it two hours behind.
    explicit WrongClock(std::chrono::microseconds error) { DateTime::skew = error; }
    // Goes back to no error at all, not to the error before, so two of these must not be nested.
    ~WrongClock() { DateTime::skew = {}; }
};

// Fixture for the saving and syncing tests. Its helpers are void functions with ASSERT in them,
// and a failed ASSERT leaves just the helper: the test body runs on, so the first failure reported
// is the one to read.
class Project : public AppTest {
protected:
    // Called for its effect alone. GoogleTest builds the fixture before it runs the test body, so
    // the server is there before the first Launch or Publish.
    Project() { Server(); }

    static SettingsManagerUI& Panel() { return SettingsManagerUI::I(); }
    // Throws when no project is open or when the open one has no header. It gives back a copy,
    // which stays good after CurrentZavvo is replaced or reset.
    static ApiDataZavvoHeader Current() { return UserData::I().CurrentZavvo.value().header.value(); }

    // With no project given the editor opens on a new one, which is how the offline test gets two
    // separate games. Called from within the editor, it passes through the feed first, and so may
    // set off a sync pass on the way; a test that holds back a change has to reckon with that.
    void Edit(std::optional<ApiDataZavvo> project = std::nullopt) {
        // A child opens another project from the feeds, which the editor's work is left for.
        if (Scenes::I().ActiveName() == SceneNames::Editor) {
            TransitionManager::I().LoadWorkshop();
            WaitForScene(SceneNames::Community);
        }
        // The project is moved on, as it holds a whole document. The steps that follow give the
        // editor a few frames before OrientationPanel is closed, so that the tests begin without
        // that window.
        OpenEditor(std::move(project));
        ui->Step(3);
        WindowManager::I().CloseWindow("OrientationPanel", {.force = true});
        ui->Step();
    }
    // An empty user name starts the program signed out.
    void Begin(const std::string& user = "ada") {
        Launch({.user = user});
        Edit();
    }
    // Clicks and then lets the window come to rest. A test that has to see what shows in between,
    // such as a spinner or a save still under way, calls ui->Click itself.
    void Press(const QString& name) {
        ui->Click(name);
        ui->Settle();
    }
    // The fixed identifier heroFox is what later checks look for, in the saved document and as the
    // name of the exported picture. The network is waited for before the window settles, so that
    // what the fox brings in has arrived by the time a cover is taken.
    void PlaceFox() {
        Game::Scene().AddObjectToWorldWithUUIDAndPos("heroFox", "Fox", {0, 0}, "image");
        WaitForNetwork();
        ui->Settle();
    }
    // Returns once "saved" shows, so the caller may look at the server or the disk straight away.
    // A save that is expected to fail can't go through here: those tests click SettingsPanel/save
    // themselves and then call ExpectMessage.
    void SaveAs(const QString& title) {
        Press("settings");
        ui->Fill("titleInput", title);
        ui->Click("SettingsPanel/save");
        ASSERT_TRUE(ui->WaitFor("saved"));
    }
    // Takes the key of a text, not the text, so it holds in whatever language is set. It also
    // closes the message with Return, so each message has to be expected once, and in the order in
    // which it comes up.
    void ExpectMessage(const char* key) {
        ASSERT_TRUE(ui->WaitFor("MessagePanel/message"));
        EXPECT_EQ(ui->TextOf("MessagePanel/message"), Localization::GetString(key));
        ui->Settle();
        ui->Key(Qt::Key_Return);
        ui->Settle();
    }
    // Waits until the program itself has noticed the change, since the server's side changes
    // first. Going online mends the whole network: faults set earlier with Lose or Answer go too,
    // and a test that still wants one must set it again afterwards.
    void SetOnline(bool online) {
        online ? Server().network.Mend() : Server().network.Drop();
        ASSERT_TRUE(ui->StepUntil([&] { return ConnectionProxy::IsOnline() == online; }));
        // The loss of the connection brings up a message, which is closed here so that it doesn't
        // cover what the test clicks next. It is waited for, so this must be called where that
        // message is shown.
        if (!online)
            ExpectMessage("dsc_no_connection");
        ui->Step(3);
    }
    // Asks the server directly, as the user who is signed in, and not through the program's own
    // lists. The order is newest first: a game made after "Fox" stands before it.
    static std::vector<std::string> NamesOnServer() {
        const UserData& user = UserData::I();
        const HttpResponse reply =
            TestServer::Fetch(ApiRequest::UserZavvos({}, user.UserHref(), user.UserToken(), "-created_at", 50, 0));
        std::vector<std::string> names;
        // Kept in a variable because the loop walks through what value() refers to. Written into
        // the loop's head, the temporary result would be gone before the first step in C++20.
        const auto headers = ApiDataZavvoHeader::CreateList(reply.body);
        for (const ApiDataZavvoHeader& header : headers.value())
            names.push_back(header.Name);
        return names;
    }
    // Gives the game with its document as the server has it now, whatever the copy on this
    // computer says. It throws when the server has no such game, so a test for a deleted one looks
    // at the lists instead.
    static ApiDataZavvo OnServer(const std::string& url) {
        return ApiDataZavvo::CreateFirst(TestServer::Fetch(ApiRequest::ZavvoData({}, url)).body).value();
    }
    /// Opens the feed, which the editor's saved work has been left for, and lets its pass, and the passes that its
    /// transfers bring, run to their end.
    void Sync() {
        // On the feed already, as after some launches, nothing is opened anew and the loop below
        // just waits for the pass under way.
        if (Scenes::I().ActiveName() != SceneNames::Community) {
            TransitionManager::I().LoadWorkshop();
            WaitForScene(SceneNames::Community);
        }
        // A transfer that ends may start another pass, which has requests of its own, so a single
        // wait could stop between the two. The number of rounds is a fixed bound and not a test
        // for idleness.
        for (int round = 0; round < 4; ++round) {
            WaitForNetwork();
            ui->Settle();
        }
    }
    /// In the editor, where the child is told.
    void GoOffline() {
        Edit();
        SetOnline(false);
    }
    /// Changes one's own game on this computer while it is offline, as its copy stands.
    void ChangeOffline(const std::string& url, const char* object) {
        // Needs a copy on this computer, and throws without one; that is why the tests call Sync
        // before GoOffline. The name is saved back unchanged, so that the added object is the
        // difference that counts.
        Edit(DeviceProjects::Load(url).value());
        Game::Add(object);
        SaveAs(QString::fromStdString(Current().Name));
    }
    // Newest first, like NamesOnServer, so front() is the game made last.
    static std::vector<ApiDataZavvoHeader> HeadersOnServer() {
        const UserData& user = UserData::I();
        const auto request = ApiRequest::UserZavvos({}, user.UserHref(), user.UserToken(), "-created_at", 50, 0);
        return ApiDataZavvoHeader::CreateList(TestServer::Fetch(request).body).value();
    }
    /// Changes the game offline, its change refused once online, and deletes it from the player: `meanwhile` comes just
    /// before the deletion.
    void DeleteWithAChangeThatHasNotReachedTheServer(const std::string& url,
                                                     const std::function<void()>& meanwhile = {}) {
        Launch({.user = "ada"});
        Sync();
        GoOffline();
        ChangeOffline(url, "Here");
        // Mending comes before the new answer is set, because it would clear that as well.
        Server().network.Mend();
        // The slash at the end limits this to requests about a game that exists, such as an
        // overwrite or a deletion. "POST /zavvos HTTP" matches the making of a new game, and "POST
        // /zavvos" matches both.
        Server().network.Answer("POST /zavvos/", 500);
        ASSERT_TRUE(ui->StepUntil([] { return ConnectionProxy::IsOnline(); }));
        // The player is handed the header alone, without the document, so it has to find the
        // document itself and can come upon the change kept on this computer.
        OpenPlayer(ApiDataZavvo::Create(OnServer(url).header.value()));
        ASSERT_TRUE(ui->WaitFor("LoadingManager/play"));
        // The refusal ends here so that the deletion can get through. It must come before
        // `meanwhile`, which may set an answer of its own for the deletion.
        Server().network.Mend();
        if (meanwhile)
            meanwhile();
        ui->Click("delete");
        ASSERT_TRUE(ui->WaitFor("YesNoPanel/yes"));
        ui->Click("YesNoPanel/yes");
        WaitForScene(SceneNames::Community);
    }
    // Stands in for the system's file dialog and answers at once. The path is captured by value
    // because the function outlives this call. It stays in place for later picks too: the cover
    // test picks four times from one path.
    static void PickNext(const std::filesystem::path& path) {
        Desktop::Current().pick = [path](const Desktop::Picker&, const Desktop::Picked& done) { done(path); };
    }
};

TEST_F(Project, PublishingTakesACoverSavesKeepsCopiesAndCopiesALink) {
    Begin();
    PlaceFox();
    LeaderboardManager::I().AddLeaderboard().SetProperty("Prefix", "Berries");
    EditorController::I().SetSelectedObject(&Game::Find("Fox"));
    Press("settings");
    // Publishing without a name is refused first; the name is then filled in and the same button
    // pressed again.
    Press("publish");
    ExpectMessage("dsc_project_no_name");
    // Both & and % have a meaning of their own in a form-encoded request, so this name comes back
    // whole only if it is encoded on its way out and decoded once.
    ui->Fill("titleInput", "Fox & 100%");
    ui->Click("publish");
    ExpectMessage("dsc_share_clipboard");
    ui->ShotAtEverySize("project-published");

    const ApiDataZavvo saved = OnServer(Current().Url);
    const std::string& url = saved.header->Url;
    EXPECT_EQ(saved.header->Name, "Fox & 100%");
    EXPECT_EQ(saved.header->LeaderboardHeader->leaderboardPrefix, "Berries");
    EXPECT_THAT(saved.data, HasSubstr("heroFox"));
    EXPECT_THAT(clipboard, testing::EndsWith(DeviceProjects::IdOf(url)));
    EXPECT_EQ(DeviceProjects::Load(url).value().data, saved.data);
    EXPECT_EQ(TransitionManager::ReadOfflineList().at(0).Url, url);
    const Image cover = Image::Decode(DeviceProjects::Cover(url)).value();
    EXPECT_EQ(std::pair(cover.width, cover.height), std::pair(320, 240));
    EXPECT_NE(cover.At(160, 120), cover.At(0, 0)) << "The fox is in the middle";

    Edit(saved);
    WaitForNetwork();
    EXPECT_EQ(Image::Decode(Panel().Cover()->StoredScreenshot()), cover);
    // Emptied, so that the last check can tell a plain save from a publish: publishing copies the
    // link, and saving must leave the clipboard alone.
    clipboard.clear();
    SaveAs("Fox 2");
    EXPECT_THAT(NamesOnServer(), ElementsAre("Fox 2"));
    EXPECT_THAT(clipboard, IsEmpty());
}

// That server reads the sign-in token only from the address or the form.
TEST_F(Project, AGameIsSavedToTheServerOfTheVersionBefore) {
    As("ada", [] {});
    Server().network.AnswerAsTheVersionBefore();
    Begin();
    PlaceFox();
    SaveAs("Fox");
    EXPECT_THAT(NamesOnServer(), ElementsAre("Fox"));
    // Each is true of an empty list, so the list must also be shown to have something in it.
    EXPECT_THAT(Server().network.Requests("signed_policies"),
                AllOf(Not(IsEmpty()), Each(HasSubstr("&_access_token="))));
}

TEST_F(Project, ARemixOrADeletedProjectIsSavedAsANewOne) {
    const std::string original = Publish("mika", MakeGame("Maze")).Url;
    Launch({.user = "ada"});
    ApiDataZavvo remix = OnServer(original);
    // Marks the downloaded game as a remix by hand. Its header still bears the original's address,
    // and the checks below show that the save makes a new game instead of writing to that address.
    remix.isRemix = true;
    remix.remixSource = original;
    Edit(remix);
    Press("settings");
    ui->Click("SettingsPanel/save");
    ASSERT_TRUE(ui->WaitFor("saved"));
    EXPECT_THAT(NamesOnServer(), ElementsAre("Maze Remix"));
    EXPECT_EQ(OnServer(original).header->RemixCount, 1);

    // Deleted behind the program's back: the editor still holds the address of a game that the
    // server no longer has, and the next save has to end as a new game there.
    ASSERT_TRUE(TestServer::Fetch(ApiRequest::DeleteZavvo({}, Current())).IsSuccess());
    SaveAs("Back again");
    EXPECT_THAT(NamesOnServer(), ElementsAre("Back again"));
}

// The save that makes a game deleted elsewhere anew is a first save: however often its answers are lost, it makes one.
TEST_F(Project, AGameDeletedElsewhereIsMadeAnewOnceWhenTheAnswersToItsSaveAreLost) {
    Begin();
    Game::Add("Precious");
    SaveAs("Maze");
    ASSERT_TRUE(TestServer::Fetch(ApiRequest::DeleteZavvo({}, Current())).IsSuccess());
    Game::Add("More");
    // Lose lets the request reach the server and drops the answer. The program therefore reports a
    // failed save although the game has been made, which the names on the server show right after.
    Server().network.Lose("POST /zavvos HTTP");
    Press("settings");
    ui->Click("SettingsPanel/save");
    ExpectMessage("dsc_save_failed");
    EXPECT_THAT(NamesOnServer(), ElementsAre("Maze"));

    Server().network.Mend();
    Game::Add("Last");
    ui->Click("SettingsPanel/save");
    ASSERT_TRUE(ui->WaitFor("saved"));
    EXPECT_THAT(NamesOnServer(), ElementsAre("Maze"));
    EXPECT_THAT(OnServer(Current().Url).data, AllOf(HasSubstr("More"), HasSubstr("Last")));
    // The resent save and the work added since have to end in one document, the same on both
    // sides, with no temporary copy left behind to be sent once more.
    EXPECT_EQ(DeviceProjects::Load(Current().Url).value().data, OnServer(Current().Url).data);
    EXPECT_THAT(DeviceProjects::TemporaryUrls(), IsEmpty());
}

TEST_F(Project, ANewNameAndDescriptionOutlastAQuitAsARemixsNameDoes) {
    const std::string original = Publish("mika", MakeGame("Maze")).Url;
    // Launch on a running program ends it and starts it again. Given back are the title and the
    // description as the new run shows them.
    const auto afterAQuit = [&] {
        Launch();
        EXPECT_EQ(Scenes::I().ActiveName(), SceneNames::Editor);
        ui->Settle();
        return std::pair(ui->TextOf("projectTitle"), Panel().property("description").toString().toStdString());
    };
    Begin();
    SaveAs("Fox");
    // Typed but not saved: the server still has "Fox", so the new title and description can only
    // come back from what the quit kept.
    ui->Fill("titleInput", "Fox Two");
    ui->Fill("descriptionInput", "It runs");
    ui->Settle();
    ASSERT_EQ(ui->TextOf("projectTitle"), "Fox Two");
    EXPECT_EQ(afterAQuit(), (std::pair<std::string, std::string>("Fox Two", "It runs")));

    ApiDataZavvo remix = OnServer(original);
    remix.isRemix = true;
    remix.remixSource = original;
    Edit(remix);
    EXPECT_EQ(afterAQuit().first, "Maze Remix");
    Press("settings");
    ui->Fill("titleInput", "My Maze");
    EXPECT_EQ(afterAQuit().first, "My Maze");
    Press("settings");
    ui->Click("SettingsPanel/save");
    ASSERT_TRUE(ui->WaitFor("saved"));
    EXPECT_THAT(NamesOnServer(), ElementsAre("My Maze", "Fox"));
}

TEST_F(Project, OfflineEachProjectHasOneFileUntilItIsSavedOnline) {
    Begin();
    SetOnline(false);
    for (const char* object : {"First", "Second"}) {
        Edit();
        Game::Add(object);
        // The title holds path and query characters, which must not steer where the file goes.
        // Saving again under another name must not add a file either: two projects saved twice
        // each leave two files, not four.
        SaveAs("../a/b?tag=c");
        SaveAs("Renamed");
    }
    const std::vector<std::string> urls = DeviceProjects::TemporaryUrls();
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_THAT(DeviceProjects::Load(urls[0]).value().data, HasSubstr("First"));
    EXPECT_THAT(DeviceProjects::Load(urls[1]).value().data, HasSubstr("Second"));
    EXPECT_THAT(DeviceProjects::Cover(urls[1]), Not(IsEmpty()));

    SetOnline(true);
    ui->Click("offline");
    WaitForScene(SceneNames::Editor);
    ui->Settle();
    SaveAs("Online");
    EXPECT_THAT(NamesOnServer(), ElementsAre("Online"));
    // The project just saved online loses its temporary file and its cover, while the other one
    // stays as it was. The offline list still counts two, as the saved game is now in it under its
    // new address.
    EXPECT_THAT(DeviceProjects::TemporaryUrls(), ElementsAre(urls[0]));
    EXPECT_THAT(DeviceProjects::Cover(urls[1]), IsEmpty());
    EXPECT_EQ(TransitionManager::ReadOfflineList().size(), 2u);
}

TEST_F(Project, OnAFullDiskASaveSaysSoAndTheLastOneStays) {
    Begin();
    SetOnline(false);
    Game::Add("First");
    SaveAs("Fox");
    const std::string url = DeviceProjects::TemporaryUrls().at(0);
    const std::string before = DeviceProjects::Load(url).value().data;
    for (int index = 0; index < 300; ++index)
        Game::Add(fmt::format("Block {}", index));
    {
        // Twice the size of the first document leaves room for that one and not for the 300 blocks
        // just added. The limit ends with the block, so the failure has to be waited for inside
        // it.
        const FileSizeLimit full(before.size() * 2);
        ui->Click("SettingsPanel/save");
        ASSERT_TRUE(ui->WaitFor("MessagePanel/message"));
    }
    ui->Settle();
    ui->Shot("save-disk-full");
    ExpectMessage("dsc_save_failed_here");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("File too large")));
    // The failed write must not have cut short or replaced the older file: the document is
    // compared whole, not merely looked for.
    EXPECT_EQ(DeviceProjects::Load(url).value().data, before);
    EXPECT_EQ(TransitionManager::ReadOfflineList().at(0).Url, url);

    ui->Click("SettingsPanel/save");
    ASSERT_TRUE(ui->WaitFor("saved"));
    EXPECT_THAT(DeviceProjects::Load(url).value().data, HasSubstr("Block 299"));
}

TEST_F(Project, OnAFullDiskAQuitThatCannotKeepTheWorkSaysSoAndOffersToStay) {
    Begin();
    SetOnline(false);
    Game::Add("First");
    SaveAs("Fox");
    const std::size_t small = DeviceProjects::Load(DeviceProjects::TemporaryUrls().at(0)).value().data.size();
    for (int index = 0; index < 300; ++index)
        Game::Add(fmt::format("Block {}", index));
    // Closes the window while the disk is full and gives the answer to the question that follows.
    // The limit lasts until the answer has been dealt with, so no attempt to keep the work can
    // succeed in between.
    const auto quitOnAFullDisk = [&](const char* answer) {
        const FileSizeLimit full(small * 2);
        app->Window().close();
        ASSERT_TRUE(ui->WaitFor("YesNoPanel/message"));
        EXPECT_EQ(ui->TextOf("YesNoPanel/message"), Localization::GetString("dsc_quit_unsaved"));
        ui->Settle();
        EXPECT_TRUE(app->Window().isVisible());
        ui->Click(answer);
        ui->Settle();
    };
    {
        const FileSizeLimit full(small * 2);
        ui->Click("SettingsPanel/save");
        ExpectMessage("dsc_save_failed_here");
    }
    quitOnAFullDisk("YesNoPanel/no");
    EXPECT_TRUE(app->Window().isVisible());
    // The number of attempts is left open here: Each accepts any count of errors, as long as they
    // are all of this kind.
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("File too large")));

    // With room made, the quit keeps the work that stayed in the editor.
    Launch();
    ASSERT_EQ(Scenes::I().ActiveName(), SceneNames::Editor);
    EXPECT_TRUE(Game::Scene().GetObject("Block 299"));

    Game::Add("Lost");
    // Answering yes gives the work up. The autosave left from the quit before is still whole, so
    // it has "Block 299" but not "Lost".
    quitOnAFullDisk("YesNoPanel/yes");
    EXPECT_FALSE(app->Window().isVisible());
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("File too large")));
    EXPECT_THAT(CacheProxy::Load<ApiDataZavvo>("autosave").data, AllOf(HasSubstr("Block 299"), Not(HasSubstr("Lost"))));
}

TEST_F(Project, AFailedSaveSaysSoKeepsTheWorkAndGoesNowhere) {
    Begin();
    Game::Add("Precious");
    Press("home");
    ui->ShotAtEverySize("project-home");
    Server().network.Answer("POST /zavvos", 500);
    // Clicked without settling, so that the spinner can be seen while the save is still being
    // tried.
    ui->Click("HomePanel/save");
    EXPECT_TRUE(ui->Shows("HomePanel/spinner"));
    ExpectMessage("dsc_save_failed");
    EXPECT_FALSE(ui->Shows("HomePanel/spinner"));
    // A 500 is tried again, three requests in all. The refusal of a full server in the next test
    // is asked once and then taken as final.
    EXPECT_EQ(Server().network.Requests("POST /zavvos").size(), 3u);

    Server().network.Mend();
    Press("HomePanel/cancel");
    SaveAs("Kept");
    ui->Settle();
    ASSERT_EQ(Scenes::I().ActiveName(), SceneNames::Editor);
    EXPECT_THAT(OnServer(Current().Url).data, HasSubstr("Precious"));
}

TEST_F(Project, ASaveThatAFullServerRefusesIsKeptOnThisComputerAndSaysSo) {
    Begin();
    Game::Add("Precious");
    Server().network.Answer("POST /zavvos", 507, R"({"error":"the server's disk is full"})");
    Press("settings");
    ui->Fill("titleInput", "Kept");
    ui->Click("SettingsPanel/save");
    ASSERT_TRUE(ui->WaitFor("MessagePanel/message"));
    ui->Settle();
    ui->ShotAtEverySize("project-server-full");
    ExpectMessage("dsc_server_full");
    EXPECT_EQ(Server().network.Requests("POST /zavvos").size(), 1u) << "A full server is not asked again and again";
    EXPECT_THAT(NamesOnServer(), IsEmpty());
    // Refused by the server, the game gets a temporary address, just as if it had been saved
    // offline, and can be loaded and listed from there.
    const std::string url = Current().Url;
    EXPECT_TRUE(DeviceProjects::IsTemporary(url)) << url;
    EXPECT_THAT(DeviceProjects::Load(url).value().data, HasSubstr("Precious"));
    EXPECT_EQ(TransitionManager::ReadOfflineList().at(0).Url, url);

    // Once there is room, the next save takes the game there, once.
    Server().network.Mend();
    Game::Add("More");
    SaveAs("Kept again");
    EXPECT_THAT(NamesOnServer(), ElementsAre("Kept again"));
    EXPECT_THAT(OnServer(Current().Url).data, AllOf(HasSubstr("Precious"), HasSubstr("More")));
}

TEST_F(Project, AFirstSaveWhoseAnswersAreLostMakesTheGameOnlyOnce) {
    Begin();
    Game::Add("Precious");
    Server().network.Lose("POST /zavvos");
    Press("settings");
    ui->Fill("titleInput", "Once");
    ui->Click("SettingsPanel/save");
    ExpectMessage("dsc_save_failed");
    // At least three requests reached the server, yet it has one game: the repeats have to be
    // recognised as the same save and not as further games.
    EXPECT_GE(Server().network.Requests("POST /zavvos").size(), 3u);
    EXPECT_THAT(NamesOnServer(), ElementsAre("Once"));

    Server().network.Mend();
    ui->Click("SettingsPanel/save");
    ASSERT_TRUE(ui->WaitFor("saved"));
    EXPECT_THAT(NamesOnServer(), ElementsAre("Once"));
    EXPECT_THAT(OnServer(Current().Url).data, HasSubstr("Precious"));
}

// A new game's save that is answered with another game of the child's, of the same name, has not been answered: taken
// for this one, the next save would put this work over the other.
TEST_F(Project, AnAnswerNamingAnotherGameOfTheSameNameIsNotTakenForTheNewOne) {
    const ApiDataZavvoHeader other = Publish("ada", MakeGame("Maze"));
    Begin();
    // Noted before anything is saved, to show at the end that the other game was not touched.
    const std::string otherData = OnServer(other.Url).data;
    // A real record of the other game, less its document, serves as the answer. It is well formed
    // and has the right name, so nothing but its being another game can give it away.
    Json record =
        JsonArray(ParseJson(TestServer::Fetch(ApiRequest::ZavvoData({}, other.Url)).body).value(), "objects").at(0);
    record.erase("app_data");
    Game::Add("Precious");
    Server().network.Answer("POST /zavvos HTTP", 200, record.dump());
    Press("settings");
    ui->Fill("titleInput", "Maze");
    ui->Click("SettingsPanel/save");
    ExpectMessage("dsc_save_failed");

    Server().network.Mend();
    ui->Click("SettingsPanel/save");
    ASSERT_TRUE(ui->WaitFor("saved"));
    EXPECT_NE(Current().Url, other.Url);
    EXPECT_THAT(NamesOnServer(), ElementsAre("Maze", "Maze"));
    EXPECT_THAT(OnServer(Current().Url).data, HasSubstr("Precious"));
    EXPECT_EQ(OnServer(other.Url).data, otherData);
}

// An overwrite answered with the game as another computer has saved it since, at that later version, is not this
// save: taken for it, the next save would put this work over the other computer's.
TEST_F(Project, AnAnswerGivingTheGameAsSavedElsewhereIsNotTakenForTheSave) {
    const std::string url = Publish("ada", MakeGame("Maze")).Url;
    const std::string elsewhere = MakeGame("Maze", [] { Game::Add("There"); }).data;
    Launch({.user = "ada"});
    // The editor must open the game before the save from elsewhere is made, so that it works from
    // the older version.
    Edit(OnServer(url));
    ApiDataZavvo there = OnServer(url);
    there.data = elsewhere;
    ASSERT_TRUE(TestServer::Fetch(ApiRequest::SaveZavvo({}, there, "", true)).IsSuccess());
    // Fetched after that save, so the record carries the later version. The false answer thus
    // names the right game at a version that this program did not make.
    Json record = JsonArray(ParseJson(TestServer::Fetch(ApiRequest::ZavvoData({}, url)).body).value(), "objects").at(0);
    record.erase("app_data");
    Game::Add("Here");
    Server().network.Answer("POST /zavvos/", 200, record.dump());
    Press("settings");
    ui->Click("SettingsPanel/save");
    ExpectMessage("dsc_save_failed");

    Server().network.Mend();
    ui->Click("SettingsPanel/save");
    ASSERT_TRUE(ui->WaitFor("saved"));
    // The second save finds that the server has moved on. The other computer's work stays at the
    // old address, and this work goes to a new one.
    EXPECT_THAT(OnServer(url).data, AllOf(HasSubstr("There"), Not(HasSubstr("Here"))));
    EXPECT_NE(Current().Url, url);
    EXPECT_THAT(OnServer(Current().Url).data, AllOf(HasSubstr("Here"), Not(HasSubstr("There"))));
}

// Only versions decide, never a clock: a change that reaches the server after a save made elsewhere from the same
// version becomes a game of its own, and the child is told so.
TEST_F(Project, OfflineChangesByASlowClockReachTheServerAndOneMetByASaveFromElsewhereIsKeptApart) {
    const std::string alone = Publish("ada", MakeGame("Alone")).Url;
    const std::string both = Publish("ada", MakeGame("Both")).Url;
    const ApiDataZavvo elsewhere = MakeGame("Both", [] { Game::Add("There"); });
    Launch({.user = "ada"});
    Sync();
    {
        // Two hours slow, so the changes are dated before the server's copies were made. If times
        // were compared, the change to "Alone" would look older than what it changes and be lost.
        const WrongClock slow(std::chrono::hours(-2));
        GoOffline();
        ChangeOffline(alone, "Here");
        ChangeOffline(both, "Here");
        // The program ends while the network is still down and the clock still wrong, so that
        // neither change can be sent before the other computer has saved "Both".
        Quit();
    }
    Server().network.Mend();
    As("ada", [&] {
        ApiDataZavvo there = elsewhere;
        there.header = OnServer(both).header;
        ASSERT_TRUE(TestServer::Fetch(ApiRequest::SaveZavvo({}, there, "", true)).IsSuccess());
    });

    Launch({.user = "ada"});
    Sync();
    ASSERT_TRUE(ui->WaitFor("MessagePanel/message"));
    EXPECT_THAT(ui->TextOf("MessagePanel/message"), HasSubstr("“Both” was changed on another computer too"));
    ui->Shot("sync-kept-apart");
    EXPECT_THAT(OnServer(alone).data, HasSubstr("Here"));
    EXPECT_THAT(OnServer(both).data, HasSubstr("There"));
    EXPECT_THAT(OnServer(both).data, Not(HasSubstr("Here")));
    const std::vector<ApiDataZavvoHeader> onServer = HeadersOnServer();
    ASSERT_EQ(onServer.size(), 3u);
    // The newest on the server is the game that the sync has just made for the change that was
    // kept apart.
    const ApiDataZavvoHeader& kept = onServer.front();
    EXPECT_EQ(kept.Name, "Both");
    EXPECT_THAT(OnServer(kept.Url).data, HasSubstr("Here"));
    // Three games are expected: "Alone", "Both" as saved elsewhere, and the "Both" kept apart. The
    // copy on this computer must match the server's for all three.
    for (const ApiDataZavvoHeader& header : onServer)
        EXPECT_EQ(DeviceProjects::Load(header.Url).value().data, OnServer(header.Url).data) << header.Name;
    EXPECT_THAT(DeviceProjects::ChangedUrls(), IsEmpty());
    EXPECT_EQ(TransitionManager::ReadOfflineList().size(), 3u);
}

// The change has not got through, because the server refused it: the game opens with it all the same, and the next
// save builds on it.
TEST_F(Project, OnlineOnesOwnGameOpensWithTheChangeThatHasNotReachedTheServer) {
    const std::string url = Publish("ada", MakeGame("Maze")).Url;
    Launch({.user = "ada"});
    Sync();
    GoOffline();
    ChangeOffline(url, "Here");
    Server().network.Mend();
    Server().network.Answer("POST /zavvos/", 500);
    ASSERT_TRUE(ui->StepUntil([] { return ConnectionProxy::IsOnline(); }));
    Sync();
    EXPECT_THAT(OnServer(url).data, Not(HasSubstr("Here")));

    // Opened by its header from the server, whose document lacks the change, so finding "Here"
    // means that the copy on this computer was used.
    OpenPlayer(ApiDataZavvo::Create(OnServer(url).header.value()));
    ASSERT_TRUE(ui->WaitFor("LoadingManager/play"));
    EXPECT_THAT(UserData::I().CurrentZavvo.value().data, HasSubstr("Here"));
    Server().network.Mend();
    ui->Click("edit");
    WaitForScene(SceneNames::Editor);
    ui->Step(3);
    WindowManager::I().CloseWindow("OrientationPanel", {.force = true});
    Game::Add("More");
    SaveAs("Maze");
    // The save goes to the game's own address and carries both changes, so the refused one gets
    // there with it and no second game is made.
    EXPECT_THAT(OnServer(url).data, HasSubstr("Here"));
    EXPECT_THAT(OnServer(url).data, HasSubstr("More"));
    EXPECT_EQ(DeviceProjects::Load(url).value().data, OnServer(url).data);
}

// However the game is reached, by a link or by a game that loads it, it opens with that change too.
TEST_F(Project, OnesOwnGameReachedByALinkOrFromAnotherGameOpensWithTheChangeThatHasNotReachedTheServer) {
    const std::string url = Publish("ada", MakeGame("Maze")).Url;
    // Each way has a name for the trace, a function that opens the game, and the scene in which it
    // must end up.
    const struct {
        const char* way;
        std::function<void(ZavvoApp&)> open;
        const char* scene;
    } ways[] = {
        {"a link", [&](ZavvoApp& app) { app.OpenLink("zavvo://play?project=" + url); }, "PlayerScene"},
        {"the editor's game", [&](ZavvoApp&) { SceneSwitcherPort::Get().LoadProject(url); }, SceneNames::Editor},
    };
    Launch({.user = "ada"});
    Sync();
    GoOffline();
    ChangeOffline(url, "Here");
    Server().network.Mend();
    Server().network.Answer("POST /zavvos/", 500);
    ASSERT_TRUE(ui->StepUntil([] { return ConnectionProxy::IsOnline(); }));
    Sync();
    ASSERT_THAT(OnServer(url).data, Not(HasSubstr("Here")));

    NextScenePort declining;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        Edit();
        declining.Plug();
        // Cleared so that the wait below is met by a game that this way has opened, and not by one
        // that was there before.
        UserData::I().CurrentZavvo.reset();
        way.open(*app);
        ASSERT_TRUE(ui->StepUntil([&] { return UserData::I().CurrentZavvo && Current().Url == url; }));
        WaitForScene(way.scene);
        WaitForNetwork();
        ui->Settle();
        EXPECT_THAT(UserData::I().CurrentZavvo.value().data, HasSubstr("Here"));
    }
}

TEST_F(Project, AGameDeletedHereDoesNotComeBackWithAChangeThatHadNotReachedTheServer) {
    const std::string url = Publish("ada", MakeGame("Maze")).Url;
    DeleteWithAChangeThatHasNotReachedTheServer(url);
    // A pass after the deletion would be the moment for the unsent change to bring the game back,
    // so it is run before the server is looked at.
    Sync();
    EXPECT_THAT(HeadersOnServer(), IsEmpty());
    EXPECT_THAT(DeviceProjects::ChangedUrls(), IsEmpty());
}

// A deletion that is answered but did not happen, as when the answer is not the server's, leaves the game on the
// server: the feed's next pass brings this computer the server's copy of it, and not the change that was given up.
TEST_F(Project, AGameWhoseDeletionDidNotHappenComesBackAsTheServerHasIt) {
    const std::string url = Publish("ada", MakeGame("Maze")).Url;
    // The deletion is a POST to the game's address too, so this answer catches it: the program
    // hears success while the server has done nothing. It is set in `meanwhile`, since the helper
    // mends the network just before.
    DeleteWithAChangeThatHasNotReachedTheServer(url, [this] { Server().network.Answer("POST /zavvos/", 200, "{}"); });
    Server().network.Mend();
    Sync();
    ASSERT_EQ(HeadersOnServer().size(), 1u);
    EXPECT_THAT(OnServer(url).data, Not(HasSubstr("Here")));
    EXPECT_EQ(DeviceProjects::Load(url).value().data, OnServer(url).data);
    EXPECT_THAT(DeviceProjects::ChangedUrls(), IsEmpty());
}

TEST_F(Project, AnOfflineChangeToAGameDeletedElsewhereIsKeptAsANewGame) {
    const ApiDataZavvoHeader published = Publish("ada", MakeGame("Maze"));
    Launch({.user = "ada"});
    Sync();
    GoOffline();
    ChangeOffline(published.Url, "Here");
    // Quitting before the network is mended keeps the change unsent until the game has been
    // deleted elsewhere.
    Quit();
    Server().network.Mend();
    As("ada", [&] { ASSERT_TRUE(TestServer::Fetch(ApiRequest::DeleteZavvo({}, published)).IsSuccess()); });

    Launch({.user = "ada"});
    Sync();
    const std::vector<ApiDataZavvoHeader> onServer = HeadersOnServer();
    ASSERT_EQ(onServer.size(), 1u);
    EXPECT_EQ(onServer[0].Name, "Maze");
    EXPECT_NE(onServer[0].Url, published.Url);
    EXPECT_THAT(OnServer(onServer[0].Url).data, HasSubstr("Here"));
    EXPECT_EQ(DeviceProjects::Load(onServer[0].Url).value().data, OnServer(onServer[0].Url).data);
    EXPECT_THAT(DeviceProjects::ChangedUrls(), IsEmpty());
    // One entry: the old address must have left the list when the new game came into it.
    EXPECT_EQ(TransitionManager::ReadOfflineList().size(), 1u);
}

// Until the answer comes, the change is listed once, as the game that it will be, and not at the address that has gone.
TEST_F(Project, AnOfflineChangeToAGameDeletedElsewhereIsListedOnceWhileItsNewGameWaitsForAnAnswer) {
    const ApiDataZavvoHeader published = Publish("ada", MakeGame("Maze"));
    Launch({.user = "ada"});
    Sync();
    GoOffline();
    ChangeOffline(published.Url, "Here");
    Quit();
    Server().network.Mend();
    As("ada", [&] { ASSERT_TRUE(TestServer::Fetch(ApiRequest::DeleteZavvo({}, published)).IsSuccess()); });

    // Just the making of a new game loses its answers; other requests go through, so the program
    // can still learn that the old game is gone.
    Server().network.Lose("POST /zavvos HTTP");
    Launch({.user = "ada"});
    Sync();
    const std::vector<ApiDataZavvoHeader> listed = TransitionManager::ReadOfflineList();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_TRUE(DeviceProjects::IsTemporary(listed[0].Url)) << listed[0].Url;
    EXPECT_EQ(listed[0].Name, "Maze");
    Quit();

    Server().network.Mend();
    Launch({.user = "ada"});
    Sync();
    const std::vector<ApiDataZavvoHeader> onServer = HeadersOnServer();
    ASSERT_EQ(onServer.size(), 1u);
    EXPECT_THAT(OnServer(onServer[0].Url).data, HasSubstr("Here"));
    EXPECT_EQ(TransitionManager::ReadOfflineList().size(), 1u);
}

// However often a first save is resent, and whatever is changed meanwhile, it makes one game.
TEST_F(Project, AGameChangedAfterAFirstSaveWhoseAnswersWereLostIsStillMadeOnce) {
    Begin();
    Game::Add("Precious");
    Server().network.Lose("POST /zavvos");
    Press("settings");
    ui->Fill("titleInput", "Once");
    ui->Click("SettingsPanel/save");
    ExpectMessage("dsc_save_failed");
    ASSERT_THAT(NamesOnServer(), ElementsAre("Once"));

    Server().network.Mend();
    Game::Add("More");
    SaveAs("Once again");
    // Both the name and the work changed between the two attempts, so the resent save can't be
    // known by its content. One game under the new name shows that it was still taken for the
    // same.
    EXPECT_THAT(NamesOnServer(), ElementsAre("Once again"));
    EXPECT_THAT(OnServer(Current().Url).data, HasSubstr("More"));
    EXPECT_EQ(DeviceProjects::Load(Current().Url).value().data, OnServer(Current().Url).data);
}

// The first save goes again and is answered, but the answers to the save of the work that follows are lost, though it
// reaches the server: the game is still made once, since the work goes on as a change of the game made.
TEST_F(Project, AGameWhoseFirstSaveIsAnsweredOnlyWhenSentAgainIsMadeOnce) {
    Begin();
    Game::Add("Precious");
    Server().network.Lose("POST /zavvos");
    Press("settings");
    ui->Fill("titleInput", "Once");
    ui->Click("SettingsPanel/save");
    ExpectMessage("dsc_save_failed");

    Server().network.Mend();
    // Mending clears the first fault, and the narrower one takes its place: the making of the game
    // is now answered, while the answers to overwrites of it are lost.
    Server().network.Lose("POST /zavvos/");
    Game::Add("More");
    ui->Click("SettingsPanel/save");
    ExpectMessage("dsc_save_failed");
    EXPECT_THAT(NamesOnServer(), ElementsAre("Once"));

    Server().network.Mend();
    Game::Add("Last");
    ui->Click("SettingsPanel/save");
    ASSERT_TRUE(ui->WaitFor("saved"));
    EXPECT_THAT(NamesOnServer(), ElementsAre("Once"));
    EXPECT_THAT(OnServer(Current().Url).data, AllOf(HasSubstr("Precious"), HasSubstr("More"), HasSubstr("Last")));
    EXPECT_THAT(DeviceProjects::TemporaryUrls(), IsEmpty());
}

// The connection goes just after a first save whose answers were lost, and the editor starts again without it: the
// game is still made once, whether the next save is made offline and goes with the feed's pass, or made online.
TEST_F(Project, AGameSavedAgainAfterTheConnectionWentWithTheAnswersToItsFirstSaveIsStillMadeOnce) {
    for (const bool offline : {true, false}) {
        SCOPED_TRACE(offline ? "saved again offline" : "saved again online");
        // A user for each round, so that the second starts with no games and the count of one
        // holds for both.
        Begin(offline ? "ada" : "bea");
        Game::Add("Precious");
        Server().network.Lose("POST /zavvos");
        Press("settings");
        ui->Fill("titleInput", "Once");
        ui->Click("SettingsPanel/save");
        ExpectMessage("dsc_save_failed");
        ASSERT_THAT(NamesOnServer(), ElementsAre("Once"));

        SetOnline(false);
        // The editor has to be back before the next object is added, since the work goes on in the
        // scene that it opens anew.
        ASSERT_TRUE(ui->StepUntil([] { return Scenes::I().ActiveName() == SceneNames::Editor; }));
        ui->Settle();
        if (!offline)
            SetOnline(true);
        Game::Add("More");
        SaveAs("Once");
        if (offline) {
            SetOnline(true);
            Sync();
        }
        const std::vector<ApiDataZavvoHeader> onServer = HeadersOnServer();
        ASSERT_EQ(onServer.size(), 1u);
        EXPECT_THAT(OnServer(onServer[0].Url).data, AllOf(HasSubstr("Precious"), HasSubstr("More")));
        EXPECT_EQ(DeviceProjects::Load(onServer[0].Url).value().data, OnServer(onServer[0].Url).data);
        EXPECT_THAT(DeviceProjects::TemporaryUrls(), IsEmpty());
        Quit();
    }
}

// The answers to a first save are lost, and the feed brings the game that it made all the same, whose copy is changed
// offline. The next save of the work in the editor finds the game made: that change stays, and the work becomes a game
// of its own.
TEST_F(Project, AChangeToTheGameThatAnUnansweredFirstSaveMadeIsNotSavedOver) {
    Begin();
    Game::Add("Precious");
    Server().network.Lose("POST /zavvos HTTP");
    Press("settings");
    ui->Fill("titleInput", "Once");
    ui->Click("SettingsPanel/save");
    ExpectMessage("dsc_save_failed");
    SetOnline(false);
    ASSERT_TRUE(ui->StepUntil([] { return Scenes::I().ActiveName() == SceneNames::Editor; }));
    ui->Settle();
    Game::Add("More");
    SaveAs("Once");
    // Remembered because the editor is about to leave this work for another game, and the test
    // opens it again by this address.
    const std::string temporary = Current().Url;
    ASSERT_TRUE(DeviceProjects::IsTemporary(temporary)) << temporary;

    SetOnline(true);
    // Going online cleared the fault, so it is set again: the first save goes out once more
    // unanswered, while the feed still fetches the game that it made.
    Server().network.Lose("POST /zavvos HTTP");
    Sync();
    const std::string made = HeadersOnServer().at(0).Url;
    ASSERT_TRUE(DeviceProjects::Load(made));
    GoOffline();
    ChangeOffline(made, "There");

    // On the way to the editor, the feed's pass sends the first save again, and the change, and neither gets through.
    SetOnline(true);
    // Unlike Lose, Drop keeps the requests from reaching the server, so the change from offline
    // stays unsent as well.
    Server().network.Drop("POST /zavvos");
    Edit(DeviceProjects::Load(temporary).value());
    // Mending while the pass is still trying would let one of its requests through and change what
    // the next save finds.
    ASSERT_TRUE(ui->StepUntil([] { return !ProjectSync::I().IsBusy(); }));
    Server().network.Mend();
    Game::Add("Last");
    SaveAs("Once");
    Sync();
    std::vector<std::string> documents;
    for (const ApiDataZavvoHeader& header : HeadersOnServer())
        documents.push_back(OnServer(header.Url).data);
    // The two documents must be separate games: one with the offline change, one with the editor's
    // work. Their order on the server doesn't matter here.
    EXPECT_THAT(documents, testing::UnorderedElementsAre(AllOf(HasSubstr("There"), Not(HasSubstr("Last"))),
                                                         AllOf(HasSubstr("More"), HasSubstr("Last"))));
    EXPECT_THAT(DeviceProjects::ChangedUrls(), IsEmpty());
    EXPECT_THAT(DeviceProjects::TemporaryUrls(), IsEmpty());
}

// The answers to two saves of a game that the server has are lost, so that this computer never hears of the versions
// that they made. The next save, in the same run or after a start that the program made again, goes on from there: it
// is taken for neither a save from another computer nor a new game.
TEST_F(Project, ASaveWhoseAnswersWereLostIsNotTakenForASaveFromElsewhere) {
    for (const bool startedAgain : {false, true}) {
        SCOPED_TRACE(startedAgain ? "saved again after a new start" : "saved again in the same run");
        Begin(startedAgain ? "ada" : "bea");
        Game::Add("First");
        SaveAs("Kept");
        const std::string url = Current().Url;
        // The space after the address ends the match there, so that a game whose address merely
        // begins with the same characters is not caught.
        Server().network.Lose("POST " + url + " ");
        // Two rounds put the server two versions ahead of the last one that this computer was told
        // of, so allowing for a single lost answer would not be enough.
        for (const char* object : {"Second", "Second again"}) {
            Game::Add(object);
            Press("settings");
            ui->Click("SettingsPanel/save");
            ExpectMessage("dsc_save_failed");
            ASSERT_THAT(OnServer(url).data, HasSubstr(object));
        }

        Server().network.Mend();
        if (startedAgain) {
            Quit();
            Launch({.user = "ada"});
            ASSERT_EQ(Scenes::I().ActiveName(), SceneNames::Editor);
            ui->Step(3);
        }
        Game::Add("Third");
        SaveAs("Kept");
        EXPECT_FALSE(ui->Shows("MessagePanel/message")) << "no game is kept apart";
        const std::vector<ApiDataZavvoHeader> onServer = HeadersOnServer();
        ASSERT_EQ(onServer.size(), 1u);
        EXPECT_EQ(onServer[0].Url, url);
        EXPECT_THAT(OnServer(url).data, AllOf(HasSubstr("Second again"), HasSubstr("Third")));
        EXPECT_EQ(DeviceProjects::Load(url).value().data, OnServer(url).data);
        Quit();
    }
}

TEST_F(Project, HomeAsksUnlessEverythingIsSaved) {
    Begin();
    SaveAs("Trip");
    const std::string url = Current().Url;
    Game::Add("Late");
    Game::Snapshot();
    Press("home");
    ASSERT_TRUE(ui->Shows("HomePanel/save"));
    Press("HomePanel/cancel");

    // The save that is under way when the prompt is answered lacks the last change.
    Server().network.Delay("POST /zavvos");
    // Clicked and not pressed: settling could let the save finish, and the change made next has to
    // come while it is under way.
    ui->Click("SettingsPanel/save");
    Game::Add("Later");
    Press("home");
    // This must lead to a save of the later state, and not merely wait for the one under way; the
    // scene may change only after that.
    ui->Click("HomePanel/save");
    Server().network.Mend();
    WaitForScene(SceneNames::Community);
    EXPECT_THAT(OnServer(url).data, HasSubstr("Later"));

    Edit(OnServer(url));
    // Nothing has changed since this save, so home leads straight to the feed, with no prompt to
    // answer.
    SaveAs("Trip");
    ui->Click("home");
    WaitForScene(SceneNames::Community);
}

TEST_F(Project, LookingAtTheEventsAndTheWorldIsNoChangeToSave) {
    Begin();
    PlaceFox();
    Game::Snapshot();
    SaveAs("Trip");
    // Counted after the fox has been recorded and saved, so any further step comes from opening
    // and closing the panels.
    const std::size_t steps = SavedStateManager::I().History().Count();
    for (const auto& [open, close] :
         {std::pair{"events", "EventEditorPanel/back"}, {"world", "GlobalTabsPanel/close"}}) {
        Press(open);
        Press(close);
    }
    EXPECT_EQ(SavedStateManager::I().History().Count(), steps) << "Looking is no step to undo";
    Press("home");
    EXPECT_FALSE(ui->Shows("HomePanel"));
    WaitForScene(SceneNames::Community);
}

TEST_F(Project, SignedOutTheLogInWindowOpensAndNothingWaits) {
    Begin("");
    Press("home");
    Press("HomePanel/save");
    EXPECT_TRUE(WindowManager::I().IsOpen("LoginPanel"));
    EXPECT_FALSE(ui->Shows("HomePanel/spinner") || Panel().IsSaving());
}

TEST_F(Project, WhenTheSignInHasRunOutTheSaveAsksForThePasswordAndThenGoesThrough) {
    Begin();
    Game::Add("Precious");
    Server().AgeTokens(91);
    Press("settings");
    ui->Fill("titleInput", "Kept");
    ui->Click("SettingsPanel/save");
    // The refused sign-in takes the place of a failure message: the login window opens and no
    // message is shown.
    ASSERT_TRUE(ui->StepUntil([] { return WindowManager::I().IsOpen("LoginPanel"); }));
    ui->Settle();
    EXPECT_FALSE(UserData::I().IsUserLoggedIn());
    EXPECT_FALSE(ui->Shows("MessagePanel"));
    // The cover's upload policy is the first request that shows the token, and it is not tried again.
    EXPECT_EQ(Server().network.Requests("GET /signed_policies").size(), 1u);
    EXPECT_TRUE(Server().network.Requests("POST /zavvos").empty());
    EXPECT_EQ(ui->TextOf("usernameInput"), "ada");

    ui->Fill("passwordInput", TestServer::Password);
    ui->Click("loginButton");
    // The save goes on by itself once the user is signed in; nothing clicks it a second time.
    ASSERT_TRUE(ui->WaitFor("saved"));
    EXPECT_EQ(Current().Name, "Kept");
    EXPECT_THAT(OnServer(Current().Url).data, HasSubstr("Precious"));
    EXPECT_THAT(NamesOnServer(), ElementsAre("Kept"));
}

TEST_F(Project, TheHooksOfTheEventEditorAndOfSavingMarkEachMomentOnce) {
    std::vector<std::string> marked;
    AnalyticsProxy::listener = [&](std::string_view hook) { marked.emplace_back(hook); };
    // Declared after `marked`, so it is destroyed first, also when an ASSERT leaves the test
    // early. The listener is a static that refers to `marked`, and would otherwise still point to
    // it once it was gone.
    const struct Detach {
        ~Detach() { AnalyticsProxy::listener = {}; }
    } detach;
    const auto times = [&](std::string_view hook) { return std::ranges::count(marked, hook); };

    Begin();
    Press("events");
    // The closing hook marks the end of showing as well as of hiding.
    EXPECT_EQ(std::pair(times("EventManagerOpen"), times("EventManagerClose")), std::pair(1l, 1l));
    Press("EventEditorPanel/back");
    EXPECT_EQ(std::pair(times("EventManagerOpen"), times("EventManagerClose")), std::pair(1l, 2l));

    SaveAs("Marked");
    EXPECT_EQ(times("SettingsSave"), 1);
    Game::Add("Unsaved");
    Game::Snapshot();
    Press("home");
    Press("HomePanel/noSave");
    WaitForScene(SceneNames::Community);
    EXPECT_EQ(times("SettingsHomeNoSave"), 1);

    // Signed out, the same save button leads to the login window. The hook for that is marked
    // then, and not when the settings open, and the count for saving stays at one.
    UserData::I().ResetUser();
    Edit();
    Press("settings");
    EXPECT_EQ(times("SettingsLinkToLogin"), 0);
    Press("SettingsPanel/save");
    EXPECT_TRUE(WindowManager::I().IsOpen("LoginPanel"));
    EXPECT_EQ(times("SettingsLinkToLogin"), 1);
    EXPECT_EQ(std::tuple(times("SettingsSave"), times("SettingsHomeNoSave")), std::tuple(1l, 1l));
}

TEST_F(Project, AGameThatLoadsAnotherIsOfferedASaveOfItsStartingState) {
    const auto next = std::make_shared<const ApiDataZavvoHeader>(Publish("ada", MakeGame("Level 2")));
    Begin();
    Game::Add("Hero");
    Game::Always().Do(Game::System(), "LoadScene", Value(next));
    std::string reason;
    // The false result means that the game may not be exported, and the key of the message comes
    // back through `reason`. Loading another game is what stops it here.
    EXPECT_FALSE(ProjectExport::CheckBanList(reason));
    EXPECT_EQ(reason, "dsc_export_stop_scene");

    Press("play");
    Press("NextScenePanel/cancel");
    // Cancelled, the run leaves the editor without a current project, so the second play starts
    // from the same state.
    EXPECT_FALSE(ui->Shows("NextScenePanel/cancel") || UserData::I().CurrentZavvo);

    Press("play");
    ui->Click("NextScenePanel/save");
    ASSERT_TRUE(ui->StepUntil([&] { return UserData::I().CurrentZavvo && Current().Url == next->Url; }));
    EXPECT_THAT(NamesOnServer(), testing::UnorderedElementsAre("Level 2", Localization::GetString("lbl_untitled")));
}

TEST_F(Project, ScoresAreClearedOnlyAfterTwoYeses) {
    Begin();
    LeaderboardManager::I().AddLeaderboard();
    SaveAs("Race");
    // Sent straight to the server, so that the board has one score to lose.
    TestServer::Fetch(ApiRequest::SendLeaderboardScore({}, 7, UserData::I().UserHref(), Current()));
    const auto scores = [] {
        const HttpResponse reply = TestServer::Fetch(ApiRequest::GetTopLeaderboardScores({}, Current(), 10));
        return ApiLeaderboardScore::CreateList(reply.body).value().size();
    };
    // The answer is the one given to the second question; the first gets a yes in both rounds. A
    // no there leaves the score, and the round after it clears it. The order matters, as there
    // would be nothing left to keep after a yes.
    for (const auto& [answer, left] : {std::pair("YesNoPanel/no", 1u), std::pair("YesNoPanel/yes", 0u)}) {
        ui->Click("SettingsPanel/save");
        ASSERT_TRUE(ui->WaitFor("YesNoPanel/yes"));
        ui->Settle();
        Press("YesNoPanel/yes");
        // The second question has the same button, so it is waited for again after the first has
        // been answered and the window has settled.
        ASSERT_TRUE(ui->WaitFor("YesNoPanel/yes"));
        ui->Settle();
        Press(answer);
        WaitForNetwork();
        EXPECT_EQ(scores(), left);
    }
}

TEST_F(Project, ACoverIsFramedOrPicked) {
    Begin();
    PlaceFox();
    Press("settings");
    Press("takeCover");
    CoverShot& cover = *Panel().Cover();
    const Camera& camera = cover.ScreenShotCam();
    const Vec2 start = camera.GetNode().Position();
    const QPoint middle = ui->PointOf("cover");
    ui->Drag(middle, middle + QPoint(40, 20));
    // Ten pixels make one unit here: 40 to the right moves the camera 4 to the left, so that the
    // picture follows the pointer, and 20 down moves it 2 up, because y grows downwards on the
    // screen and upwards in the scene.
    EXPECT_LT(glm::distance(Vec2(camera.GetNode().Position()), start + Vec2(-4, 2)), 1e-3f);
    ui->Shot("project-framing");
    for (int i = 0; i < 25; ++i)
        cover.OnZoomOut();
    EXPECT_NEAR(camera.OrthographicSize(), 46.45f, 1e-3f);
    for (int i = 0; i < 35; ++i)
        cover.OnZoomIn();
    EXPECT_EQ(camera.OrthographicSize(), 2);
    Press("closeCover");
    // Closing the framing without saving stores no picture; saving it below stores one that is 320
    // wide.
    EXPECT_THAT(cover.StoredScreenshot(), IsEmpty());
    Press("takeCover");
    Press("saveCover");
    EXPECT_EQ(Image::Decode(cover.StoredScreenshot()).value().width, 320);

    const TemporaryFolder folder;
    PickNext(folder / "cover.png");
    // The longer side is brought down to 1024 and the other in proportion, cut to a whole number:
    // 1000 * 1024 / 1500 is 682.67 and gives 682. A small picture is not enlarged. For 3000 by 1
    // the height would come to 0, and is kept at 1.
    const struct {
        glm::ivec2 file, cover;
    } cases[] = {{{1500, 1000}, {1024, 682}}, {{500, 2000}, {256, 1024}}, {{80, 60}, {80, 60}}, {{3000, 1}, {1024, 1}}};
    for (const auto& sizes : cases) {
        // The file is written anew in each round under the one path that the pick gives back.
        Files::Write(folder / "cover.png", Image(sizes.file.x, sizes.file.y, {9, 9, 9, 255}).EncodePng());
        ui->Click("pickCover");
        const Image picked = Image::Decode(cover.StoredScreenshot()).value();
        EXPECT_EQ(glm::ivec2(picked.width, picked.height), sizes.cover);
    }
}

TEST_F(Project, ExportWritesTheGameAndItsFilesOrSaysThatItCouldNot) {
    Begin();
    PlaceFox();
    const TemporaryFolder folder;
    const std::filesystem::path resources = folder / "Assets/Resources";
    PickNext(folder.Path());
    Press("settings");
    // A project that has not been saved yet is turned away with a message, before the same button
    // works below.
    ui->Click("export");
    ExpectMessage("dsc_save_before_export");

    SaveAs("Fox");
    ui->Click("export");
    ExpectMessage("dsc_export_success");
    EXPECT_EQ(Files::Read(resources / "project.txt"), UserData::I().CurrentZavvo->data);
    const Json colliders = Json::parse(Files::Read(resources / "colliders.txt").value());
    EXPECT_GT(colliders.at("Fox").at("size").at("x").get<float>(), 0);
    // The paths start from Assets/Resources, so one step up is Assets and two are the folder that
    // was picked.
    for (const char* path :
         {"Sprites/heroFox.png", "Sfx", "Gifs", "../NubiPackage.stagepack", "../../ProjectSettings/World/Physics.json"})
        EXPECT_TRUE(std::filesystem::exists(resources / path)) << path;

    // With the fox's picture gone from this computer, the export can't be complete. It has to say
    // so, and the error has to name the picture that is missing.
    Files::Delete(Paths::Data() / "image_full/heroFox.png");
    ui->Click("export");
    ExpectMessage("dsc_export_failed");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("heroFox")));
}

TEST_F(Project, AGameWithABoardIsRefusedBeforeAFolderIsAskedFor) {
    Begin();
    Game::Give(Game::Add("Arduino UNO"), "ZArduinoBehavior");
    SaveAs("Robot");
    bool asked = false;
    // Notes that it was asked and never calls back, so an export that came this far would be seen
    // in `asked`. The refusal has to come before that.
    Desktop::Current().pick = [&](const Desktop::Picker&, const Desktop::Picked&) { asked = true; };
    ui->Click("export");
    ExpectMessage("dsc_export_stop_arduino");
    EXPECT_FALSE(asked);
}

} // namespace
} // namespace zavvo
