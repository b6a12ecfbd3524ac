#pragma once

#include "app/ZavvoApp.h"
#include "runtime/document/records/ApiDataZavvo.h"
#include "support/LogCapture.h"
#include "support/screen/ScreenDriver.h"
#include "support/server/TestServer.h"

#include <map>

#include <gmock/gmock.h>

namespace zavvo {

/// The whole application in its real window, on a fresh data folder. Link zavvo_app_driver.
///
///     const ApiDataZavvoHeader game = Publish("mika", MakeGame("Fox", [] { GameBuilder::Add("Fox"); }));
///     Launch({.link = LinkTo(game), .user = "ada"});
///     ASSERT_TRUE(ui->WaitFor("play"));
///     ui->Click("play");
///
/// Any QML warning fails the test, and so does any logged error that the test has not taken with `TakeErrors`.
class AppTest : private LogCapture, public testing::Test {
protected:
    struct How {
        std::string link;
        /// Signed in from the start, with an account that is made if need be. Otherwise as the last launch left it.
        std::string user;
        /// Another name is another computer.
        std::string computer = "first";
        /// Without it `Launch` returns in the start scene.
        bool waitForFirstScene = true;
    };

    AppTest();
    ~AppTest() override;

    /// Quits first if the application is running. It uses `Server` if that has been asked for, and else its own.
    void Launch(const How& how);
    void Launch() { Launch({}); }
    /// Closes the window, as a user would.
    void Quit();

    /// A server that outlasts the launches, and whose network can be spoiled. Ask for it before the launch.
    TestServer& Server();

    /// Steps until that scene is the open one and has started. Throws after a minute.
    void WaitForScene(const std::string& name);
    /// These open a scene on a project, or the editor on an empty one, and wait for it.
    void OpenEditor(std::optional<ApiDataZavvo> project = std::nullopt);
    void OpenPlayer(ApiDataZavvo project);
    /// Steps until no request is under way.
    void WaitForNetwork();

    /// A project with a cover, of what `build` makes with `GameBuilder`. Only while the application is not running.
    static ApiDataZavvo MakeGame(const std::string& name, const std::function<void()>& build = {});
    /// Saves a project to `Server` as that user's, and returns its header as the server has it.
    ApiDataZavvoHeader Publish(const std::string& user, const ApiDataZavvo& project);
    /// Runs `act`, which may use `TestServer::Fetch`, with that user signed in. These two, as well, only while the
    /// application is not running.
    void As(const std::string& user, const std::function<void()>& act);
    static std::string LinkTo(const ApiDataZavvoHeader& header) { return "zavvo://play?project=" + header.Url; }

    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

private:
    /// Needs an engine. On `Server` a user signs up or in only once, since it takes its time over a password on
    /// purpose.
    std::string TokenOf(const std::string& user);

    TemporaryFolder computers;
    std::optional<TestServer> server;
    /// Those of `Server`, by user.
    std::map<std::string, std::string> tokens;
    /// In the order they were built since the launch.
    std::vector<std::string> scenesBuilt;

protected:
    std::optional<ZavvoApp> app;
    std::optional<ScreenDriver> ui;
    /// What went to the browser, and to the clipboard.
    std::vector<std::string> openedUrls;
    std::string clipboard;
};

} // namespace zavvo
