/*
 * Drives the sign-up and login windows as a child would, by typing and clicking, and checks three
 * sides of the result: what the window shows, what UserData holds and which requests reached the
 * test server. Faults are set on the server's network before a click and taken away with Mend
 * before the step that has to succeed. The rules of the sign-up form are also checked directly,
 * without any window.
 */
#include "runtime/infra/CacheProxy.h"
#include "screens/AccountFixture.h"
#include "screens/account/LoginPanel.h"
#include "screens/account/SignUpPanel.h"
#include "screens/feed/CommunitySceneManager.h"
#include "services/api/ApiConsts.h"
#include "services/api/ConnectionProxy.h"
#include "services/api/UserData.h"

namespace zavvo {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Eq;
using testing::HasSubstr;
using testing::Not;

TEST(SignUpRules, ReportTheFirstMistake) {
    struct Case {
        QString name, email, password;
        std::string expected;
    };
    // Name, e-mail and password are judged in that order, so a row with several mistakes expects
    // the first one's message: "ab" with a bad address and a bad password reports the name. The
    // rows also mark the limits: a name of 2 or 31 characters is refused and one of 3 passes,
    // while a password of 5 or 31 is refused and one of 6 or 30 passes. The password may not equal
    // the name in lower case, which is how the name is sent; "Adaline" as the password for
    // "Adaline" therefore passes.
    const Case cases[] = {
        {"Ada.K-1_", "A.b+c@mail.Example.org.", QString(30, 'x'), ""},
        {"ab", "nonsense", "1", "dsc_signup_short_username"},
        {"a da", "a@b.org", "secret", "dsc_signup_short_username"},
        {QString(31, 'a'), "a@b.org", "secret", "dsc_signup_short_username"},
        {"ada", "a..b@b.org", "1", "dsc_signup_email_error"},
        {"ada", "a@-b.org", "secret", "dsc_signup_email_error"},
        {"ada", "a@b", "secret", "dsc_signup_email_error"},
        {"ada", "a@b.c", "secret", "dsc_signup_email_error"},
        {"ada", "teacher@school.example", "secret", ""},
        {"ada", "a@b.academy", "secret", ""},
        {"ada", "a@b.education", "secret", ""},
        {"ada", "a@b.org2", "secret", "dsc_signup_email_error"},
        {"ada", "\"\"@b.org", "secret", ""},
        {"ada", "a@b.org", "short", "dsc_signup_pass_error"},
        {"ada", "a@b.org", "two words", "dsc_signup_pass_error"},
        {"ada", "a@b.org", "one+one", "dsc_signup_pass_error"},
        {"ada", "a@b.org", QString(31, 'x'), "dsc_signup_pass_error"},
        {"Adaline", "a@b.org", "adaline", "dsc_signup_same_error"},
        {"Adaline", "a@b.org", "Adaline", ""},
    };
    for (const auto& [name, email, password, expected] : cases) {
        const auto mistake = SignUpPanel::Check(name, email, password);
        EXPECT_EQ(mistake ? mistake->messageKey : "", expected) << (name + " " + email + " " + password).toStdString();
    }
}

class Account : public AccountFixture {
protected:
    // Runs before the body of each test, so the server is there before the first Launch.
    Account() { Server(); }

    void SignUp(const QString& name, const QString& email = "Ada@Example.org") {
        ui->Fill("SignupPanel/usernameInput", name);
        ui->Fill("SignupPanel/emailInput", email);
        // The ampersand would split the form's fields if it were sent as it is, so the request has
        // to carry it as %26.
        ui->Fill("SignupPanel/passwordInput", "Se&cret1");
        // Returns without waiting for the answer. The caller goes on with Acknowledge for a
        // refusal or WaitUntilClosed for a success.
        ui->Click("signupButton");
    }
    bool IsWrong(const QString& field) { return ui->Get(field).property("wrong").toBool(); }
    /// A forced window's backdrop hides the feed, which is then left undrawn.
    bool FeedDrawn() { return ui->Get("CommunitySceneManager").opacity() == 1; }
};

TEST_F(Account, SigningUpSendsTheNameInLowerCaseAndTheNameIsThenTaken) {
    Launch();
    Open("SignupPanel");
    EXPECT_FALSE(ui->Get("signupButton").isEnabled());
    EXPECT_FALSE(ui->Shows("google") || ui->Shows("facebook"));
    ui->ShotAtEverySize("signup");

    SignUp("Ada.K-1", "ada");
    Acknowledge("dsc_signup_email_error");
    EXPECT_TRUE(IsWrong("emailInput") && !IsWrong("usernameInput"));
    // An address that fails the form's own check is reported without any request to the server.
    EXPECT_THAT(Server().network.Requests("sign-up"), ElementsAre());

    // Even where "My Projects" was shown last.
    CacheProxy::Save(0, CommunitySceneManager::LastTab);
    SignUp("Ada.K-1");
    WaitUntilClosed("SignupPanel");
    EXPECT_THAT(Server().network.Requests("sign-up"), ElementsAre("POST /tools/sign-up HTTP/1.1"));
    // Name and e-mail arrive in lower case although they were typed with capitals, and the
    // reserved characters arrive encoded: @ as %40 and & as %26.
    EXPECT_THAT(Server().network.Messages("sign-up"),
                ElementsAre(HasSubstr("\r\n\r\nhandle=ada.k-1&password=Se%26cret1&email=ada%40example.org&")));
    EXPECT_EQ(UserData::I().CurrentUser.handle, "ada.k-1");
    EXPECT_FALSE(ui->Shows("HandlePanel"));
    ASSERT_TRUE(
        ui->StepUntil([&] { return ui->Shows("Featured") && ui->Get("Featured").property("selected").toBool(); }));

    // A second computer shares the server but not the first one's session, so the name is refused
    // by the server and not by anything stored here.
    Launch({.computer = "second"});
    Open("SignupPanel");
    SignUp("Ada.K-1");
    Acknowledge("dsc_username_error");
    EXPECT_TRUE(IsWrong("usernameInput"));
    // The field keeps the name as it was typed; only the copy that is sent is in lower case.
    EXPECT_EQ(ui->TextOf("usernameInput"), "Ada.K-1");
    EXPECT_FALSE(UserData::I().IsUserLoggedIn() || UserData::I().SignUpFlag);
}

TEST_F(Account, AfterAnyFailureOfASignUpTheFormWorksAgain) {
    Launch();
    Open("SignupPanel");
    // Four failures follow, each at a later point: the server answers with an error, the
    // connection drops, the answer is not a record, and the check of the new session fails after
    // the account has been made.
    FaultyNetwork& network = Server().network;
    network.Answer("sign-up", 500);
    SignUp("ada");
    Acknowledge("Unexpected error. Please try again later");
    network.Drop("sign-up");
    SignUp("ada");
    Acknowledge("Unexpected error. Please try again later");
    network.Answer("sign-up", 200, "<html>");
    SignUp("ada");
    Acknowledge("dsc_unexpected_error");
    network.Mend();
    // Only the check that follows the sign-up fails here. The sign-up itself gets through and
    // makes the account "ada".
    network.Answer("test_authentication", 500);
    SignUp("ada");
    Acknowledge("dsc_unexpected_error");

    network.Mend();
    // Another name is needed, as "ada" has been taken since the last failed attempt.
    SignUp("mika");
    WaitUntilClosed("SignupPanel");
    EXPECT_EQ(UserData::I().CurrentUser.handle, "mika");
}

TEST_F(Account, AWrongPasswordMarksBothFieldsAndTheRightOneSignsIn) {
    // With nothing to do as that user, this only makes sure that the account exists on the server.
    As("ada", [] {});
    Launch();
    Open("LoginPanel");
    // Typed without a click first, so the window must open with the focus in the name field. The
    // capitals must not matter either, as the session below belongs to "ada".
    ui->Type("ADA");
    EXPECT_FALSE(ui->Get("loginButton").isEnabled());
    ui->Key(Qt::Key_Tab);
    ui->Type("guess");
    ui->Key(Qt::Key_Return);
    Acknowledge("dsc_login_error");
    EXPECT_TRUE(IsWrong("usernameInput") && IsWrong("passwordInput"));
    ui->ShotAtEverySize("login");

    ui->Fill("passwordInput", TestServer::Password);
    // Typing a new password clears the marks of both fields, since the refusal did not say which
    // of the two was wrong.
    EXPECT_FALSE(IsWrong("usernameInput") || IsWrong("passwordInput"));
    ui->Click("loginButton");
    WaitUntilClosed("LoginPanel");
    EXPECT_EQ(UserData::I().CurrentUser.handle, "ada");
    EXPECT_FALSE(Server().network.Requests("zavvolibrary," + UserData::I().UserHref()).empty());

    UserData::I().ResetUser();
    Open("LoginPanel");
    // After signing out, the name is offered again, as the server knows it and not as "ADA"; the
    // password is not kept.
    EXPECT_EQ(ui->TextOf("usernameInput"), "ada");
    EXPECT_EQ(ui->TextOf("passwordInput"), "");
}

// A school may update its computers and its server at different times. The server of the version before reads a token
// only from the address, where it is then sent to that server, and takes a sign-up only with the password there, where
// it is never sent.
TEST_F(Account, AServerOfTheVersionBeforeSignsInAndSaysThatItCannotMakeAccounts) {
    As("ada", [] {});
    FaultyNetwork& network = Server().network;
    network.AnswerAsTheVersionBefore();
    Launch();
    Open("LoginPanel");
    ui->Fill("usernameInput", "ada");
    ui->Fill("passwordInput", "guess");
    ui->Click("loginButton");
    Acknowledge("dsc_login_error");
    // The wrong guess may have made checks of its own. They are counted here and cut off below, so
    // that only those of the successful login are compared.
    const auto checksBefore = std::ssize(network.Requests("test_authentication"));
    ui->Fill("passwordInput", TestServer::Password);
    ui->Click("loginButton");
    WaitUntilClosed("LoginPanel");
    EXPECT_EQ(UserData::I().CurrentUser.handle, "ada");
    const std::string token = UserData::I().UserToken();
    std::vector<std::string> checks = network.Requests("test_authentication");
    checks.erase(checks.begin(), checks.begin() + checksBefore);
    // The order matters: the token goes in the header first, and into the address only after that
    // has been refused.
    EXPECT_THAT(checks, ElementsAre("GET /meta/test_authentication HTTP/1.1 Authorization: Bearer " + token,
                                    "GET /meta/test_authentication?_access_token=" + token + " HTTP/1.1"));

    UserData::I().ResetUser();
    Open("SignupPanel");
    SignUp("mika");
    // Waits by hand, as Acknowledge would close the message before its text could be compared.
    ASSERT_TRUE(ui->WaitFor("MessagePanel/ok"));
    ui->Settle();
    EXPECT_EQ(ui->TextOf("MessagePanel/message"), "The class's server is older than Zavvo. Ask for it to be updated.");
    ui->Shot("older-server");
    Acknowledge("dsc_server_older");
    EXPECT_THAT(network.Requests("sign-up"), Each(Eq("POST /tools/sign-up HTTP/1.1")));
    // The end of the password is the same whether its ampersand is encoded or not, so one search
    // finds both forms.
    for (const std::string& line : network.Requests())
        EXPECT_THAT(line, Not(HasSubstr("cret1"))) << "A password never goes into an address";

    // Once the server is updated, a token goes only in the header.
    network.Mend();
    // Requests are kept for the whole test, so the tokens already sent in addresses to the older
    // server are noted, and the list must not grow after the update.
    const std::vector<std::string> inAddresses = network.Requests("_access_token=");
    Launch();
    Open("SignupPanel");
    SignUp("mika");
    WaitUntilClosed("SignupPanel");
    EXPECT_EQ(UserData::I().CurrentUser.handle, "mika");
    WaitForNetwork();
    EXPECT_EQ(network.Requests("_access_token="), inAddresses);
}

TEST_F(Account, AfterManyWrongPasswordsTheWindowSaysHowLongToWait) {
    As("ada", [] {});
    Launch();
    Open("LoginPanel");
    ui->Fill("usernameInput", "ada");
    // Five wrong guesses are each answered as wrong; the sixth attempt is the first that has to
    // wait.
    for (int attempt = 0; attempt < 5; ++attempt) {
        ui->Fill("passwordInput", "guess");
        ui->Click("loginButton");
        Acknowledge("dsc_login_error");
    }
    // Even the right password has to wait now, and the child is told so, not that it is wrong.
    ui->Fill("passwordInput", TestServer::Password);
    ui->Click("loginButton");
    ASSERT_TRUE(ui->WaitFor("MessagePanel/ok"));
    ui->Settle();
    EXPECT_EQ(MessagePanel::message, "dsc_login_wait_seconds");
    // The number counts down while the test runs, so any value from 1 to 5 will do.
    EXPECT_THAT(ui->TextOf("MessagePanel/message"), testing::ContainsRegex("Wait [1-5] seconds"));
    ui->Shot("login-wait");
    ui->Click("MessagePanel/ok");
    ui->Settle();
    // A wait is no verdict on the name or the password: nothing is marked, and the button stays
    // usable for another try.
    EXPECT_FALSE(IsWrong("usernameInput") || IsWrong("passwordInput"));
    EXPECT_TRUE(ui->Get("loginButton").isEnabled());
    EXPECT_FALSE(UserData::I().IsUserLoggedIn());
}

TEST_F(Account, TheWindowsLeadToEachOtherAndTheProbeRestsUntilTheLastHasGone) {
    Launch();
    for (const bool force : {false, true}) {
        // Both windows need the setting, because each opens the other below and the backdrop has
        // to stay through the change.
        Node::FindComponent<LoginPanel>()->isForce = Node::FindComponent<SignUpPanel>()->isForce = force;
        Open("LoginPanel");
        EXPECT_EQ(ui->Shows("LoginPanel/background"), force);
        EXPECT_EQ(FeedDrawn(), !force);
        if (force) {
            // The banner dimmed by the backdrop: the scrim #99191B35 over the brand #5B4BE8 at its left edge.
            const QColor corner = ui->Grab().pixelColor(1, 1);
            // The scrim's alpha 0x99 is 0.6, so each channel is 0.6 of the scrim and 0.4 of the
            // brand. Red is 0.6 x 25 + 0.4 x 91 = 51.4, green 0.6 x 27 + 0.4 x 75 = 46.2 and blue
            // 0.6 x 53 + 0.4 x 232 = 124.6.
            EXPECT_NEAR(corner.red(), 51, 2);
            EXPECT_NEAR(corner.green(), 46, 2);
            EXPECT_NEAR(corner.blue(), 125, 2);
        }
        ui->Shot("login-forced");
        // There and back again, so the login window is the one that Escape closes afterwards.
        for (const auto& [from, to] : {std::pair{"LoginPanel", "SignupPanel"}, {"SignupPanel", "LoginPanel"}}) {
            ui->Click(QString(from) + "/other");
            WaitUntilClosed(from);
            EXPECT_TRUE(ui->Shows(to));
            EXPECT_EQ(FeedDrawn(), !force) << to;
            // One window closes as the other opens, and the pause must not end in between.
            EXPECT_TRUE(ConnectionProxy::I().pause);
        }
        ui->Key(Qt::Key_Escape);
        WaitUntilClosed("LoginPanel");
        EXPECT_TRUE(FeedDrawn());
        EXPECT_FALSE(ConnectionProxy::I().pause);
    }

    Open("SignupPanel");
    // Leaving for the editor with a window still open has to end the pause too, without that
    // window being closed by hand.
    OpenEditor();
    EXPECT_FALSE(ConnectionProxy::I().pause);
    Open("LoginPanel");
    EXPECT_TRUE(ui->Shows("loginButton"));
}

TEST_F(Account, ThePagesOpenInTheBrowser) {
    Launch();
    Open("LoginPanel");
    ui->Click("forgotPassword");
    Open("SignupPanel");
    QQuickItem& agreement = ui->Get("agreement");
    for (const QString wanted : {"link_terms", "link_privacy_policy"}) {
        QString link;
        QPointF at(0, 8);
        // Walks along the first line of text in steps of 4 pixels until the wanted link is under
        // the point. The step is added once more after the hit: a link first met at x = 40 is
        // clicked at 44, a little inside its edge.
        for (; link != wanted && at.x() < agreement.width(); at.rx() += 4)
            QMetaObject::invokeMethod(&agreement, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, at.x()),
                                      Q_ARG(qreal, at.y()));
        ui->ClickAt(agreement.mapToScene(at).toPoint());
    }
    EXPECT_THAT(openedUrls, ElementsAre(ApiConsts::ForgotPass(), ApiConsts::TermsUrl(), ApiConsts::PrivacyUrl()));
}

} // namespace
} // namespace zavvo
