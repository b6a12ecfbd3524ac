/*
 * Drives the options panel and the help pages by clicks and keys, as a user would, and reads back
 * what the windows show. The fixture's helpers build on each other: Choose opens the panel anew
 * and then clicks an entry, and Answer lets the window settle after each click. Outcomes are
 * checked on three sides: the texts on screen, the URLs handed to the browser in openedUrls, and
 * the state left in UserData or on disk.
 */
#include "engine/scene/Scenes.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "services/api/ApiConsts.h"
#include "services/api/UserData.h"
#include "support/app/AppTest.h"
#include "ui/localization/Localization.h"
#include "ui/options/Help.h"
#include "ui/options/OptionsPanel.h"

namespace zavvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Options : public AppTest {
protected:
    void Open() {
        WaitForNetwork();
        ui->Settle();
        OptionsPanel::OpenPanel();
        ui->Settle();
    }
    // Opens the panel afresh each time, so that it can be called in a loop even though an entry
    // closes the panel. "learn" clicks "OptionsPanel/learn".
    void Choose(const QString& entry) {
        Open();
        Answer("OptionsPanel/" + entry);
    }
    void OpenNewProject() {
        OpenEditor();
        ui->Settle();
        Answer("OrientationPanel/close");
    }
    void Answer(const QString& button) {
        ui->Click(button);
        ui->Settle();
    }
    // Uses EXPECT, since gtest's ASSERT macros need a function that returns void. If the page does
    // not come, the test goes on and reads the text anyway.
    std::string Page() {
        EXPECT_TRUE(ui->WaitFor("Help/page"));
        return ui->TextOf("Help/page");
    }
};

TEST_F(Options, SignedOutItOffersAnAccountAndThePagesGoToTheBrowser) {
    Launch();
    Open();
    ui->ShotAtEverySize("options");
    EXPECT_TRUE(ui->Shows("OptionsPanel/signIn") && ui->Shows("OptionsPanel/signUp") && ui->Shows("userDefaultIcon"));
    EXPECT_FALSE(ui->Shows("OptionsPanel/signOut") || ui->Shows("deleteAccount"));
    ui->Key(Qt::Key_Escape);

    for (const char* entry : {"learn", "privacy", "settings", "about"})
        Choose(entry);
    // Four entries were chosen but three URLs are expected, in that order: "about" answers with a
    // message inside the program.
    EXPECT_THAT(openedUrls, ElementsAre(ApiConsts::LearnUrl(), ApiConsts::PrivacyUrl(), ApiConsts::SettingsUrl()));
    EXPECT_EQ(ui->TextOf("MessagePanel/message"), "Version 2.5.34 (211)");
    EXPECT_FALSE(ui->Shows("OptionsPanel"));
    ui->Shot("about");
}

TEST_F(Options, SigningOutInTheEditorAsksAndLeadsToTheFeedForGood) {
    Launch({.user = "ada"});
    OpenNewProject();
    ui->ShotAtEverySize("editor-options");
    Answer("EditorController/options");
    EXPECT_EQ(ui->TextOf("OptionsPanel/username"), "ada");
    ui->Shot("options-signed-in");
    Answer("OptionsPanel/signOut");
    // The click on signOut has only raised the question, so the user must still be logged in until
    // "yes".
    EXPECT_TRUE(UserData::I().IsUserLoggedIn());
    Answer("YesNoPanel/yes");
    WaitForScene("CommunityScene");
    // Started again without a user, so a login that had survived on disk would show here.
    Launch();
    EXPECT_FALSE(UserData::I().IsUserLoggedIn());
}

TEST_F(Options, DeletingTheAccountSignsOutOnlyOnceTheServerHasDoneIt) {
    Server();
    Launch({.user = "ada"});
    // The refusal comes first, because the account must still be there for the second round to
    // delete.
    for (const bool refused : {true, false}) {
        Choose("deleteAccount");
        EXPECT_EQ(ui->TextOf("YesNoPanel/yes"), Localization::GetString("btn_delete"));
        refused ? Server().network.Answer("DELETE", 500) : Server().network.Mend();
        Answer("YesNoPanel/yes");
        ASSERT_TRUE(ui->WaitFor("MessagePanel"));
        WaitForNetwork();
        ui->Settle();
        EXPECT_EQ(ui->TextOf("MessagePanel/message"),
                  Localization::GetString(refused ? "dsc_unexpected_error" : "dsc_acc_delete_success"));
        EXPECT_EQ(UserData::I().CurrentUser.handle, refused ? "ada" : "");
        EXPECT_EQ(UserData::I().IsUserLoggedIn(), refused);
        Answer("MessagePanel/ok");
    }
}

TEST_F(Options, ClearingTheCacheSparesCoversThatExistNowhereElse) {
    Launch();
    for (const char* file : {"image_full/fox.png", "temp_preview/Mine.png"})
        Files::Write(Paths::Data() / file, "picture");
    Choose("clearCache");
    EXPECT_TRUE(ui->Shows("MessagePanel"));
    EXPECT_FALSE(Files::Exists(Paths::Data() / "image_full/fox.png"));
    EXPECT_TRUE(Files::Exists(Paths::Data() / "temp_preview/Mine.png"));
}

TEST_F(Options, HelpInTheEditorFollowsLinksAndOpensAgainWhereItWasClosed) {
    Server();
    Launch();
    OpenNewProject();
    Choose("learn");
    EXPECT_THAT(Page(), HasSubstr("Make your first game"));
    ui->ShotAtEverySize("help");
    for (const char* link : {"file:///etc/passwd", "/arduino"})
        QMetaObject::invokeMethod(&ui->Get("Help/page"), "linkActivated", Q_ARG(QString, link));
    // Of the two links only "/arduino" may change the page. One step back then reaches the first
    // page, so the file link has left no step in the history either.
    EXPECT_THAT(Page(), HasSubstr("Using an Arduino"));
    ui->Click("Help/back");
    EXPECT_THAT(Page(), HasSubstr("Make your first game"));

    Server().network.Answer("/hc/", 500);
    ui->Click("Help/faq");
    ASSERT_TRUE(ui->WaitFor("Help/failure"));
    ui->Key(Qt::Key_Escape);
    // Help was closed on a page that failed to load. Opened again with the server back, it must
    // load that same page, not the first one.
    Server().network.Mend();
    ui->Click("EditorController/help");
    EXPECT_THAT(Page(), HasSubstr("Questions and answers"));
    ui->Click("Help/close");

    ui->Resize(600, 960);
    Help::I().LoadArduino();
    // In the narrow window the page goes to the browser instead. As the list holds exactly one
    // URL, nothing earlier in this test may have opened one.
    EXPECT_THAT(openedUrls, ElementsAre(testing::EndsWith("/arduino")));
    EXPECT_FALSE(ui->Shows("helpContainer"));
}

} // namespace
} // namespace zavvo
