/*
 * Drives images, buttons, sliders and text fields with simulated pointer and keyboard input and
 * checks their values, events and drawn vertices. The pointer helpers come from the base fixture,
 * and positions are given in the same units as the widgets' sizes. Type posts its strokes together
 * and then steps once, so a test can check that several strokes in one frame keep their order. The
 * drawing helpers record the current picture afresh at each call.
 */
#include "PointerScene.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/Characters.h"
#include "engine/widgets/ButtonWidget.h"
#include "engine/widgets/RoundedSprite.h"
#include "engine/widgets/SliderWidget.h"
#include "engine/widgets/TextFieldWidget.h"

using testing::ElementsAre;
using testing::FloatNear;

namespace zavvo {
namespace {

class Widgets : public PointerScene {
protected:
    std::vector<Vertex> Drawn() {
        Picture picture;
        RenderSystem::Current().Record(picture, Screen::Width(), Screen::Height());
        return picture.vertices;
    }

    // Needs something to be drawn: without vertices the corners would stay at their extreme
    // starting values, so a test for nothing looks at Drawn instead.
    Rect DrawnArea() {
        Vec2 min(1e9f), max(-1e9f);
        for (const Vertex& vertex : Drawn()) {
            min = glm::min(min, vertex.position);
            max = glm::max(max, vertex.position);
        }
        return Rect::FromCorners(min, max);
    }

    void Type(std::initializer_list<std::variant<std::string, KeyCode>> strokes) {
        for (const auto& stroke : strokes) {
            if (const KeyCode* key = std::get_if<KeyCode>(&stroke))
                Input::PostKey(*key, true);
            else
                Input::PostText(std::get<std::string>(stroke));
        }
        Step();
    }

    Node& node = Node::Create("widget");
};

} // namespace

TEST_F(Widgets, AnImageHangsFromItsPivotWithItsChildrenAndFillsFromTheLeft) {
    auto& image = node.AddComponent<ImageWidget>(RoundedSprite(5), Vec2(200, 40));
    Node& child = Node::Create("child", &node);
    // The pivot moves to the bottom right corner, so the image covers -200 to 0 across and 0 to 40
    // up. Its centre, and the child with it, shifts by (-100, 20).
    image.SetPivot({1, 0});
    EXPECT_EQ(DrawnArea(), (Rect{-200, 0, 200, 40}));
    EXPECT_EQ(child.LocalPosition(), Vec3(-100, 20, 0));

    image.SetFill(0.25f);
    EXPECT_EQ(DrawnArea(), (Rect{-200, 0, 50, 40}));
    image.SetFill(NAN);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(Widgets, ATurnedButtonDarkensWhileHeldAndClicksOnlyWhenReleasedOverIt) {
    auto& button = node.AddComponent<ButtonWidget>(nullptr, Vec2(100, 10));
    // Turned and doubled, the 100 by 10 button covers 10 units to each side and 100 up and down.
    // So (40, 0) misses, (0, 90) hits and (0, 110) is just outside.
    node.SetLocalAngle(90);
    node.SetLocalScale({2, 2, 0});
    int clicks = 0;
    button.clicked.Subscribe([&] { ++clicks; });

    Click({40, 0});
    Press({0, 90});
    EXPECT_LT(Drawn().at(0).color.r, 220);
    Release({0, 110});
    EXPECT_EQ(Drawn().at(0).color.r, 255);
    EXPECT_EQ(clicks, 0);
    Click({0, 90});
    EXPECT_EQ(clicks, 1);

    Press({0, 0});
    // Deactivation forgets the press, so the release that follows is no click and the button
    // doesn't come back pressed.
    node.SetActive(false);
    Release({0, 0});
    node.SetActive(true);
    EXPECT_FALSE(button.IsPressed());
    button.SetInteractable(false);
    Click({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ASliderReportsOnlyRealChangesAndStaysInItsRange) {
    auto& slider = node.AddComponent<SliderWidget>();
    std::vector<float> values;
    slider.valueChanged.Subscribe([&](float value) { values.push_back(value); });
    slider.SetMaxValue(10);
    // Raising the minimum lifts the value to 5, the first report. 50 is held to 10, while 60 gives
    // 10 again and NaN changes nothing, so neither is reported. The last call shrinks the range to
    // the single value 5, and the knob must still get a finite place.
    slider.SetMinValue(5);
    slider.SetValue(50);
    slider.SetValue(60);
    slider.SetValue(NAN);
    slider.SetMaxValue(5);
    EXPECT_THAT(values, ElementsAre(5, 10, 5));
    EXPECT_EQ(slider.Knob().GetNode().LocalPosition().x, -70);
}

TEST_F(Widgets, ASlidersKnobFollowsFromWhereItIsHeldAndJumpsToAPressOnTheBar) {
    auto& slider = node.AddComponent<SliderWidget>(Vec2(120, 20));
    slider.SetMaxValue(100);
    node.SetLocalScale({-2, 2, 1});

    // The scale of -2 mirrors the bar, so its low end is on the right. World 110 is local -55, on
    // the knob but 5 off its centre at -50, and holding it there must not change the value.
    Press({110, 0});
    EXPECT_EQ(slider.GetValue(), 0);
    // Six world units are three local ones, and the knob's way of 100 units spans values 0 to 100,
    // so the value is 3. The height of the pointer doesn't matter.
    MoveTo({104, 80});
    EXPECT_THAT(slider.GetValue(), FloatNear(3, 0.01f));
    Release({-400, 0});
    EXPECT_EQ(slider.GetValue(), 100);

    Press({0, 0});
    EXPECT_THAT(slider.GetValue(), FloatNear(50, 0.01f));
    // Ends the drag under way as well, so the release elsewhere no longer moves the knob.
    slider.SetInteractable(false);
    Release({60, 0});
    Click({60, 0});
    EXPECT_THAT(slider.GetValue(), FloatNear(50, 0.01f));
}

TEST_F(Widgets, ATextFieldEditsWholeCharactersAtTheCaret) {
    using enum KeyCode;
    auto& field = node.AddComponent<TextFieldWidget>(Vec2(400, 40));
    field.SetText("кот");
    Click({150, 0});
    // The line break is dropped, giving "кот👍🏽!". Backspace before the "!" takes the whole emoji,
    // the next arrow puts the caret before "т", "ш" goes in there, Delete removes "т" and "ка"
    // completes the word.
    Type({"👍🏽\n!", LeftArrow, Backspace, LeftArrow, "ш", Delete, "ка"});
    EXPECT_EQ(field.GetText(), "кошка!");

    Click({-195, 0});
    // At the start of the text Backspace and the left arrow do nothing.
    Type({Backspace, LeftArrow, "¡"});
    EXPECT_EQ(field.GetText(), "¡кошка!");

    // Rewrites the text from inside its own change event. Cutting off the "|" shortens the text
    // under the caret, which must land at the new end for "b" to follow "a".
    field.textChanged.Subscribe([&](const std::string& text) { field.SetText(text.substr(0, text.find('|'))); });
    Type({DownArrow, "a|", "b"});
    EXPECT_EQ(field.GetText(), "¡кошка!ab");

    Type({std::string(5000, 'x')});
    EXPECT_EQ(CountCodePoints(field.GetText()), 1000u);
    EXPECT_EQ(DrawnArea(), (Rect{-200, -20, 400, 40}));
}

TEST_F(Widgets, OnlyTheFieldThatWasPressedLastHasTheKeyboard) {
    auto& first = node.AddComponent<TextFieldWidget>();
    auto& second = Node::Create("second").AddComponent<TextFieldWidget>();
    second.GetNode().SetPosition(Vec2(0, 100));
    std::string submitted;
    second.submitted.Subscribe([&](const std::string& text) { submitted += text; });

    Type({"nobody"});
    Click({0, 0});
    Type({"a"});
    Click({0, 100});
    // Return submits and gives up the keyboard, so "late" goes nowhere, although it arrives in the
    // same frame.
    Type({"b", KeyCode::Return, "late"});
    Click({0, 0});
    Click({300, 0});
    Type({"elsewhere"});
    Click({0, 0});
    first.SetInteractable(false);
    Click({0, 0});
    Type({"stopped"});

    EXPECT_EQ(first.GetText(), "a");
    EXPECT_EQ(second.GetText(), "b");
    EXPECT_EQ(submitted, "b");
    EXPECT_EQ(TextFieldWidget::Focused(), nullptr);
}

} // namespace zavvo
