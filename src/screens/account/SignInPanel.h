#pragma once

#include "engine/scene/Scenes.h"
#include "platform/net/HttpRequest.h"
#include "services/api/RequestQueue.h"
#include "services/api/UserData.h"
#include "ui/windows/DialogWindow.h"

namespace zavvo {

/// A window in which someone signs in. Whichever way they choose, the server answers with a token, `UserData` checks
/// it, and their pictures and the asset library are loaded before the window closes.
class SignInPanel : public DialogWindow {
    Q_OBJECT
    Q_PROPERTY(bool loading MEMBER loading NOTIFY changed)

signals:
    void changed();

protected:
    UserData& user = UserData::I();
    RequestQueue& queue = RequestQueue::I();
    Scenes& scenes = Scenes::I();

    /// Gets null when there was no reply.
    using ReplyHandler = std::function<void(const HttpResponse*)>;

    void OnEnable() override;

    /// Sends a request, once, and shows the spinner. The handler runs only if the window still stands open.
    void Send(HttpRequestPtr request, ReplyHandler handler);
    /// Hands the token of a successful reply to `UserData`.
    void AcceptToken(const HttpResponse& response);
    /// `onEmailExists` is the action of the message that says that the address belongs to another account.
    void OnSocialSignin(const HttpResponse* response, const char* existsKey, const char* noReplyKey,
                        std::function<void()> onEmailExists);
    /// Ends the attempt with a message, and leaves the window ready for another. `argument` stands for "{0}" in it.
    void Fail(const std::string& messageKey, std::function<void()> onOk = {}, std::string argument = {});
    /// While they are off, so are the fields, and the spinner shows.
    void EnableButtons(bool enabled);
    bool IsBusy() const { return loading || IsLeaving(); }

    /// Someone who has an account already is sent from the sign-up window to the log-in window.
    static void HandOverToLogin();

    /// The user is signed in and all is loaded.
    virtual void OnSignedIn() = 0;
    virtual void OnTokenRefused() { Fail("dsc_unexpected_error"); }

private:
    void OnUserAuthenticationStatusChanged(bool isLoggedIn);
    void OnLibraryUpdated();

    bool loading = false;
};

} // namespace zavvo
