#include "services/api/UserData.h"
#include "platform/Application.h"
#include "platform/files/Credentials.h"
#include "platform/files/Settings.h"
#include "services/api/ApiConsts.h"
#include "services/api/ApiRequest.h"
#include "support/server/TestServer.h"

#include <ranges>

#include <gmock/gmock.h>

namespace zavvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Session : public testing::Test {
protected:
    Session() { Restart(); }

    void Restart() {
        engine.emplace();
        events.clear();
        User().OnUserCleared.Subscribe([this] { events.push_back("cleared"); });
        User().OnUserAuthenticationStatusChanged.Subscribe([this](bool in) { events.push_back(in ? "in" : "out"); });
    }

    bool SignedInAfterRestart() {
        Restart();
        User().Load();
        server.Settle();
        EXPECT_THAT(events, ElementsAre(User().IsUserLoggedIn() ? "in" : "out"));
        EXPECT_EQ(User().UserToken().empty(), !User().IsUserLoggedIn());
        return User().IsUserLoggedIn();
    }

    void AwaitDelayed(const std::string& pattern) {
        ASSERT_TRUE(Application::PumpUntil([&] { return !server.network.Requests(pattern).empty(); }));
    }

    static UserData& User() { return UserData::I(); }

    static std::string StoredToken() {
        std::string token;
        Credentials::Read("userToken", [&](std::string stored) { token = stored; });
        return token;
    }

    std::vector<std::string> events;
    std::optional<Engine> engine;
    TestServer server;
};

} // namespace

TEST_F(Session, ATokenSurvivesARestartAndIsNotInTheSettingsFile) {
    EXPECT_FALSE(SignedInAfterRestart());
    server.SignIn("ada");
    EXPECT_TRUE(SignedInAfterRestart());
    EXPECT_EQ(User().CurrentUser.handle, "ada");
    EXPECT_THAT(Files::Read(Settings::File()).value(), Not(HasSubstr(User().UserToken())));
}

TEST_F(Session, APlainlyStoredTokenIsMovedOutOfTheSettings) {
    Settings::SetString("userToken", server.SignUp("ada"));
    server.network.Answer("test_authentication", 401);
    EXPECT_FALSE(SignedInAfterRestart());
    EXPECT_FALSE(Settings::Has("userToken"));
    server.network.Mend();
    EXPECT_TRUE(SignedInAfterRestart());
}

TEST_F(Session, OnlyARefusalSignsOutAndThenInMemoryOnly) {
    server.SignIn();
    const std::string token = User().UserToken();
    const struct {
        const char* step;
        int status;
        const char* body;
    } refusals[] = {{"test_authentication", 401, "{}"},
                    {"test_authentication", 403, "{}"},
                    {"test_authentication", 200, "<html>"},
                    {"/users?", 401, "{}"},
                    {"/users?", 200, "<html>"},
                    {"/users?", 200, R"({"objects": []})"}};
    for (const auto& refusal : refusals) {
        server.network.Answer(refusal.step, refusal.status, refusal.body);
        EXPECT_FALSE(SignedInAfterRestart()) << refusal.step << ' ' << refusal.status << ' ' << refusal.body;
        EXPECT_EQ(StoredToken(), token);
        server.network.Mend();
    }
    EXPECT_TRUE(SignedInAfterRestart());
}

// A school may update its computers before its server. Only to the server of the version before, which reads a token
// only from the address and names no revision, does a token go there: from the one check that it has answered.
TEST_F(Session, ATokenGoesInTheAddressOnlyToTheServerOfTheVersionBefore) {
    const std::string ada = server.SignUp("ada");
    for (const bool before : {false, true}) {
        const char* name = before ? "the version before" : "this version";
        if (before)
            server.network.AnswerAsTheVersionBefore();
        const size_t sent = server.network.Requests().size();
        Settings::SetString("userToken", "forged");
        EXPECT_FALSE(SignedInAfterRestart()) << name;
        Settings::SetString("userToken", ada);
        EXPECT_TRUE(SignedInAfterRestart()) << name;

        std::vector<std::string> inAddresses;
        std::ranges::copy_if(server.network.Requests() | std::views::drop(sent), std::back_inserter(inAddresses),
                             [](const std::string& line) { return line.find("_access_token=") != line.npos; });
        const std::vector<std::string> expected = {"GET /meta/test_authentication?_access_token=forged HTTP/1.1",
                                                   "GET /meta/test_authentication?_access_token=" + ada + " HTTP/1.1"};
        EXPECT_EQ(inAddresses, before ? expected : std::vector<std::string>()) << name;
        const auto list = ApiRequest::UserZavvos({}, User().UserHref(), ada, "-created_at", 1, 0);
        EXPECT_EQ(list->url.find("_access_token=" + ada) != std::string::npos, before) << name;
        EXPECT_EQ(list->headers.empty(), before) << name;
    }
}

// Two checks go out in the header's form before the server is found to be of the version before, as a start and a
// return to the window may send them: the one answered after the check in the address's form has signed the child in
// is a refusal of what that server never reads, and no reason to sign out.
TEST_F(Session, ALateRefusalOfTheHeadersFormKeepsTheSessionOfAServerOfTheVersionBefore) {
    Settings::SetString("userToken", server.SignUp("ada"));
    server.network.AnswerAsTheVersionBefore();
    ASSERT_TRUE(SignedInAfterRestart());
    ASSERT_TRUE(ApiConsts::IsOlderServer());

    server.network.Delay("Bearer");
    ApiConsts::FoundCurrentServer();
    const std::string token = User().UserToken();
    const size_t sent = server.network.Requests("Bearer").size();
    User().SetUserToken(token);
    ASSERT_TRUE(Application::PumpUntil([&] { return server.network.Requests("Bearer").size() > sent; }));
    // The check in the address's form has been answered meanwhile.
    ApiConsts::FoundOlderServer();
    events.clear();
    server.network.Mend();
    server.Settle();
    EXPECT_THAT(events, testing::Not(testing::Contains("out")));
    EXPECT_EQ(User().UserToken(), token);
}

// Every return to the window checks the session, and a server that is down or out of reach is no reason to sign out.
TEST_F(Session, AFailedCheckKeepsTheSessionAndIsTriedAgain) {
    server.SignIn("ada");
    const std::string token = User().UserToken();
    for (const int status : {500, 503, 0}) {
        status ? server.network.Answer("/users?", status, "<html>") : server.network.Drop("/users?");
        events.clear();
        User().ReloadUser();
        server.Settle();
        EXPECT_THAT(events, ElementsAre("in")) << status;
        EXPECT_EQ(User().UserToken(), token);
        EXPECT_EQ(User().CurrentUser.handle, "ada");
        server.network.Mend();
    }

    for (const int status : {500, 0}) {
        status ? server.network.Answer("test_authentication", status) : server.network.Drop("test_authentication");
        Restart();
        User().Load();
        server.Settle();
        EXPECT_THAT(events, ElementsAre("out")) << status;
        EXPECT_EQ(User().UserToken(), token) << "It is kept for the next check";
        server.network.Mend();
        User().ReloadUser();
        server.Settle();
        EXPECT_THAT(events, ElementsAre("out", "in")) << status;
        EXPECT_EQ(User().CurrentUser.handle, "ada");
    }
    EXPECT_EQ(StoredToken(), token);
}

TEST_F(Session, SigningOutErasesTheTokenAndKeepsTheName) {
    server.SignIn("ada");
    Settings::SetInt("Warned_upload", 1);
    User().ResetUser();
    EXPECT_THAT(events, ElementsAre("in", "cleared", "out"));
    EXPECT_EQ(Settings::GetInt("Warned_upload", -1), 0);
    EXPECT_FALSE(SignedInAfterRestart());
    EXPECT_EQ(User().LastUserName, "ada");
}

// A copy of the token stops working at the sign-out, while another computer's stays signed in. A server that has no
// sign-out keeps the token, and the sign-out happens all the same.
TEST_F(Session, SigningOutEndsTheTokenOnAServerThatCan) {
    const auto works = [](const std::string& token) {
        return TestServer::Fetch(ApiRequest::UserTestAuthentication({}, token)).IsSuccess();
    };
    for (const bool serverCanEndIt : {true, false}) {
        server.network.Mend();
        if (!serverCanEndIt)
            server.network.Answer("POST /meta/logout", 404, R"({"error": "there is no such page"})");
        const std::string handle = serverCanEndIt ? "ada" : "bob";
        server.SignIn(handle);
        const std::string token = User().UserToken();
        const HttpResponse otherComputer = TestServer::Fetch(ApiRequest::UserLogin({}, handle, TestServer::Password));
        const std::string other =
            JsonText(JsonMember(ParseJson(otherComputer.body).value_or(Json()), "access_token"), "token");
        ASSERT_FALSE(other.empty()) << otherComputer.body;

        User().SignOut();
        EXPECT_FALSE(User().IsUserLoggedIn());
        EXPECT_TRUE(User().UserToken().empty());
        server.Settle();
        EXPECT_EQ(server.network.Requests("POST /meta/logout").size(), serverCanEndIt ? 1u : 2u);
        EXPECT_EQ(works(token), !serverCanEndIt) << handle;
        EXPECT_TRUE(works(other)) << handle;
    }
}

TEST_F(Session, ALateAnswerDoesNotUndoASignIn) {
    // Only the check of no token at all is held back.
    server.network.Delay("test_authentication");
    server.network.Pass("Bearer");
    User().Load();
    AwaitDelayed("test_authentication");
    server.SignIn();
    server.network.Mend();
    server.Settle();
    EXPECT_THAT(events, ElementsAre("in", "in"));
}

TEST_F(Session, ALateAnswerDoesNotUndoASignOut) {
    server.network.Delay("/users?");
    User().SetUserToken(server.SignUp("ada"));
    AwaitDelayed("/users?");
    User().ResetUser();
    server.network.Mend();
    server.Settle();
    EXPECT_EQ(User().CurrentUser.handle, "");
    EXPECT_THAT(events, ElementsAre("cleared", "out"));
}

TEST_F(Session, DeletingTheAccountSignsOutOnlyOnceTheServerConfirms) {
    server.SignIn();
    const std::string token = User().UserToken();
    Settings::SetString("lang", "ru");
    Settings::SetString("server.prod_AwsKey", "KEY");

    server.network.Answer("DELETE", 500);
    User().DeleteAccount({});
    server.Settle();
    EXPECT_TRUE(User().IsUserLoggedIn());
    EXPECT_EQ(StoredToken(), token);
    EXPECT_FALSE(Settings::Has("lang"));
    EXPECT_EQ(Settings::GetString("server.prod_AwsKey"), "KEY");

    server.network.Mend();
    events.clear();
    User().DeleteAccount([&](HttpRequest&, const HttpResponse*) { events.push_back("answered"); });
    server.Settle();
    EXPECT_THAT(events, ElementsAre("cleared", "cleared", "out", "answered"));
    EXPECT_EQ(StoredToken(), "");
    EXPECT_EQ(Settings::GetString("lastUserName"), "");
}

// By these a device tells the same child on a database that has replaced another. A child signed in socially is given
// a handle, and chooses another at once.
TEST_F(Session, TheCheckedSessionNamesTheAccountAsItsOwnProfileDoesUntilTheSignOut) {
    server.SignIn("ada");
    const UserData::Session ada = User().CheckedSession();
    EXPECT_EQ(ada.handle, "ada");
    EXPECT_EQ(ada.email, "ada+zavvo@example.org");
    EXPECT_FALSE(ada.database.empty());

    ASSERT_TRUE(TestServer::Fetch(ApiRequest::ChangeHandle({}, "ada.l")).IsSuccess());
    User().ReloadUser();
    server.Settle();
    EXPECT_EQ(User().CheckedSession().handle, "ada.l");

    // Until the profile of the next account arrives, that of the last one stands in the window.
    const std::size_t profiles = server.network.Requests("/users?").size();
    server.network.Delay("/users?");
    User().SetUserToken(server.SignUp("bob"));
    ASSERT_TRUE(Application::PumpUntil([&] { return server.network.Requests("/users?").size() > profiles; }));
    EXPECT_EQ(User().CurrentUser.handle, "ada.l");
    EXPECT_EQ(User().CheckedSession().handle, "");
    EXPECT_EQ(User().CheckedSession().email, "bob+zavvo@example.org");
    server.network.Mend();
    server.Settle();
    EXPECT_EQ(User().CheckedSession().handle, "bob");

    User().ResetUser();
    EXPECT_EQ(User().CheckedSession().email, "");
    EXPECT_EQ(User().CheckedSession().database, "");
}

TEST_F(Session, TheBannerIsAskedForAfterThePicture) {
    std::function<void()> arrive;
    User().CurrentUser = {.bannerUrl = "banner", .imageUrl = "picture"};
    User().loadUserIcon = [&](const std::string& url, std::function<void()> done) {
        events.push_back(url);
        arrive = done;
    };
    User().LoadUserImages([&] { events.push_back("done"); });
    EXPECT_THAT(events, ElementsAre("picture"));
    std::exchange(arrive, {})();
    std::exchange(arrive, {})();
    EXPECT_THAT(events, ElementsAre("picture", "banner", "done"));
}

} // namespace zavvo
