#include "screens/account/LoginPanel.h"

#include "engine/scene/Scenes.h"
#include "platform/QtText.h"
#include "platform/system/Desktop.h"
#include "services/api/AnalyticsProxy.h"
#include "services/api/ApiConsts.h"
#include "services/api/ApiRequest.h"
#include "services/api/UserData.h"

namespace zavvo {

void LoginPanel::OnEnable() {
    usernameInput = ToQt(UserData::I().LastUserName);
    AccountPanel::OnEnable();
}

void LoginPanel::OnLogInClick() {
    if (!Begin(Way::Password))
        return;
    Send(ApiRequest::UserLogin({}, usernameInput.toLower().toStdString(), passwordInput.toStdString()),
         [this](const HttpResponse* response) { OnLogin(response); });
    AnalyticsProxy::LoginSource(static_cast<float>(Scenes::I().ActiveIndex()));
}

void LoginPanel::OnLogin(const HttpResponse* response) {
    if (!response || !response->IsSuccess())
        return OnTokenRefused();
    AcceptToken(*response);
    AnalyticsProxy::LoginSuccess();
}

void LoginPanel::OnSignedIn() {
    OnCloseClick();
    if (way == Way::Google)
        OpenAnotherPanel("HandlePanel");
}

void LoginPanel::OnTokenRefused() {
    Fail("dsc_login_error", [this] { MessagePanel_OkClick(); });
}

void LoginPanel::OnForgotPasswordClick() {
    Desktop::OpenUrl(ApiConsts::ForgotPass());
}

} // namespace zavvo
