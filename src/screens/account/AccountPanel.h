#pragma once

#include "runtime/infra/Singletons.h"
#include "screens/account/SignInPanel.h"

namespace zavvo {

class WindowManager;

class FacebookClient;

/// What the log-in and sign-up windows share: a name and a password, and signing in with Google, Facebook or Apple.
/// A provider's button shows only when its keys are set; Apple's never does.
class AccountPanel : public SignInPanel {
    Q_OBJECT
    Q_PROPERTY(bool isForce MEMBER isForce NOTIFY changed)
    Q_PROPERTY(QString usernameInput MEMBER usernameInput NOTIFY changed)
    Q_PROPERTY(QString passwordInput MEMBER passwordInput NOTIFY changed)
    Q_PROPERTY(QStringList wrongFields MEMBER wrongFields NOTIFY changed)
    Q_PROPERTY(bool offersGoogle READ OffersGoogle NOTIFY changed)
    Q_PROPERTY(bool offersFacebook READ OffersFacebook NOTIFY changed)
    Q_PROPERTY(QString facebookCode MEMBER facebookCode NOTIFY changed)
    Service<WindowManager> windows;

public:
    Q_INVOKABLE void OnCloseClick() { ClosePanels({}, isForce); }
    /// Takes the red frames away, if that field has one.
    Q_INVOKABLE void OnFieldEdited(const QString& field);

    /// Android's way; elsewhere it starts nothing.
    Q_INVOKABLE void OnGoogleSignInClick();
    /// The desktop's way: the browser shows a code, which goes into the window "GoogleCodePanel".
    Q_INVOKABLE void OnGoogleCodeClick();
    Q_INVOKABLE void OnFacebookSignInClick();
    Q_INVOKABLE void OnFacebookCancelClick();
    Q_INVOKABLE void OnAppleSignInClick();

    /// The Android plug-in's answer, an identity token.
    void GoogleSignIn(const std::string& token);

    /// Set by the feeds while they ask for a sign-in: the window then hides them, and comes and goes without clips.
    bool isForce = false;

protected:
    enum class Way { Password, Google, Facebook, Apple };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMessage(Symbol message, const Value& argument) override;

    /// False while another attempt is under way.
    bool Begin(Way chosen);
    /// Fields go by the names of their properties.
    void MarkWrong(QStringList fields);
    /// Closes this window and opens the other of the two.
    void SwitchTo(std::string window);
    /// Runs when the user has read that their Google or Facebook address has an account already.
    virtual void OnEmailExists() {}

    QString usernameInput;
    QString passwordInput;
    /// Of the last attempt.
    Way way = Way::Password;

private:
    static bool OffersGoogle();
    static bool OffersFacebook();
    void ShowFacebookCode(const std::string& code);
    void PauseProbe(bool paused);

    QStringList wrongFields;
    /// What the user is to type into Facebook's page; empty unless that is awaited.
    QString facebookCode;
    FacebookClient* facebook = nullptr;
    bool pausesProbe = false;
};

} // namespace zavvo
