/*
 * Trades the code typed by the user for an identity token at Google, then trades that token for a
 * session at our server. Both steps go through `SignInPanel::Send`, so the window stays busy from
 * the first to the last. From there the base class takes over and ends in `OnSignedIn`.
 */
#include "screens/account/GoogleCodePanel.h"

#include "platform/Json.h"
#include "screens/account/OAuth.h"
#include "services/api/ApiRequest.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {

void GoogleCodePanel::OnEnable() {
    handleInput.clear();
    SignInPanel::OnEnable();
}

void GoogleCodePanel::GetToken() {
    if (IsBusy())
        return;
    Send(OAuth::RequestToken({}, handleInput.trimmed().toStdString()),
         [this](const HttpResponse* response) { OnToken(response); });
}

void GoogleCodePanel::OnToken(const HttpResponse* response) {
    // No reply at all is reported as trouble with Google, whereas a refusal or a reply without a
    // token is put down to the code.
    if (!response)
        return Fail("dsc_google_error");
    const std::string token = JsonText(ParseJson(response->body).value_or(Json()), "id_token");
    if (!response->IsSuccess() || token.empty())
        return WrongCode();
    Send(ApiRequest::GoogleSignup({}, token), [this](const HttpResponse* reply) {
        OnSocialSignin(reply, "dsc_google_exist", "dsc_google_error", [this] {
            OnCloseClick();
            HandOverToLogin();
        });
    });
}

void GoogleCodePanel::OnSignedIn() {
    OnCloseClick();
    // Either window may lie underneath, so both are closed by name.
    for (const char* window : {"LoginPanel", "SignupPanel"})
        windows->CloseWindow(window, {.force = true});
    OpenAnotherPanel("HandlePanel");
}

} // namespace zavvo
