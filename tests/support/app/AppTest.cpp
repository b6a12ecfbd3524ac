/*
 * Starts and ends the application within a test, and sets up games and accounts on a test server
 * around those launches. Launch ends a running application, builds a new one on the chosen
 * computer's folder and puts a screen driver on its window, which the waiting methods then step.
 * MakeGame and As need an engine of their own for a moment, so they refuse to run while one
 * exists: call them before Launch or after Quit. The server, its tokens and the data folders
 * outlive a launch, which lets one test play several users or restarts.
 */
#include "support/app/AppTest.h"

#include "behaviours/Behaviors.h"
#include "engine/scene/Scenes.h"
#include "hardware/board/Board.h"
#include "platform/Application.h"
#include "platform/files/Credentials.h"
#include "platform/files/Paths.h"
#include "platform/media/Image.h"
#include "platform/net/HttpClient.h"
#include "platform/system/Desktop.h"
#include "services/ContentServices.h"
#include "services/api/ApiConsts.h"
#include "services/api/ApiRequest.h"
#include "services/api/UserData.h"
#include "support/GameBuilder.h"
#include "ui/startup/TransitionManager.h"

#include <fmt/format.h>

namespace zavvo {
namespace {

// A throw ends the whole test, where a fatal GoogleTest assertion would leave just the function it
// stands in and cannot stand in one that returns a value.
void Require(bool condition, const std::string& failure) {
    if (!condition)
        throw std::runtime_error(failure);
}

} // namespace

AppTest::AppTest() {
    Paths::SetData(computers / How().computer);
    Desktop::Current().openUrl = [this](const std::string& url) { return openedUrls.push_back(url), true; };
    Desktop::Current().copyText = [this](const std::string& text) { clipboard = text; };
}

AppTest::~AppTest() {
    // The window as the failure left it, where ZAVVO_SHOTS asks for pictures.
    if (ui && HasFailure())
        ui->Shot(QString::fromStdString(
                     fmt::format("failed-{}", testing::UnitTest::GetInstance()->current_test_info()->name()))
                     .replace('/', '-'));
    // Quits before the errors are checked, so that whatever the shutdown logs counts too.
    Quit();
    ApiConsts::UseServer("");
    EXPECT_THAT(errors, testing::IsEmpty()) << "These errors were logged";
}

void AppTest::Launch(const How& how) {
    Quit();
    app.emplace(LaunchOptions{.link = how.link,
                              .dataFolder = computers / how.computer,
                              .serverUrl = server ? server->network.BaseUrl() : ""});
    // Written before the window opens, so that the application starts with the token in place.
    if (!how.user.empty())
        Credentials::Write("userToken", TokenOf(how.user));
    Require(app->Open(), "The window cannot be loaded");
    // The list outlives a launch, so it is emptied here. It holds the scenes loaded after the
    // subscription below.
    scenesBuilt.clear();
    Scenes::I().loaded.Subscribe([this] { scenesBuilt.push_back(Scenes::I().ActiveName()); });
    ui.emplace(app->Window());
    if (!how.waitForFirstScene)
        return;
    // Index 0 is the start scene, so any other active index means that it has ended.
    Require(ui->StepUntil([] { return Scenes::I().ActiveIndex() != 0; }), "The start scene does not end");
    ui->Step();
}

void AppTest::Quit() {
    if (ui) {
        app->Window().close();
        // While the driver still listens, so that a face which outlives its controller fails the test.
        HttpClient::Reset();
        Engine::Current().DestroyScene();
        ui->Step();
    }
    // The driver holds a reference to the application's window, so it goes first. Both resets do
    // nothing when nothing is running, which lets Launch and the destructor call Quit freely.
    ui.reset();
    app.reset();
}

// The first call makes the server and later calls return the same one. Calling Launch and then
// Server for the first time throws, while Server, Launch, Server works.
TestServer& AppTest::Server() {
    Require(server || !app, "The application is running on a server of its own");
    return server ? *server : server.emplace();
}

void AppTest::WaitForScene(const std::string& name) {
    // The name alone would match at once when a scene is loaded over itself, so no load may be
    // pending either.
    if (!ui->StepUntil([&] { return Scenes::I().ActiveName() == name && !Scenes::I().IsLoadPending(); })) {
        // What was built tells a request that never came from one that another request took over.
        throw std::runtime_error(fmt::format("{} does not open: the scenes built were {}, and a load is {}pending",
                                             name, fmt::join(scenesBuilt, ", "),
                                             Scenes::I().IsLoadPending() ? "" : "not "));
    }
    ui->Step();
}

// The project travels through UserData, so it has to be set before the transition starts.
void AppTest::OpenEditor(std::optional<ApiDataZavvo> project) {
    UserData::I().CurrentZavvo = std::move(project);
    TransitionManager::I().LoadEditor();
    WaitForScene(SceneNames::Editor);
}

void AppTest::OpenPlayer(ApiDataZavvo project) {
    UserData::I().CurrentZavvo = std::move(project);
    TransitionManager::I().LoadPlayer();
    WaitForScene(SceneNames::Player);
}

void AppTest::WaitForNetwork() {
    Require(ui->StepUntil([] { return !HttpClient::IsBusy(); }), "A request does not end");
    ui->Step();
}

ApiDataZavvo AppTest::MakeGame(const std::string& name, const std::function<void()>& build) {
    Require(!Engine::Exists(), "Games are made before the launch");
    // This engine lasts for the call. The builder is declared after it and is therefore destroyed
    // before it.
    const Engine engine;
    ContentServices::StartWithoutServer();
    RegisterBehaviors();
    RegisterBoardBehavior();
    const GameBuilder builder;
    if (build)
        build();
    ApiDataZavvo project = ApiDataZavvo::Create(ApiDataZavvoHeader(name, ""));
    project.header->Bitmap = Image(320, 240, {120, 200, 255, 255}).EncodePng();
    project.data = GameBuilder::Save();
    return project;
}

ApiDataZavvoHeader AppTest::Publish(const std::string& user, const ApiDataZavvo& project) {
    ApiDataZavvoHeader header;
    As(user, [&] {
        const std::string cover = TestServer::Upload(project.header->Bitmap, "png");
        // The key is the cover's address without the storage prefix: with a prefix of 30
        // characters it starts at index 30.
        const std::string key = cover.substr(ApiConsts::AwsUrl().size());
        const HttpResponse saved = TestServer::Fetch(ApiRequest::SaveZavvo({}, project, key, false));
        Require(saved.IsSuccess(), saved.body);
        header = ApiDataZavvoHeader::Create(ParseJson(saved.body).value()).value();
    });
    return header;
}

void AppTest::As(const std::string& user, const std::function<void()>& act) {
    Require(!Engine::Exists(), "Other users act while the application is not running");
    Server();
    const std::filesystem::path own = Paths::Data();
    // The other user's session gets a data folder of its own, so its files stay apart from those
    // of the computer under test.
    Paths::SetData(computers / "elsewhere");
    {
        const Engine engine;
        UserData::I().SetUserToken(TokenOf(user));
        TestServer::Settle();
        act();
    }
    Paths::SetData(own);
}

std::string AppTest::TokenOf(const std::string& user) {
    // Tokens are reused just for the shared server, because without it a launch has a server of
    // its own that would not know them.
    if (const auto known = tokens.find(user); server && known != tokens.end())
        return known->second;
    const HttpResponse signUp =
        TestServer::Fetch(ApiRequest::UserSignup({}, user, user + "+zavvo@example.org", TestServer::Password));
    // A sign-up fails for a name that is already taken, and then the same password logs in. If
    // that fails too, the answer's body becomes the test's failure.
    const HttpResponse session =
        signUp.IsSuccess() ? signUp : TestServer::Fetch(ApiRequest::UserLogin({}, user, TestServer::Password));
    Require(session.IsSuccess(), session.body);
    std::string token = JsonText(JsonMember(ParseJson(session.body).value(), "access_token"), "token");
    if (server)
        tokens[user] = token;
    return token;
}

} // namespace zavvo
