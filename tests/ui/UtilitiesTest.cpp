/*
 * Tries out the small helpers of the interface: number and text formatting, screen mode and
 * resizing, links, toggles, lists and the file picker. The first group needs just the engine and
 * steps it by hand. The second shows pieces of QML on a test screen and works them by pointer and
 * keys. Calls to the desktop are caught or answered within the test, so no browser is opened.
 */
#include "engine/render/Camera.h"
#include "platform/files/Files.h"
#include "platform/system/Desktop.h"
#include "platform/system/Device.h"
#include "support/TemporaryFolder.h"
#include "support/screen/ScreenTest.h"
#include "ui/utilities/CanvasResizer.h"
#include "ui/utilities/ScreenModeSwitcher.h"
#include "ui/utilities/ScreenshotHelper.h"
#include "ui/utilities/StringUtils.h"
#include "ui/utilities/TextParser.h"
#include "ui/utilities/WindowResizeListener.h"
#include "ui/widgets/ToggleState.h"

namespace zavvo {
namespace {

using testing::ElementsAre;
using Utilities = EngineTest;
using Helpers = ScreenTest;

TEST_F(Utilities, CountsAreShortenedFromTenThousandUp) {
    // Digits are cut off, not rounded: 999'999 gives 999K and 1'500'000 gives 1M. Negative counts
    // lie below the limit and stay whole.
    const std::pair<std::int64_t, const char*> cases[] = {{9'999, "9999"},       {10'000, "10K"},
                                                          {999'999, "999K"},     {1'500'000, "1M"},
                                                          {1'999'999'999, "1B"}, {-50'000, "-50000"}};
    for (const auto& [count, text] : cases)
        EXPECT_EQ(StringUtils::GetNumericString(count), text);
}

TEST_F(Utilities, ATextIsReadAsLines) {
    // An empty line is kept as an empty string, and a text that does not exist gives no lines at
    // all.
    EXPECT_THAT(TextParser{"Icons/table"}.Parse(), testing::IsSupersetOf({"Missing,help_outline", ""}));
    EXPECT_TRUE(TextParser{"Nothing"}.Parse().empty());
}

TEST_F(Utilities, PhonesStandUprightAndTabletsAndDesktopsLieDown) {
    auto& switcher = Node::Create("Canvas").AddComponent<ScreenModeSwitcher>();
    // The diagonal in inches fits the outcome: 2560 pixels at 264 per inch make about 9.7, a
    // tablet, and 2203 at 440 make about 5, a phone. With a density of 0 there is no such size,
    // and the screen counts as a tablet though it is taller than wide.
    for (const auto& [width, height, density, tablet] :
         {std::tuple(2048, 1536, 264.f, true), {1080, 1920, 440.f, false}, {300, 400, 0.f, true}}) {
        Screen::SetSize(width, height);
        Device::Current().dotsPerInch = density;
        switcher.UpdateScreenMode();
        EXPECT_EQ(switcher.IsTablet(), tablet);
        EXPECT_EQ(Screen::Orientation() == ScreenOrientation::Landscape, tablet);
    }
}

TEST_F(Utilities, ResizingIsNoticedEvenWhileTheGameIsPaused) {
    Node& node = Node::Create("Camera");
    node.SetTag(Camera::MainTag);
    node.AddComponent<Camera>();
    auto& scaler = node.AddComponent<CanvasScaler>();
    scaler.referenceResolution = {800, 600};
    node.AddComponent<CanvasResizer>(scaler);
    std::vector<float> heard;
    WindowResizeListener::I().onWindowResized.Subscribe([&](float ratio) { heard.push_back(ratio); });
    Screen::SetSize(1000, 500);
    Step(10);
    // At 1000 by 500 the screen is wider than the reference of 4 to 3, which then stays as it was.
    EXPECT_EQ(scaler.referenceResolution, Vec2(800, 600));

    // A scale of 0 stops the game's time but not its frames, and resizing must be noticed by
    // frames.
    Time::SetScale(0);
    Screen::SetSize(600, 1200);
    Step(3);
    // Width over height, heard once per new size although many frames passed: 1000 / 500 = 2, then
    // 600 / 1200 = 0.5.
    EXPECT_THAT(heard, ElementsAre(2, 0.5));
    EXPECT_EQ(scaler.referenceResolution, Vec2(800, 1200));

    const Image shot = Image::Decode(node.AddComponent<ScreenshotHelper>().TakeScreenshot()).value();
    // The shot has its own fixed size, not that of the 600 by 1200 screen.
    EXPECT_EQ(std::pair(shot.width, shot.height), std::pair(320, 240));
}

TEST_F(Helpers, LinksOpenInTheBrowser) {
    std::vector<std::string> opened;
    // Notes the address and reports success through the comma, in place of opening a browser.
    Desktop::Current().openUrl = [&](const std::string& url) { return opened.push_back(url), true; };
    ui.ShowQml(R"(Column {
        TextURLWrapper { objectName: "own"; text: "<a href='https://a.test/'>link</a>" }
        TextURLWrapper { objectName: "file"; text: "<a href='file:///bin/sh'>link</a>" }
        LinkedText { objectName: "listed"; text: "<a href='1'>one</a> <a href='12'>two</a>"
                     links: ["https://b.test/", "https://c.test/"] } })");
    ui.Click("own");
    ui.Click("file");
    ui.ClickAt(ui.PointOf("listed", {0.2, 0.5}));
    ui.ClickAt(ui.PointOf("listed", {0.8, 0.5}));
    // The link to a file is never passed on. In the listed text the reference is an index from
    // zero, so 1 opens the second link, and 12 lies past the end and opens nothing.
    EXPECT_THAT(opened, ElementsAre("https://a.test/", "https://c.test/"));
}

TEST_F(Helpers, DecoratorsFollowTheirToggle) {
    ToggleState toggle;
    ui.ShowQml(R"(Column {
        id: root
        required property var toggle
        property var labels: ToggleLabel { toggle: root.toggle; yesLabel: yes }
        YesNoSwitch { toggle: root.toggle; text: "Title"; titleOnColor: "red" }
        ToggleFont { toggle: root.toggle; text: "Font" }
        ToggleColor { objectName: "alone"; text: "Alone"; colorOn: "red"; colorOff: "blue" }
        Label { objectName: "plain"; text: "Plain" }
        LocalizationItem { id: yes; stringId: "lbl_oops" } })",
               {{"toggle", QVariant::fromValue(&toggle)}});
    // Each round checks the state and then flips it, so the toggle is seen off, on and off, and is
    // left on.
    for (const bool on : {false, true, false}) {
        EXPECT_EQ(ui.Shows("=Oops!"), on);
        EXPECT_EQ(ui.Get("=Font").property("font").value<QFont>().underline(), on);
        EXPECT_EQ(ui.Get("=Title").childItems().first()->property("color") == QColor(Qt::red), on);
        // Without a toggle of its own, a label keeps the colour that it has.
        EXPECT_EQ(ui.Get("alone").property("color"), ui.Get("plain").property("color"));
        ui.Click("switch");
    }
    // The switch was pressed three times.
    ui.Get("alone").setProperty("toggle", QVariant::fromValue(&toggle));
    // Given its toggle late, the label takes the colour of the present state at once, without
    // waiting for a change.
    EXPECT_EQ(ui.Get("alone").property("color"), QColor(Qt::red));
    ui.Click("switch");
    EXPECT_EQ(ui.Get("alone").property("color"), QColor(Qt::blue));
}

TEST_F(Helpers, AListOfCardsScrollsAndItsFieldsAreTypedOver) {
    // Reading contentY inside the binding makes QML work it out again whenever the list scrolls.
    QQuickItem& list = ui.ShowQml(R"(ScrollList {
        id: list
        readonly property bool firstInView: contentY < 1000 && LayoutRectExtensions.isVisible(first)
        width: 300; height: 300; model: 20
        delegate: Card { width: 280; height: 100 }
        InputField { id: first; parent: list.contentItem; objectName: "field"; z: 2; text: "12345" } })");
    ui.Click("field");
    ui.Type("7");
    // The click selects what the field holds, so the 7 replaces 12345 instead of joining it.
    EXPECT_EQ(ui.TextOf("field"), "7");
    EXPECT_TRUE(list.property("firstInView").toBool());
    ui.Wheel({100, 150}, -3);
    EXPECT_TRUE(ui.StepUntil([&] { return !list.property("firstInView").toBool(); }));
}

TEST_F(Helpers, PickersAnswerWithTheChoiceOrWithNothing) {
    const TemporaryFolder folder;
    Files::Write(folder / "Fox.PNG", "");
    create_directory(folder / "Empty");
    Files::Write(folder / "notes.txt", "");
    std::vector<std::string> answers;
    const auto pick = [&](Desktop::Picker::Kind kind) {
        // A pick that ends with nothing is noted as an empty string, which keeps it in the order
        // of answers.
        Desktop::Pick({kind, "Pick one", folder.Path(), {"png"}},
                      [&](auto path) { answers.push_back(path.value_or("")); });
    };
    pick(Desktop::Picker::Kind::File);
    ui.ShotAtEverySize("picker");
    EXPECT_FALSE(ui.Shows("=notes.txt"));
    // The file is listed although its ending is in capitals and the filter is not. A click on it
    // answers at once.
    ui.Click("=Fox.PNG");
    pick(Desktop::Picker::Kind::Folder);
    // When a folder is wanted, files are left out, so "Empty" is the one entry.
    EXPECT_EQ(ui.FindAll("entry").size(), 1);
    ui.Key(Qt::Key_Escape);
    pick(Desktop::Picker::Kind::Folder);
    ui.Click("up");
    // After going up, a typed path and Return lead back to the starting folder.
    ui.Fill("path", QString::fromStdString(folder.Path()));
    ui.Key(Qt::Key_Return);
    ui.Click("=Empty");
    ui.Shot("picker-empty");
    // A click on a folder just enters it, and this button answers with the folder being shown.
    ui.Click("choose");
    EXPECT_THAT(answers, ElementsAre(folder / "Fox.PNG", "", folder / "Empty"));
    EXPECT_FALSE(ui.Shows("FilePicker"));
}

} // namespace
} // namespace zavvo
