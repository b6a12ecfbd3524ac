/*
 * Carries a sign-in from the first request to a loaded account. `Send` delivers the server's
 * reply, `AcceptToken` passes its token to `UserData`, and the status event that follows starts
 * the loading of the pictures and then of the library, whose own event leads to `OnSignedIn`. The
 * buttons stay off along this path and come back on at its end or through `Fail`. Each event is
 * subscribed to for one attempt and dropped as soon as it arrives.
 */
#include "screens/account/SignInPanel.h"

#include "platform/Json.h"
#include "services/api/AnalyticsProxy.h"
#include "services/api/RequestQueue.h"
#include "services/api/UserData.h"
#include "services/library/LibraryManager.h"
#include "ui/dialogs/MessagePanel.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {

void SignInPanel::OnEnable() {
    // A reply that comes while the window is closed is ignored and leaves `loading` set, so each
    // opening starts by clearing it.
    EnableButtons(true);
    DialogWindow::OnEnable();
}

void SignInPanel::Send(HttpRequestPtr request, ReplyHandler handler) {
    EnableButtons(false);
    // This replaces whatever callback the request was built with, which is why callers pass an
    // empty one.
    request->callback = [self = Handle<SignInPanel>(this), handler = std::move(handler)](HttpRequest&,
                                                                                         const HttpResponse* response) {
        if (self && self->IsActiveAndEnabled())
            handler(response);
    };
    // Not resent: a refusal would come back whenever the queue is sent, and a late success would change the user.
    queue.AddRequest(std::move(request), false);
    queue.Send();
}

void SignInPanel::AcceptToken(const HttpResponse& response) {
    const Json reply = ParseJson(response.body).value_or(Json());
    std::string token = JsonText(JsonMember(reply, "access_token"), "token");
    if (token.empty())
        return OnTokenRefused();
    // Subscribing comes before the token is set, so that an answer given during that call is not
    // missed.
    user.OnUserAuthenticationStatusChanged.Subscribe(
        this, [this](bool isLoggedIn) { OnUserAuthenticationStatusChanged(isLoggedIn); });
    user.SetUserToken(std::move(token));
}

void SignInPanel::OnSocialSignin(const HttpResponse* response, const char* existsKey, const char* noReplyKey,
                                 std::function<void()> onEmailExists) {
    if (!response)
        return Fail(noReplyKey);
    if (response->IsSuccess()) {
        AcceptToken(*response);
        AnalyticsProxy::LoginSuccess();
    } else if (JsonText(ParseJson(response->body).value_or(Json()), "error") == "Email is already exist") {
        Fail(existsKey, std::move(onEmailExists));
    } else {
        Fail("dsc_unexpected_error");
    }
}

void SignInPanel::OnUserAuthenticationStatusChanged(bool isLoggedIn) {
    // Without this, a second attempt in the same window would subscribe on top of the first.
    user.OnUserAuthenticationStatusChanged.Unsubscribe(this);
    if (!isLoggedIn)
        return OnTokenRefused();
    user.LoadUserImages([self = Handle<SignInPanel>(this)] {
        // The library is the new user's even if their arrival has changed the scene.
        if (SignInPanel* panel = self.Get())
            LibraryManager::I().OnLibraryUpdated.Subscribe(panel, [panel] { panel->OnLibraryUpdated(); });
        LibraryManager::I().Load();
    });
}

void SignInPanel::OnLibraryUpdated() {
    LibraryManager::I().OnLibraryUpdated.Unsubscribe(this);
    EnableButtons(true);
    OnSignedIn();
}

void SignInPanel::Fail(const std::string& messageKey, std::function<void()> onOk, std::string argument) {
    EnableButtons(true);
    MessagePanel::Show("lbl_oops", messageKey,
                       {.argument = std::move(argument),
                        .modal = false,
                        .onOk = [self = Handle<SignInPanel>(this), onOk = std::move(onOk)] {
                            if (self && onOk)
                                onOk();
                        }});
}

void SignInPanel::EnableButtons(bool enabled) {
    loading = !enabled;
    emit changed();
}

void SignInPanel::HandOverToLogin() {
    WindowManager::I().CloseWindow("SignupPanel", {.force = true});
    WindowManager::I().OpenWindow("LoginPanel", {.force = true});
}

} // namespace zavvo
