/*
 * Plays the window that offers a new handle against a test server. An account 5 minutes old gets
 * to use it, while for one of 16 minutes it closes by itself. Both ways end in a reload of the
 * scene, seen as the count of builds going from 1 to 2.
 */
#include "ui/dialogs/HandlePanel.h"

#include "engine/scene/Scenes.h"
#include "platform/DateTime.h"
#include "services/api/RequestQueue.h"
#include "services/api/UserData.h"
#include "support/screen/ScreenTest.h"
#include "support/server/TestServer.h"
#include "ui/dialogs/SharedDialogs.h"
#include "ui/localization/Localization.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {
namespace {

class HandleStep : public ScreenTest {
protected:
    void OpenForAccountAged(int minutes) {
        Scenes::I().Register("CommunityScene", [this] {
            ++builds;
            AddSharedDialogs();
            AddWindow<HandlePanel>("HandlePanel");
        });
        Scenes::I().LoadNow("CommunityScene");
        TestServer::SignIn("ada");
        // Overwrites the creation time of the signed-in user before the window opens, so that the
        // window meets an account of the wanted age.
        UserData::I().CurrentUser.createdAt =
            DateTime{DateTime::Now().sinceEpoch - std::chrono::minutes(minutes)}.ToIso();
        WindowManager::I().OpenWindow("HandlePanel", {.modal = true});
    }

    TestServer server;
    int builds = 0;
};

TEST_F(HandleStep, ARefusedNameIsExplainedAndNotResentAndAGoodOneReloadsTheFeed) {
    // Takes the name first, so that "Mika" is refused although its case differs.
    TestServer::SignUp("mika");
    OpenForAccountAged(5);
    ui.ShotAtEverySize("handle");
    EXPECT_EQ(ui.TextOf("currentHandle"), "ada");
    ui.Fill("handleInput", "Mika");
    ui.Key(Qt::Key_Return);
    ASSERT_TRUE(ui.WaitFor("MessagePanel/message"));
    EXPECT_EQ(ui.TextOf("message"), Localization::GetString("dsc_username_error"));
    // An empty queue shows that the refused request is not waiting to be sent again.
    EXPECT_FALSE(RequestQueue::I().IsHasRequests());
    ui.Settle();
    ui.Click("ok");
    ui.Settle();
    EXPECT_EQ(ui.TextOf("handleInput"), "Mika");

    ui.Fill("handleInput", "Fox_7");
    ui.Click("change");
    ASSERT_TRUE(ui.StepUntil([&] { return builds == 2; }));
    // The handle is kept in small letters, whatever was typed.
    EXPECT_EQ(UserData::I().CurrentUser.handle, "fox_7");
}

TEST_F(HandleStep, AnOlderAccountSkipsItAndASlowProfileStillReloadsTheFeed) {
    OpenForAccountAged(16);
    // Frames without the network: the profile cannot arrive before the window has closed.
    Step(3);
    EXPECT_FALSE(WindowManager::I().IsOpen("HandlePanel"));
    WindowManager::I().OpenWindow("HandlePanel", {.modal = true});
    Step(3);
    EXPECT_FALSE(ui.Shows("HandlePanel") || WindowManager::I().IsOpen("HandlePanel"));
    EXPECT_TRUE(ui.StepUntil([&] { return builds == 2; }));
}

} // namespace
} // namespace zavvo
