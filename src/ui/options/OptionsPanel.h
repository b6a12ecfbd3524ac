/*
 * Exposes the sign-in state and a set of click handlers to the Qt view. The three properties share
 * one signal, changed, so a view that hears it rereads them all. The language, sign-in and sign-up
 * clicks pass a window name to GoTo, and the close click ends in ClosePanels.
 */
#pragma once

#include "engine/scene/Scenes.h"
#include "platform/graphics/Texture.h"
#include "runtime/infra/Singletons.h"
#include "services/api/UserData.h"
#include "ui/windows/DialogWindow.h"

namespace zavvo {

class WindowManager;

struct HttpResponse;

/// The window "OptionsPanel": who is signed in, the account, help, and what else is set up outside a project.
class OptionsPanel final : public DialogWindow {
    Q_OBJECT
    Q_PROPERTY(bool signedIn MEMBER signedIn NOTIFY changed)
    Q_PROPERTY(QString username MEMBER username NOTIFY changed)
    Q_PROPERTY(zavvo::TexturePtr userIcon MEMBER userIcon NOTIFY changed)

    UserData& user = UserData::I();
    Scenes& scenes = Scenes::I();
    Service<WindowManager> windows;

public:
    /// Opens the scene's own.
    static void OpenPanel();
    void ClosePanel() { ClosePanels(); }

    Q_INVOKABLE void OnSettingsClick();
    Q_INVOKABLE void OnLearnClick();
    Q_INVOKABLE void OnLanguageClick() { GoTo("LocalizationPanel"); }
    Q_INVOKABLE void OnSignInClick() { GoTo("LoginPanel"); }
    Q_INVOKABLE void OnSignUpClick() { GoTo("SignupPanel"); }
    Q_INVOKABLE void OnSignOutClick();
    Q_INVOKABLE void OnPrivacyClick();
    Q_INVOKABLE void OnAboutClick();
    Q_INVOKABLE void OnDeleteAccountClick();
    Q_INVOKABLE void OnClearCacheClick();
    Q_INVOKABLE void OnCloseClick() { ClosePanel(); }

signals:
    void changed();

private:
    void OnEnable() override;
    void GoTo(std::string_view window);
    // Static, so it holds no panel that would have to be alive when the reply comes.
    static void OnDelete(const HttpResponse* response);

    // Qt emits changed by itself only for writes through the property system, so code that assigns
    // these members directly has to emit it.
    bool signedIn = false;
    QString username;
    TexturePtr userIcon;
};

} // namespace zavvo
