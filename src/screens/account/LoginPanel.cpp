/*
 * Logs in with a name and password, and sorts the server's answer into a wait, a refusal or a
 * token. A token goes to `SignInPanel::AcceptToken`, which later calls back either `OnSignedIn` or
 * `OnTokenRefused`. A refused password and a refused token thus end in the same message.
 */
#include "screens/account/LoginPanel.h"

#include "engine/scene/Scenes.h"
#include "platform/Json.h"
#include "platform/QtText.h"
#include "platform/system/Desktop.h"
#include "services/api/AnalyticsProxy.h"
#include "services/api/ApiConsts.h"
#include "services/api/ApiRequest.h"
#include "services/api/UserData.h"

#include <algorithm>

namespace zavvo {
namespace {

constexpr int TooManyTries = 429;

} // namespace

void LoginPanel::OnEnable() {
    usernameInput = ToQt(user.LastUserName);
    AccountPanel::OnEnable();
}

void LoginPanel::OnLogInClick() {
    if (!Begin(Way::Password))
        return;
    Send(ApiRequest::UserLogin({}, usernameInput.toLower().toStdString(), passwordInput.toStdString()),
         [this](const HttpResponse* response) { OnLogin(response); });
    AnalyticsProxy::LoginSource(static_cast<float>(scenes.ActiveIndex()));
}

void LoginPanel::OnLogin(const HttpResponse* response) {
    // Tested before the general failure, which would mark the name and password as wrong.
    if (response && response->status == TooManyTries)
        return WaitBeforeTrying(*response);
    if (!response || !response->IsSuccess())
        return OnTokenRefused();
    AcceptToken(*response);
    AnalyticsProxy::LoginSuccess();
}

void LoginPanel::WaitBeforeTrying(const HttpResponse& response) {
    // A missing, zero or negative delay counts as one second.
    const int seconds = std::max(1, JsonInt(ParseJson(response.body).value_or(Json()), "retry_after", 1));
    const bool inMinutes = seconds > 90;
    // Minutes are rounded up so that nobody is told to return too early: 90 stays "90" seconds, 91
    // becomes "2" minutes and 121 becomes "3".
    Fail(inMinutes ? "dsc_login_wait_minutes" : "dsc_login_wait_seconds", {},
         std::to_string(inMinutes ? (seconds + 59) / 60 : seconds));
}

void LoginPanel::OnSignedIn() {
    OnCloseClick();
    if (way == Way::Google)
        OpenAnotherPanel("HandlePanel");
}

void LoginPanel::OnTokenRefused() {
    Fail("dsc_login_error", [this] { MessagePanelOkClick(); });
}

void LoginPanel::OnForgotPasswordClick() {
    Desktop::OpenUrl(ApiConsts::ForgotPass());
}

} // namespace zavvo
