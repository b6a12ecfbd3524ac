/*
 * Ties each account panel's class to the window name other code uses for it; note that
 * "SignupPanel" is spelled unlike its class.
 */
#include "screens/account/AccountWindows.h"

#include "screens/account/GoogleCodePanel.h"
#include "screens/account/LoginPanel.h"
#include "screens/account/SignUpPanel.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {

void AddAccountWindows() {
    AddWindow<LoginPanel>("LoginPanel");
    AddWindow<SignUpPanel>("SignupPanel");
    AddWindow<GoogleCodePanel>("GoogleCodePanel");
}

} // namespace zavvo
