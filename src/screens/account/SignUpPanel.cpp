/*
 * Checks a new account's details locally, sends them, and then follows the same token path as a
 * log-in. `Check` stops at the first mistake, whose field is marked and whose message is shown,
 * and the server is asked only when it finds none. After success a flag in `UserData` tells the
 * feed scene that the user is new.
 */
#include "screens/account/SignUpPanel.h"

#include "engine/scene/Scenes.h"
#include "platform/system/Desktop.h"
#include "services/api/AnalyticsProxy.h"
#include "services/api/ApiConsts.h"
#include "services/api/ApiRequest.h"
#include "services/api/UserData.h"
#include "services/library/LibraryManager.h"

#include <QRegularExpression>

namespace zavvo {

// The order of the tests decides which mistake is reported when there are several: name, e-mail,
// password, then the password against the name.
std::optional<SignUpPanel::Mistake> SignUpPanel::Check(const QString& username, const QString& email,
                                                       const QString& password) {
    // Three to thirty letters, digits, underscores, hyphens or dots: "a.b" passes, "ab" is too
    // short.
    static const QRegularExpression ValidName(R"(^[a-z0-9_\-\.]{3,30}$)", QRegularExpression::CaseInsensitiveOption);
    // Top-level domains are of any length from two letters up: ".school" and ".education" are real.
    static const QRegularExpression ValidEmail(
        R"re((^[-!#$%&'*+/=?^_`{}|~0-9A-Z]+(\.[-!#$%&'*+/=?^_`{}|~0-9A-Z]+)*|^"*"))re"
        R"re(@(?:[A-Z0-9](?:[A-Z0-9-]{0,61}[A-Z0-9])?\.)+[A-Z]{2,}\.?$)re",
        QRegularExpression::CaseInsensitiveOption);
    // The Unicode option widens `\s` beyond ASCII, so a no-break space is turned down like an
    // ordinary one.
    static const QRegularExpression ValidPassword(R"(^([^\s+]{6,30})$)",
                                                  QRegularExpression::UseUnicodePropertiesOption);

    if (!username.contains(ValidName))
        return Mistake{"dsc_signup_short_username", "usernameInput"};
    if (!email.contains(ValidEmail))
        return Mistake{"dsc_signup_email_error", "emailInput"};
    if (!password.contains(ValidPassword))
        return Mistake{"dsc_signup_pass_error", "passwordInput"};
    // The name is lowered because that is the form sent to the server: "ZavvoFan" with the
    // password "zavvofan" is refused.
    if (password == username.toLower())
        return Mistake{"dsc_signup_same_error", "passwordInput"};
    return std::nullopt;
}

void SignUpPanel::OnEnable() {
    usernameInput.clear();
    emailInput.clear();
    AccountPanel::OnEnable();
}

void SignUpPanel::OnSignUpClick() {
    if (!Begin(Way::Password))
        return;
    if (const std::optional<Mistake> mistake = Check(usernameInput, emailInput, passwordInput)) {
        MarkWrong({mistake->field});
        return Fail(mistake->messageKey);
    }
    Send(ApiRequest::UserSignup({}, usernameInput.toLower().toStdString(), emailInput.toLower().toStdString(),
                                passwordInput.toStdString()),
         [this](const HttpResponse* response) { OnSignup(response); });
    AnalyticsProxy::SingUpSource(static_cast<float>(scenes.ActiveIndex()));
}

void SignUpPanel::OnSignup(const HttpResponse* response) {
    // A server of the version before takes a sign-up only with the password in its address, where it is never sent.
    if (response && response->status == 404 && response->apiRevision == 0)
        return Fail("dsc_server_older");
    if (!response || !response->IsSuccess()) {
        // Status 400 is read as a refusal of the name; no reply and other failures get the general
        // text.
        const bool nameRefused = response && response->status == 400;
        return Fail(nameRefused ? "dsc_username_error" : "Unexpected error. Please try again later",
                    [this] { MessagePanelOkClick(); });
    }
    // Set before the token is accepted, since the user change that follows can reload the feed's
    // tabs, and `CommunitySceneManager::FirstTabToShow` reads the flag there.
    user.SignUpFlag = true;
    AcceptToken(*response);
    AnalyticsProxy::SingUpSuccess();
}

void SignUpPanel::OnSignedIn() {
    LibraryManager::I().UpdateUserSpritesData();
    OnCloseClick();
    // Those who came through Google or Facebook typed no user name here, so they go on to the
    // handle window.
    if (way == Way::Google || way == Way::Facebook)
        OpenAnotherPanel("HandlePanel");
}

void SignUpPanel::OnTermsClick() {
    Desktop::OpenUrl(ApiConsts::TermsUrl());
}

void SignUpPanel::OnPrivacyClick() {
    Desktop::OpenUrl(ApiConsts::PrivacyUrl());
}

} // namespace zavvo
