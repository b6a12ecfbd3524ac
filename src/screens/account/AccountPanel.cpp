/*
 * Runs the sign-in attempts that the account windows share. Each attempt passes through Begin,
 * which refuses while another is under way and clears what the last one left on screen. The
 * provider then delivers a token through a callback or a message, the token is sent to the server,
 * and OnSocialSignin handles the response. While such a window is enabled, the connection probe is
 * paused.
 */
#include "screens/account/AccountPanel.h"

#include "engine/values/Value.h"
#include "platform/QtText.h"
#include "platform/system/Device.h"
#include "screens/account/AppleSignIn.h"
#include "screens/account/FacebookClient.h"
#include "screens/account/GoogleSignInAndroid.h"
#include "screens/account/OAuth.h"
#include "services/api/ApiRequest.h"
#include "services/api/ConnectionProxy.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {
namespace {

/// One window opens before the other has quite gone.
int windowsPausingProbe = 0;

bool IsAndroid() {
    return Device::Current().platform == Device::Platform::Android;
}

} // namespace

void AccountPanel::OnCreate() {
    SignInPanel::OnCreate();
    // OnEnable cancels through this pointer, so the client must exist before the window is first
    // enabled.
    facebook = &GetNode().AddComponent<FacebookClient>();
}

void AccountPanel::OnEnable() {
    passwordInput.clear();
    wrongFields.clear();
    OnFacebookCancelClick();
    PauseProbe(true);
    SignInPanel::OnEnable();
}

void AccountPanel::OnDisable() {
    passwordInput.clear();
    PauseProbe(false);
}

// Each window counts at most once, however often it is told the same thing. When one opens before
// the other closes, the count goes 1, 2, 1 and the probe stays paused throughout.
void AccountPanel::PauseProbe(bool paused) {
    if (std::exchange(pausesProbe, paused) == paused)
        return;
    windowsPausingProbe += paused ? 1 : -1;
    // Without a proxy the count is still kept, so later calls stay balanced.
    if (ConnectionProxy::Inited())
        ConnectionProxy::I().pause = windowsPausingProbe > 0;
}

bool AccountPanel::Begin(Way chosen) {
    if (IsBusy())
        return false;
    way = chosen;
    // Drops a Facebook attempt that still waits for its code, so that its answer can't arrive in
    // the middle of the new one.
    OnFacebookCancelClick();
    MarkWrong({});
    return true;
}

void AccountPanel::MarkWrong(QStringList fields) {
    wrongFields = std::move(fields);
    emit changed();
}

// Editing one marked field clears the marks of all of them.
void AccountPanel::OnFieldEdited(const QString& field) {
    if (wrongFields.contains(field))
        MarkWrong({});
}

void AccountPanel::SwitchTo(std::string window) {
    // The name is captured by value, since the window opens only after this one has closed.
    ClosePanels([this, window] { windows->OpenWindow(window, {.force = isForce}); }, isForce);
}

bool AccountPanel::OffersGoogle() {
    return IsAndroid() ? GoogleSignInAndroid::IsAvailable() : !Device::Current().IsMobile() && OAuth::IsConfigured();
}

void AccountPanel::OnGoogleSignInClick() {
    // Begin runs before the platform test, so elsewhere a click still sets `way` and clears the
    // marks. On Android the token comes back later through OnMessage.
    if (!Begin(Way::Google) || !IsAndroid())
        return;
    GoogleSignInAndroid::Init(GetNode());
    GoogleSignInAndroid::SignIn();
}

void AccountPanel::OnGoogleCodeClick() {
    if (IsBusy() || Device::Current().IsMobile())
        return;
    OAuth::RequestOAuth();
    OpenAnotherPanel("GoogleCodePanel");
}

void AccountPanel::OnMessage(Symbol message, const Value& argument) {
    if (message == Symbol("GoogleSignIn"))
        GoogleSignIn(argument.ToText());
}

void AccountPanel::GoogleSignIn(const std::string& token) {
    if (!Begin(Way::Google))
        return;
    Send(ApiRequest::GoogleSignup({}, token), [this](const HttpResponse* response) {
        OnSocialSignin(response, "dsc_google_exist", "dsc_google_error", [this] { OnEmailExists(); });
    });
}

bool AccountPanel::OffersFacebook() {
    return FacebookClient::IsConfigured();
}

void AccountPanel::OnFacebookSignInClick() {
    if (!Begin(Way::Facebook))
        return;
    EnableButtons(false);
    const auto showCode = [this](const std::string& code) {
        // The buttons work again while the code is shown, so that the user can cancel or choose
        // another way.
        EnableButtons(true);
        ShowFacebookCode(code);
    };
    facebook->LogInWithReadPermissions("public_profile,email", showCode, [this](const std::string& accessToken) {
        ShowFacebookCode("");
        // An empty token is how the client reports failure.
        if (accessToken.empty())
            return Fail("dsc_facebook_error");
        Send(ApiRequest::FacebookSignup({}, accessToken), [this](const HttpResponse* response) {
            OnSocialSignin(response, "dsc_facebook_exist", "dsc_facebook_error", [this] { OnEmailExists(); });
        });
    });
}

void AccountPanel::OnFacebookCancelClick() {
    facebook->Cancel();
    ShowFacebookCode("");
}

void AccountPanel::ShowFacebookCode(const std::string& code) {
    facebookCode = ToQt(code);
    emit changed();
}

void AccountPanel::OnAppleSignInClick() {
    AppleSignIn::Manager* manager = AppleSignIn::I().GetManager();
    // The manager is tested first, so that without one the click leaves the window as it was.
    if (!manager || !Begin(Way::Apple))
        return;
    EnableButtons(false);
    // The answer may come after the window has closed or been destroyed, so the callback holds a
    // handle and gives up unless the panel is still active.
    manager->LogIn(AppleSignIn::LoginArgs, [self = Handle<AccountPanel>(this)](const std::string& identityToken) {
        AccountPanel* panel = self.Get();
        if (!panel || !panel->IsActiveAndEnabled())
            return;
        // The system's own sheet has said what went wrong, or the user has cancelled it.
        if (identityToken.empty())
            return panel->EnableButtons(true);
        // The empty last argument means that OnEmailExists is not run for Apple, unlike the other
        // two.
        panel->Send(ApiRequest::AppleSignup({}, identityToken), [panel](const HttpResponse* response) {
            panel->OnSocialSignin(response, "dsc_facebook_exist", "dsc_facebook_error", {});
        });
    });
}

} // namespace zavvo
