#include "engine/values/Value.h"
#include "platform/files/Paths.h"
#include "platform/files/Settings.h"
#include "platform/system/Device.h"
#include "screens/AccountFixture.h"
#include "screens/account/AppleSignIn.h"
#include "screens/account/GoogleSignInAndroid.h"
#include "screens/account/LoginPanel.h"
#include "services/api/RequestQueue.h"
#include "services/api/UserData.h"

#include <atomic>
#include <fstream>

#include <httplib.h>

namespace zavvo {
namespace {

using testing::ElementsAre;

/// Stands in for Google and Facebook, towards both the application and its own server. A token is its owner's name.
class SocialSignIn : public AccountFixture {
protected:
    using Request = httplib::Request;

    SocialSignIn() {
        provider.Post("/token", Answers([](const Request& request) {
                          const std::string code = request.get_param_value("code");
                          const bool genuine = code.starts_with("4/") &&
                                               request.get_param_value("client_secret") == "hush" &&
                                               request.get_param_value("grant_type") == "authorization_code";
                          return genuine ? Json{{"id_token", code.substr(2)}} : Json{{"error", "invalid_grant"}};
                      }));
        provider.Get("/tokeninfo", Answers([](const Request& request) {
                         const std::string name = request.get_param_value("id_token");
                         return Json{{"aud", "ours"}, {"sub", name}, {"email", name + "+zavvo@example.org"}};
                     }));
        provider.Post("/device/login", Answers([this](const Request& request) {
                          if (request.get_param_value("access_token") != "ours|public")
                              return Json{{"error", {{"code", 190}}}};
                          return Json{{"code", "long"},
                                      {"user_code", "A1NWZ9"},
                                      {"verification_uri", url + "/device"},
                                      {"interval", 1}};
                      }));
        provider.Post("/device/login_status", Answers([this](const Request&) {
                          ++questions;
                          const int error = facebookError;
                          return error ? Json{{"error", {{"error_subcode", error}}}} : Json{{"access_token", "kim"}};
                      }));
        provider.Get("/app", Answers([](const Request&) { return Json{{"id", "ours"}}; }));
        provider.Get("/me", Answers([](const Request&) { return Json{{"id", "kim"}}; }));
        provider.set_keep_alive_max_count(1);
        url = "http://127.0.0.1:" + std::to_string(provider.bind_to_any_port("127.0.0.1"));
        listening = std::jthread([this] { provider.listen_after_bind(); });
        while (!provider.is_running())
            std::this_thread::yield();

        const auto at = [](const std::string& root) { return Json{{"url", root}, {"client_ids", {"ours"}}}; };
        std::filesystem::create_directories(Paths::Data() / "server");
        std::ofstream(Paths::Data() / "server/providers.json")
            << Json{{"google", at(url + "/tokeninfo")}, {"facebook", at(url)}};
        Settings::SetString("server.GoogleOAuthUrl", url + "/auth");
        Settings::SetString("server.GoogleTokenUrl", url + "/token");
        Settings::SetString("server.GoogleClientId", "ours");
        Settings::SetString("server.GoogleClientSecret", "hush");
        Settings::SetString("server.FacebookUrl", url);
        Settings::SetString("server.FacebookAppId", "ours");
        Settings::SetString("server.FacebookClientToken", "public");
    }
    ~SocialSignIn() override {
        provider.stop();
        Device::Current() = {};
        GoogleSignInAndroid::plugin.reset();
        AppleSignIn::createManager = {};
    }

    static httplib::Server::Handler Answers(std::function<Json(const Request&)> answer) {
        return [answer](const Request& request, httplib::Response& response) {
            const Json reply = answer(request);
            response.status = reply.contains("error") ? 400 : 200;
            response.set_content(reply.dump(), "application/json");
        };
    }

    void PasteGoogleCode(const QString& code) {
        if (!ui->Shows("GoogleCodePanel")) {
            ui->Click("google");
            ui->Settle();
        }
        ui->Fill("GoogleCodePanel/handleInput", code);
        ui->Click("getToken");
    }

    static constexpr int Waiting = 1349174, Expired = 1349152;
    std::atomic<int> facebookError = Waiting;
    std::atomic<int> questions = 0;
    std::string url;

private:
    httplib::Server provider;
    std::jthread listening;
};

TEST_F(SocialSignIn, AGoogleCodeMakesAnAccountUnlessTheAddressHasOne) {
    Launch();
    TestServer::SignUp("ada");
    Open("SignupPanel");
    ui->ShotAtEverySize("signup-social");
    PasteGoogleCode("nonsense");
    EXPECT_THAT(openedUrls, ElementsAre(url + "/auth?response_type=code&scope=email%20profile"
                                              "&redirect_uri=urn:ietf:wg:oauth:2.0:oob&client_id=ours"));
    Acknowledge("dsc_google_code_error");
    ui->Shot("google-code");

    PasteGoogleCode("4/ada");
    Acknowledge("dsc_google_exist");
    EXPECT_TRUE(ui->Shows("LoginPanel"));
    EXPECT_FALSE(ui->Shows("SignupPanel") || ui->Shows("GoogleCodePanel"));

    Open("SignupPanel");
    PasteGoogleCode(" 4/kim ");
    WaitUntilClosed("GoogleCodePanel");
    EXPECT_TRUE(UserData::I().IsUserLoggedIn());
    EXPECT_TRUE(ui->Shows("HandlePanel"));
    EXPECT_FALSE(ui->Shows("SignupPanel"));
}

TEST_F(SocialSignIn, FacebookIsAskedUntilTheCodeIsTypedOrExpiresOrIsCancelled) {
    Launch();
    Open("SignupPanel");
    const auto begin = [&] {
        ui->Click("facebook");
        ASSERT_TRUE(ui->WaitFor("facebookCode"));
    };
    begin();
    EXPECT_EQ(ui->TextOf("facebookCode"), "A1NWZ9");
    EXPECT_THAT(openedUrls, ElementsAre(url + "/device"));
    ui->Shot("facebook-code");
    ASSERT_TRUE(ui->StepUntil([&] { return questions >= 2; }));
    ui->Click("cancelFacebook");
    WaitForNetwork();
    questions = 0;
    ui->Step(200);
    WaitForNetwork();
    EXPECT_EQ(questions, 0);

    begin();
    facebookError = Expired;
    Acknowledge("dsc_facebook_error");

    facebookError = 0;
    ui->Click("facebook");
    WaitUntilClosed("SignupPanel");
    EXPECT_TRUE(UserData::I().IsUserLoggedIn());
    EXPECT_TRUE(ui->Shows("HandlePanel"));
}

TEST_F(SocialSignIn, OnAndroidGoogleAnswersThroughItsPlugIn) {
    Settings::SetString("server.GoogleAndroidClientId", "ours");
    std::string receiver;
    GoogleSignInAndroid::plugin = {[&](const std::string& name, const std::string&) { receiver = name; },
                                   [&] { Node::Find(receiver)->SendMessage(Symbol("GoogleSignIn"), Value("kim")); }};
    Launch();
    Open("LoginPanel");
    Node::FindComponent<LoginPanel>()->OnGoogleSignInClick();
    EXPECT_EQ(receiver, "");

    Device::Current().platform = Device::Platform::Android;
    ui->Click("google");
    WaitUntilClosed("LoginPanel");
    EXPECT_TRUE(UserData::I().IsUserLoggedIn());
    EXPECT_TRUE(ui->Shows("HandlePanel"));
}

TEST_F(SocialSignIn, ARefusalShowsItsReasonAndIsNotSentAgain) {
    struct Apple final : AppleSignIn::Manager {
        void LogIn(int, Answer answer) override { due = std::move(answer); }
        void Update() override {
            if (due)
                std::exchange(due, {})("kim");
        }
        Answer due;
    };
    AppleSignIn::createManager = [] { return std::make_unique<Apple>(); };
    facebookError = 0;
    FaultyNetwork& network = Server().network;
    Launch();
    Open("LoginPanel");
    LoginPanel& panel = *Node::FindComponent<LoginPanel>();

    const std::tuple<std::function<void()>, std::string, std::string> ways[] = {
        {[&] { panel.GoogleSignIn("kim"); }, "dsc_google_exist", "dsc_google_error"},
        {[&] { ui->Click("facebook"); }, "dsc_facebook_exist", "dsc_facebook_error"},
        {[&] { panel.OnAppleSignInClick(); }, "dsc_facebook_exist", "dsc_facebook_error"}};
    for (const auto& [signIn, exists, noReply] : ways) {
        network.Mend();
        signIn();
        Acknowledge("dsc_unexpected_error");
        network.Answer("oauth", 409, R"({"error": "Email is already exist"})");
        signIn();
        Acknowledge(exists);
        network.Drop("oauth");
        signIn();
        Acknowledge(noReply);
    }
    const size_t sent = network.Requests("oauth").size();
    RequestQueue::I().Send();
    WaitForNetwork();
    EXPECT_EQ(network.Requests("oauth").size(), sent);

    const Json session = {{"access_token", {{"token", TestServer::SignUp("kim")}}}};
    network.Answer("oauth?client=android&provider=apple", 200, session.dump());
    panel.OnAppleSignInClick();
    WaitUntilClosed("LoginPanel");
    EXPECT_EQ(UserData::I().CurrentUser.handle, "kim");
}

} // namespace
} // namespace zavvo
