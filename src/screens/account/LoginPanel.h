#pragma once

#include "screens/account/AccountPanel.h"

namespace zavvo {

/// The window "LoginPanel", which every screen opens when it needs an account.
class LoginPanel final : public AccountPanel {
    Q_OBJECT

public:
    Q_INVOKABLE void OnLogInClick();
    Q_INVOKABLE void OnForgotPasswordClick();
    Q_INVOKABLE void OnCreateNewClick() { SwitchTo("SignupPanel"); }

private:
    void OnEnable() override;
    void OnLogin(const HttpResponse* response);
    /// After many wrong passwords the server lets the next try wait, and says for how long.
    void WaitBeforeTrying(const HttpResponse& response);
    void OnSignedIn() override;
    void OnTokenRefused() override;
    void MessagePanelOkClick() { MarkWrong({"usernameInput", "passwordInput"}); }
};

} // namespace zavvo
