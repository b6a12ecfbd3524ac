/*
 * Drives the widgets in the real window with pointer and keys, and checks both ways between a
 * state object and its face: input must change the state and raise its events, and a change from
 * code must show. Most tests share a gallery bound to the state objects of the fixture. Those that
 * count frames or time a press show small scenes of their own, because the gallery redraws all the
 * time.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "platform/Application.h"
#include "platform/graphics/Texture.h"
#include "support/screen/ScreenTest.h"
#include "ui/pages/PageManager.h"
#include "ui/widgets/ButtonState.h"
#include "ui/widgets/DefaultControls.h"
#include "ui/widgets/DropdownState.h"
#include "ui/widgets/SliderState.h"
#include "ui/widgets/ToggleState.h"

#include <QFile>
#include <QQuickWindow>
#include <QThread>

namespace zavvo {
namespace {

using testing::ElementsAre;

// Shows the gallery on state objects that the test also holds, so a test can change a state and
// look at the face, or click the face and read the state.
class Controls : public ScreenTest {
protected:
    void SetUp() override {
        slider.SetMaxValue(100);
        slider.autoUpdateValueText = true;
        slider.stringFormat = "{0}%";
        // The fraction tells value and text apart: the label reads "50%" while the value stays
        // 50.9.
        slider.Set(50.9f);
        QFile source(":/Gallery.qml");
        ASSERT_TRUE(source.open(QFile::ReadOnly));
        ui.ShowQml(source.readAll(), {{"toggle", QVariant::fromValue(&toggle)},
                                      {"slider", QVariant::fromValue(&slider)},
                                      {"dropdown", QVariant::fromValue(&dropdown)},
                                      {"picture", QVariant::fromValue(picture)}});
    }

    // Must stand above the toggle and the dropdown, whose initializers use it.
    QObject owner;
    ToggleState& toggle = DefaultControls::CreateToggle(owner);
    DropdownState& dropdown = DefaultControls::CreateDropdown(owner);
    SliderState slider;
    TexturePtr picture = Texture::Create(Image(40, 30, {40, 200, 255, 255}));
    // What the subscribed events reported, in order, so that one comparison checks their number,
    // content and sequence.
    std::vector<std::string> heard;
};

TEST_F(Controls, GalleryHoldsAtEverySizeAndFollowsAChangingPicture) {
    ui.ShotAtEverySize("gallery");
    ui.MoveTo(ui.PointOf("options"));
    ASSERT_TRUE(ui.StepUntil([&] { return ui.FindAll("=Options").size() == 1; }));
    ui.Key(Qt::Key_Tab);
    // Changes the image inside the same texture, which the gallery was given once. The tile must
    // turn red without being shown anew.
    picture->SetImage(Image(40, 30, {255, 0, 0, 255}));
    ui.Step();
    EXPECT_EQ(ui.Grab().pixelColor(ui.PointOf("tile1", {0.5, 0.4})), Qt::red);
    ui.Shot("gallery-tip");
}

TEST_F(Controls, TheDefaultControlsShowTheirDefaultLookThroughTheirFaces) {
    // The gallery shows the dropdown that the factory made.
    EXPECT_EQ(dropdown.Options().size(), 3u);
    EXPECT_EQ(ui.TextOf("dropdown"), "Option A");
    ButtonState& button = DefaultControls::CreateButton(owner);
    // A new toggle starts switched on, which is why the first click in the test of the switch
    // reports "off".
    ToggleState& on = DefaultControls::CreateToggle(owner);
    ui.ShowQml(R"(Column {
        id: made
        required property var button
        required property var toggle
        Button { objectName: "made button"; widget: made.button }
        Switch { objectName: "made switch"; widget: made.toggle } })",
               {{"button", QVariant::fromValue(&button)}, {"toggle", QVariant::fromValue(&on)}});
    EXPECT_EQ(ui.TextOf("made button"), "Button");
    EXPECT_EQ(ui.TextOf("made switch"), "Toggle");
    EXPECT_TRUE(ui.Get("made switch").property("selected").toBool());
    EXPECT_EQ(DefaultControls::CreateWindow().GetNode().Name(), "PageWindow");
}

TEST_F(Controls, ASwitchTellsAClickFromCodeAndIgnoresOtherButtons) {
    toggle.onValueChanged.Subscribe([&](bool on) { heard.emplace_back(on ? "on" : "off"); });
    toggle.onToggleClick.Subscribe([&] { heard.emplace_back("click"); });
    ui.Click("switch");
    ui.ClickAt(ui.PointOf("switch"), Qt::RightButton);
    toggle.Set(true);
    toggle.Set(true);
    EXPECT_TRUE(ui.Get("switch").property("selected").toBool());
    toggle.SetInteractable(false);
    ui.Click("switch");
    // The left click gives "off" and then "click". The right click gives nothing, the first
    // `Set(true)` gives "on" without a click, the second changes nothing, and the click on the
    // disabled switch is ignored.
    EXPECT_THAT(heard, ElementsAre("off", "click", "on"));
}

TEST_F(Controls, ASliderFollowsThePointerAndTheKeysAndEndsOnlyADrag) {
    int ends = 0;
    slider.OnDragEnded.Subscribe([&] { ++ends; });
    EXPECT_TRUE(ui.Shows("slider/=50%"));
    // So close to the present position that the value must stay exactly 50.9 and not jump to the
    // pointer.
    ui.ClickAt(ui.PointOf("slider/track", {0.52, 0.5}));
    EXPECT_EQ(slider.GetValue(), 50.9f);
    ui.ClickAt(ui.PointOf("slider/track", {0.25, 0.5}));
    EXPECT_NEAR(slider.GetValue(), 23, 1);
    // Two plain clicks, one of which moved the value, are not the end of a drag.
    EXPECT_EQ(ends, 0);

    ui.Drag(ui.PointOf("slider/track", {0.25, 0.5}), {900, 500});
    // The drag leaves the track, and the value stops at the maximum.
    EXPECT_EQ(slider.GetValue(), 100);
    EXPECT_EQ(ends, 1);

    ui.Get("slider").forceActiveFocus();
    ui.Key(Qt::Key_Left);
    // One key press moves a tenth of the range, here from 100 to 90.
    EXPECT_EQ(slider.GetValue(), 90);
    // With the direction turned round, the same key raises the value from 90 back to 100.
    slider.SetDirection(SliderState::Direction::RightToLeft);
    ui.Key(Qt::Key_Left);
    EXPECT_EQ(slider.GetValue(), 100);
}

TEST_F(Controls, ADropdownOpensChoosesAndClosesByPointerOrKeys) {
    dropdown.onValueChanged.Subscribe([&](int index) { heard.push_back(std::to_string(index)); });
    EXPECT_EQ(ui.TextOf("dropdown"), "Option A");
    ui.Click("dropdown");
    ui.Shot("dropdown");
    ui.Click("Item 2: Option C");
    EXPECT_EQ(ui.TextOf("dropdown"), "Option C");
    ui.Click("dropdown");
    EXPECT_FALSE(dropdown.IsShown());

    ui.Settle();
    ui.Click("dropdown");
    // The choice stands at index 2, so one step up and Return choose index 1, the second entry of
    // `heard`.
    ui.Key(Qt::Key_Up);
    ui.Key(Qt::Key_Return);
    ui.Settle();
    ui.Click("dropdown");
    // Closes the open list and does no more: the switch under the pointer stays on, and no choice
    // is reported.
    ui.Click("switch");
    EXPECT_FALSE(dropdown.IsShown());
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_THAT(heard, ElementsAre("2", "1"));
}

TEST_F(Controls, KeysAreTheGamesUnlessAFieldHasThem) {
    // Presses and releases the key, so that one check leaves nothing held for the next.
    const auto reachesGame = [&] {
        ui.KeyDown(Qt::Key_Up);
        const bool held = Input::IsHeld(KeyCode::UpArrow);
        ui.KeyUp(Qt::Key_Up);
        return held;
    };
    ui.Fill("field", "Лис");
    EXPECT_EQ(ui.TextOf("field"), "Лис");
    EXPECT_FALSE(reachesGame());
    ui.Fill("area", "Jump over it");
    // The area keeps the first 8 of the 12 characters typed.
    EXPECT_EQ(ui.TextOf("area"), "Jump ove");
    EXPECT_FALSE(reachesGame());
    // Clicking a button takes the keyboard from the area, and keys go to the game again.
    ui.Click("button2");
    EXPECT_TRUE(reachesGame());
}

TEST_F(Controls, AFieldThatHidesWithTheKeyboardStopsBlinkingUntilItShowsAgain) {
    for (const QString name : {"field", "area"}) {
        ui.Click(name);
        QQuickItem& holder = *ui.Get(name).parentItem();
        // Taken while the field is shown, since the item with the focus may be another one, or
        // none, once the holder is hidden.
        QQuickItem* typing = holder.window()->activeFocusItem();
        ASSERT_TRUE(typing && typing->property("cursorVisible").toBool()) << name.toStdString();
        holder.setVisible(false);
        EXPECT_FALSE(typing->property("cursorVisible").toBool()) << name.toStdString();
        holder.setVisible(true);
        EXPECT_TRUE(typing->property("cursorVisible").toBool()) << name.toStdString();
    }
}

// Without the gallery, whose spinner draws every frame.
using Fields = ScreenTest;

// Each change of the cursor draws the whole window again, which an idle screen must not do for ever.
TEST_F(Fields, TheCursorBlinksAtTheDesktopsPaceThenRestsLitUntilTheTextChanges) {
    using namespace std::chrono_literals;
    ui.ShowQml(R"(Column {
        TextField { objectName: "field" }
        TextArea { objectName: "area" } })");
    int frames = 0;
    int framesSinceTheCursorChanged = 0;
    QObject::connect(ui.Get("field").window(), &QQuickWindow::frameSwapped, [&] {
        ++frames;
        ++framesSinceTheCursorChanged;
    });
    const auto framesDrawnIn = [&](std::chrono::milliseconds time) {
        frames = 0;
        // The condition is never true, so this pumps for the whole time and the count covers
        // exactly that span.
        Application::PumpUntil([] { return false; }, time);
        return frames;
    };
    for (const QString name : {"field", "area"}) {
        ui.Click(name);
        EXPECT_GE(framesDrawnIn(1500ms), 2) << name.toStdString();
        // Ten seconds of blinks after the click, which a loaded machine's late timer stretches, and then the frame that
        // shows the cursor as it rests, which such a machine may draw late too.
        QQuickItem& cursor = ui.Get(name + "/cursor");
        int cursorChanges = 0;
        const QMetaObject::Connection watching = QObject::connect(&cursor, &QQuickItem::opacityChanged, [&] {
            ++cursorChanges;
            framesSinceTheCursorChanged = 0;
        });
        // Waiting for a frame after the last change keeps the drawing of the resting cursor out of
        // the count that follows.
        EXPECT_TRUE(Application::PumpUntil(
            [&] { return cursor.property("resting").toBool() && framesSinceTheCursorChanged > 0; }, 60s));
        // Resting, it changes no more. A loaded machine may draw a frame for reasons of its own, but a blink would
        // draw three in this time.
        cursorChanges = 0;
        EXPECT_LE(framesDrawnIn(1500ms), 1) << name.toStdString();
        EXPECT_EQ(cursorChanges, 0) << name.toStdString();
        // The counter that the connection writes to ends with this round of the loop.
        QObject::disconnect(watching);
        EXPECT_EQ(ui.Get(name + "/cursor").opacity(), 1) << name.toStdString();
        // A change of the text must set the resting cursor blinking again, seen as at least two
        // frames in 1.5 seconds.
        ui.Type("x");
        EXPECT_GE(framesDrawnIn(1500ms), 2) << name.toStdString();
    }
}

// A press of the driver lasts a frame, and a frame of a busy computer may outlast the desktop's press and hold (800 ms
// where no desktop says otherwise): that press is still a click.
TEST_F(Fields, APressThatOutlastsThePressAndHoldOfTheDesktopIsStillAClick) {
    ui.ShowQml(R"(Column {
        TextField { objectName: "field" }
        Button { objectName: "button"; text: "Go"; onClicked: text = "Gone" } })");
    const auto slowClick = [&](const QString& name) {
        const QPoint point = ui.PointOf(name);
        ui.Press(point);
        // Sleeping blocks the thread, so no event is handled until the next step, as in one very
        // long frame. 1200 ms is well beyond the usual 800.
        QThread::msleep(1200);
        ui.Step();
        ui.Release(point);
    };
    slowClick("field");
    EXPECT_TRUE(ui.Get("field").hasActiveFocus());
    ui.Type("Fox");
    EXPECT_EQ(ui.TextOf("field"), "Fox");
    slowClick("button");
    EXPECT_EQ(ui.TextOf("button"), "Gone");
}

TEST_F(Controls, ThePointerReachesTheGameOnlyBesideTheCards) {
    Node::Create("Camera").AddComponent<Camera>();
    ui.Step();
    // At the same height, x = 4 lies beside the cards and x = 18 on one, so only the first press
    // may reach the game.
    for (const auto& [point, reaches] : {std::pair(QPoint(4, 400), true), {QPoint(18, 400), false}}) {
        ui.Press(point);
        EXPECT_EQ(Input::IsHeld(KeyCode::Mouse0), reaches);
        ui.Release(point);
    }
    ui.Wheel(ui.PointOf("grid"), -2);
    // The grid takes the wheel for itself: the game's axis stays at 0 while the grid scrolls.
    EXPECT_EQ(Input::Axis("Mouse ScrollWheel"), 0);
    EXPECT_TRUE(ui.StepUntil([&] { return ui.Get("grid").property("contentY").toReal() > 20; }));
}

} // namespace
} // namespace zavvo
