/*
 * Opens the shared dialogs in a loaded scene, clicks and types into them as a player would, and
 * reads back their texts. The fixture's scene builder adds the windows, so a reload builds them
 * anew. Content reaches a dialog through static calls, and a step or a settle must pass before
 * most results can be read. The counter of answers shows whether a callback ran, and when.
 */
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "platform/files/Settings.h"
#include "runtime/ports/DialogPort.h"
#include "support/screen/ScreenTest.h"
#include "ui/dialogs/DialogPanel.h"
#include "ui/dialogs/MessagePanel.h"
#include "ui/dialogs/SharedDialogs.h"
#include "ui/dialogs/YesNoPanel.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationPanel.h"
#include "ui/pages/PageManager.h"
#include "ui/stack/ObjectList.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {
namespace {

class Dialogs : public ScreenTest {
protected:
    Dialogs() {
        // Runs again at each load of the scene, so the count is 1 once the fixture stands, and the
        // handle is pointed at the new panel after a rebuild.
        Scenes::I().Register("Scene", [this] {
            ++builds;
            AddSharedDialogs();
            AddWindow<LocalizationPanel>("LocalizationPanel");
            note = &AddPanel<DialogPanel>();
        });
        Scenes::I().LoadNow("Scene");
    }

    int builds = 0;
    int answers = 0;
    Handle<DialogPanel> note;
};

TEST_F(Dialogs, ADeleteQuestionRunsItsYesOnceAndTheNextHasTheNormalButtons) {
    YesNoPanel::Ask(
        "lbl_oops", "Delete this game for good?", [&] { ++answers; }, {}, YesNoPanel::Buttons::Delete);
    ui.ShotAtEverySize("question");
    EXPECT_EQ(ui.TextOf("YesNoPanel/yes"), Localization::GetString("btn_delete"));
    EXPECT_EQ(ui.TextOf("YesNoPanel/no"), "Cancel");
    ui.Click("yes");
    // Return arrives while the answered question is still closing, and must not answer it a second
    // time.
    ui.Key(Qt::Key_Return);
    // A yes is held back until the panel has closed: still 0 after the click, 1 once settled.
    EXPECT_EQ(answers, 0);
    ui.Settle();
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(ui.Shows("YesNoPanel"));

    // Opened by name without a question, the panel must show nothing of the last one: plain "Yes"
    // and "No", an empty message, and no callback left for its yes.
    WindowManager::I().OpenWindow("YesNoPanel", {.modal = true});
    ui.Settle();
    EXPECT_EQ(ui.TextOf("yes") + ui.TextOf("no") + ui.TextOf("message"), "YesNo");
    ui.Click("yes");
    ui.Settle();
    EXPECT_EQ(answers, 1);
}

TEST_F(Dialogs, AnAnswerMayRaiseTheSameDialogAgain) {
    // The second question is raised from inside the first one's answer, so the closing of the
    // first must not take the second away with it.
    DialogPort::Get().AskYesNo("", "first", [&] { YesNoPanel::Ask("", "second", {}, [&] { ++answers; }); }, {});
    ui.Settle();
    ui.Click("yes");
    ui.Step(24);
    EXPECT_EQ(ui.TextOf("message"), "second");
    // Escape counts as a no: the second question has a callback for no alone, and that is what
    // brings the count to 1.
    ui.Key(Qt::Key_Escape);
    ui.Settle();
    EXPECT_EQ(answers, 1);

    MessagePanel::Show("", "first", {.onOk = [] { MessagePanel::Show("", "second"); }});
    ui.Settle();
    ui.Click("ok");
    ui.Step(24);
    EXPECT_EQ(ui.TextOf("message"), "second");
}

TEST_F(Dialogs, AMessageSaysOnlyWhatItsOwnCallGivesIt) {
    MessagePanel::Show("btn_about", "dsc_login_wait_seconds",
                       {.hint = "lbl_copyright", .argument = "7", .commit = "btn_thanks"});
    ui.Settle();
    EXPECT_EQ(ui.TextOf("message"), "That's a lot of wrong tries! Wait 7 seconds, then try again.");
    EXPECT_EQ(ui.TextOf("hint") + "|" + ui.TextOf("ok"), "© The makers of Zavvo|Thanks");
    ui.Click("ok");
    ui.Settle();

    // The same text without an argument leaves a gap between two spaces, which shows that the 7 of
    // the call before is gone, as are its hint and its button text.
    MessagePanel::Show("lbl_oops", "dsc_login_wait_seconds");
    ui.Settle();
    EXPECT_EQ(ui.TextOf("message"), "That's a lot of wrong tries! Wait  seconds, then try again.");
    EXPECT_FALSE(ui.Shows("hint"));
    EXPECT_EQ(ui.TextOf("ok"), "OK");
}

TEST_F(Dialogs, TheMessagePageShowsTheMessageAndClosesWithItEveryTime) {
    for (int round = 1; round <= 2; ++round) {
        // Prepare sets the content and the page manager does the opening, where Show does both.
        MessagePanel::Prepare("lbl_oops", "dsc_no_connection",
                              {.hint = "Your game is safe on this computer.", .onOk = [&] { ++answers; }});
        PageManager::OpenModal("MessagePanel", "Open");
        ui.Settle();
        ui.Shot("message");
        EXPECT_TRUE(PageManager::IsOpen("MessagePanel"));
        EXPECT_EQ(ui.TextOf("MessagePanel/title") + ui.TextOf("ok"), "Oops!OK");
        ui.Click("ok");
        // Unlike a yes, the callback of a message runs within the click, before the panel has
        // closed.
        EXPECT_EQ(answers, round);
        ui.Settle();
        EXPECT_FALSE(ui.Shows("MessagePanel") || PageManager::IsOpen("MessagePanel"));
        // The shared text is emptied on closing, so the second round starts from nothing.
        EXPECT_EQ(MessagePanel::message, "");
    }
}

TEST_F(Dialogs, OnlyTheFrontDialogGetsThePointerAndTheKeys) {
    MessagePanel::Show("", "front");
    // Opened later but not as modal, this panel stays behind the message. The click on its close
    // button must therefore miss, and it is still open further down.
    WindowManager::I().OpenWindow("LocalizationPanel");
    ui.Settle();
    ui.Click("LocalizationPanel/close");
    for (int i = 0; i < 4; ++i) {
        ui.Key(Qt::Key_Tab);
        EXPECT_EQ(window.activeFocusItem(), ui.Find("ok"));
    }
    // The dialog keeps the key from the game, which would otherwise see Delete as held.
    ui.KeyDown(Qt::Key_Delete);
    EXPECT_FALSE(Input::IsHeld(KeyCode::Delete));

    ui.Key(Qt::Key_Escape);
    ui.Settle();
    EXPECT_TRUE(ui.Shows("LocalizationPanel") && !ui.Shows("MessagePanel"));
    // One Escape closes one dialog: the first took the message, this one takes the panel behind
    // it.
    ui.Key(Qt::Key_Escape);
    ui.Settle();
    EXPECT_FALSE(ui.Shows("LocalizationPanel"));
}

TEST_F(Dialogs, PickingALanguageStoresItAndRebuildsTheScene) {
    WindowManager::I().OpenWindow("LocalizationPanel", {.modal = true});
    ui.ShotAtEverySize("languages");
    EXPECT_TRUE(ui.Get("en").property("selected").toBool());
    ui.Click("pr");
    ui.Click("save");
    ui.Settle();
    // One build came from the fixture and the second from saving the new language.
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(ui.Shows("LocalizationPanel"));
    EXPECT_EQ(Settings::GetString("lang"), "pr");
    EXPECT_EQ(Localization::I().CurrentCulture().name(), "pt_BR");
}

TEST_F(Dialogs, ATextShownBeforeItsTableIsReadCatchesUp) {
    // The table is not read until the next frame. Until then a key stands for its own text, and
    // the open note must change by itself.
    Localization::I().LoadLocalization("en");
    note->Show("lbl_oops");
    EXPECT_EQ(ui.TextOf("DialogPanel/message"), "lbl_oops");
    ui.Step();
    EXPECT_EQ(ui.TextOf("DialogPanel/message"), "Oops!");
    ui.Shot("note");
    ui.Click("ok");
    EXPECT_FALSE(ui.Shows("DialogPanel"));
}

TEST_F(Dialogs, FacesInAListFollowTheirNodesAndGoQuietly) {
    ObjectList rows;
    ui.ShowQml("Repeater { Face { required property var item; of: item; width: 400; height: 300 } }",
               {{"model", QVariant::fromValue(&rows)}});
    std::vector<DialogPanel*> notes;
    for (const char* text : {"one", "two", "three"}) {
        rows.Append(*notes.emplace_back(&Node::Create(text).AddComponent<DialogPanel>()));
        notes.back()->Show(text);
    }
    EXPECT_EQ(ui.FindAll("message").size(), 3);
    // A panel can go with its whole node or alone. Either way its row has left the list by the
    // next step, so of three one remains.
    notes[0]->GetNode().Destroy();
    notes[1]->Destroy();
    ui.Step();
    EXPECT_EQ(rows.Count(), 1);
    EXPECT_EQ(ui.TextOf("message"), "three");
    notes[2]->Close();
    EXPECT_FALSE(ui.Shows("message"));
}

} // namespace
} // namespace zavvo
