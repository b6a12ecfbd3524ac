#pragma once

#include "runtime/infra/Singletons.h"
#include "screens/account/SignInPanel.h"

namespace zavvo {

class WindowManager;

/// The window "GoogleCodePanel", over the log-in or sign-up window. It takes the code that Google showed in the
/// browser.
class GoogleCodePanel final : public SignInPanel {
    Q_OBJECT
    Q_PROPERTY(QString handleInput MEMBER handleInput NOTIFY changed)
    Service<WindowManager> windows;

public:
    Q_INVOKABLE void GetToken();
    Q_INVOKABLE void OnCloseClick() { ClosePanels(); }

private:
    void OnEnable() override;
    void OnToken(const HttpResponse* response);
    void WrongCode() { Fail("dsc_google_code_error"); }
    void OnSignedIn() override;

    QString handleInput;
};

} // namespace zavvo
