#pragma once

#include "screens/account/AccountPanel.h"

namespace zavvo {

/// The window "SignupPanel", which makes an account and signs its owner in.
class SignUpPanel final : public AccountPanel {
    Q_OBJECT
    Q_PROPERTY(QString emailInput MEMBER emailInput NOTIFY changed)

public:
    struct Mistake {
        const char* messageKey;
        const char* field;
    };

    /// The first thing that is wrong with what was typed.
    static std::optional<Mistake> Check(const QString& username, const QString& email, const QString& password);

    Q_INVOKABLE void OnSignUpClick();
    Q_INVOKABLE void OnSigninClick() { SwitchTo("LoginPanel"); }
    Q_INVOKABLE void OnTermsClick();
    Q_INVOKABLE void OnPrivacyClick();

private:
    void OnEnable() override;
    void OnSignup(const HttpResponse* response);
    void OnSignedIn() override;
    void OnEmailExists() override { HandOverToLogin(); }
    void MessagePanelOkClick() { MarkWrong({"usernameInput"}); }

    QString emailInput;
};

} // namespace zavvo
