/*
 * Steps shared by the tests of the account windows, each of which leaves the interface settled, so
 * that the next step can click or read at once.
 */
#pragma once

#include "support/app/AppTest.h"
#include "ui/dialogs/MessagePanel.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {

class AccountFixture : public AppTest {
protected:
    /// In place of whichever account window stands open.
    void Open(const char* window) {
        WaitForNetwork();
        for (const char* name : {"LoginPanel", "SignupPanel"})
            WindowManager::I().CloseWindow(name, {.force = true});
        ui->Settle();
        WindowManager::I().OpenWindow(window);
        ui->Settle();
    }

    void WaitUntilClosed(const char* window) {
        // A failed ASSERT returns from this helper only; the test that called it runs on.
        ASSERT_TRUE(ui->StepUntil([&] { return !ui->Shows(window); })) << window;
        ui->Settle();
    }

    /// Waits for that message and presses OK.
    void Acknowledge(const std::string& messageKey) {
        ASSERT_TRUE(ui->WaitFor("MessagePanel/ok")) << messageKey;
        ui->Settle();
        EXPECT_EQ(MessagePanel::message, messageKey);
        // The key itself on the screen would mean that no text was found for the message.
        EXPECT_NE(ui->TextOf("MessagePanel/message"), messageKey);
        ui->Click("MessagePanel/ok");
        ui->Settle();
    }
};

} // namespace zavvo
