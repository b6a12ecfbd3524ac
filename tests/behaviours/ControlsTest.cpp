/*
 * Works a button, a slider and a text field with simulated pointer and text input, and checks what
 * they show and report. The tests drop controls into the scene, aim at pixels worked out from
 * world positions or widgets, and step frames so that the input takes effect. Several do the same
 * thing while editing and during play, since input may change a control's value only in play. Stop
 * has to bring back the state from before play, even in the middle of a press.
 */
#include "behaviours/motion/controls/ControlBehaviors.h"
#include "behaviours/motion/controls/ZButtonBehavior.h"
#include "behaviours/motion/controls/ZSliderBehavior.h"
#include "behaviours/motion/controls/ZTextInputBehavior.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "services/audio/AudioManager.h"
#include "support/GameTest.h"

namespace zavvo {
namespace {

class Controls : public EditorGameTest {
protected:
    Controls() { RegisterControlBehaviors(); }

    /// As the library drops it.
    template <class Control> static Control& Drop(const std::string& name, Vec2 position = {0, 0}) {
        // The position is given in metres and converted to world units here. The class name comes
        // from the template argument, so the object carries the behaviour that is looked up by
        // type below.
        ZSceneObject& object = Scene().AddObjectToWorldFromDef({.name = name, .className = TypeName(typeid(Control))},
                                                               position * World::UnitsPerMetre);
        return BehaviorOf<Control>(object);
    }
};

TEST_F(Controls, AButtonFiresOncePerPressAndShrinksWhileHeld) {
    const Node& button = Drop<ZButtonBehavior>("Go", {1, 0}).GetNode();
    ZGlobalNumberBehavior& presses = AddNumber("Presses");
    When(Find("Go"), "TouchDown").Do(presses, "Increase");
    const Vec2 corner = PixelOf(Vec2(1.4f, 0.1f));
    PointerDown(corner);
    Step(5);
    EXPECT_EQ(button.LocalScale().x, 1) << "while editing";
    PointerUp(corner);

    Play(1);
    // The number is the running total expected after each press: 1, then 2. Ten frames of holding,
    // with the button shrinking under a still pointer, must not count as further presses.
    for (const float press : {1.f, 2.f}) {
        PointerDown(corner);
        Step(10);
        EXPECT_FLOAT_EQ(button.LocalScale().x, 0.9f);
        PointerUp(corner);
        Step(4);
        EXPECT_EQ(button.LocalScale().x, 1);
        EXPECT_EQ(presses.currValue(), press);
    }

    // The pointer is not released before Stop, so Stop itself has to restore the scale.
    PointerDown(corner);
    Stop();
    Step(5);
    EXPECT_EQ(button.LocalScale().x, 1) << "stopped in the middle of a press";
}

TEST_F(Controls, AButtonsSelectionBoxFollowsItsSizeAlsoAfterLoading) {
    Set(Drop<ZButtonBehavior>("Go"), "Size", Vec3(400, 100, 0));
    Set(Find("Go"), "Scale", Vec3(3, 3, 1));
    // The first round checks the button as built and the second as loaded, because Reload runs in
    // the loop's increment. The button is found by name each time and no reference is kept across
    // the loading.
    for (int round = 0; round < 2; ++round, Reload()) {
        Step();
        EXPECT_THAT(Find("Go").InspectorCollider().Size(), IsNear(2, 0.5, 1e-5));
        EXPECT_THAT(Find("Go").BaseBehavior().Get("Collider Size").ToVec3(), IsNear(2, 0.5, 1e-5));
    }
}

TEST_F(Controls, DepthIndexBecomesASortingOrder) {
    struct Case {
        Value depth;
        int ofButton;
        int ofOthers;
    };
    auto& button = Drop<ZButtonBehavior>("Button");
    auto& slider = Drop<ZSliderBehavior>("Slider");
    auto& input = Drop<ZTextInputBehavior>("Input");
    // The order of the rows matters. The button limits -5 to 0 and 150 to 100, rounds 41.5 to 42,
    // reads "30|" as 30, and still shows 30 after "deep", which is no number. The slider and the
    // field stay at 100 from the second row until the whole number 7 arrives.
    const Case cases[] = {{-5, 0, 0},       {150.f, 100, 100}, {41.5f, 42, 100},
                          {"30|", 30, 100}, {"deep", 30, 100}, {7, 7, 7}};
    for (const auto& [depth, ofButton, ofOthers] : cases) {
        for (ZSceneObject* object : Scene().SceneObjects())
            Set(BehaviorOf<ControlBehavior>(*object), "Depth Index", depth);
        EXPECT_EQ(button.Image().SortingOrder(), ofButton) << depth;
        // One above the image, so that the text is drawn over it.
        EXPECT_EQ(button.Label().SortingOrder(), ofButton + 1) << depth;
        EXPECT_EQ(slider.Widget().Knob().SortingOrder(), ofOthers) << depth;
        EXPECT_EQ(input.Field().SortingOrder(), ofOthers) << depth;
    }
    Set(Find("Button"), "Layer", "Background");
    // The last row left a depth of 7, and 7 - 1000 = -993: the layer shifts the order and the
    // depth still counts within it.
    EXPECT_EQ(button.Image().SortingOrder(), -993);
}

TEST_F(Controls, ASliderIsDraggedOnlyDuringPlay) {
    auto& slider = Drop<ZSliderBehavior>("Speed");
    // The knob's pixel is worked out at each call, so the drag starts wherever the knob is then.
    const auto dragPastTheEnd = [&] {
        PointerDown(PixelOf(slider.Widget().Knob()));
        PointerMove(PixelOf(Vec2(2, 0)));
        PointerUp(PixelOf(Vec2(2, 0)));
    };
    dragPastTheEnd();
    EXPECT_EQ(slider.CurrentValue(), 0);
    Play(1);
    dragPastTheEnd();
    // The drag ends beyond the track, so the value stops at the top of the range.
    EXPECT_EQ(slider.CurrentValue(), 10);
    EXPECT_TRUE(Ask(slider, "SliderTouched"));
    // Asking uses the touch up, so a second question about the same drag is answered with no.
    EXPECT_FALSE(Ask(slider, "SliderTouched"));
    EXPECT_FALSE(slider.Image().Enabled());
}

TEST_F(Controls, EachPressDuringPlayIsHeardOnce) {
    auto& button = Drop<ZButtonBehavior>("Go", {0, 1});
    auto& slider = Drop<ZSliderBehavior>("Speed");
    Set(button, "Touch Sound", AudioManager::I().SoundNames().front());
    Set(slider, "Touch Sound", AudioManager::I().SoundNames().front());
    AudioSource& speaker = *AudioManager::I().GetNode().GetComponent<AudioSource>();
    for (const bool playing : {false, true, true}) {
        if (playing)
            Play(1);
        // as_const gives both pointers the same type, without which the braced list would not
        // compile.
        for (const ImageWidget* control : {&button.Image(), &std::as_const(slider.Widget().Knob())}) {
            const Vec2 pixel = PixelOf(*control);
            PointerDown(pixel);
            EXPECT_EQ(speaker.IsPlaying(), playing);
            // Silenced here, so that a sound found after the release must come from the move or
            // the release and not from the press.
            speaker.Stop();
            PointerMove(pixel + Vec2(40, 0));
            PointerUp(pixel + Vec2(40, 0));
            EXPECT_FALSE(speaker.IsPlaying());
        }
    }
}

TEST_F(Controls, ASlidersValueKeepsToItsRangeAndStopPutsItBack) {
    auto& slider = Drop<ZSliderBehavior>("Speed");
    // Raising the minimum above the current value takes the value along, from 0 to 2.
    Set(slider, "Min Value", 2);
    EXPECT_EQ(slider.CurrentValue(), 2);
    Play(1);
    Do(slider, "SetMaxValue", 100.f);
    // The maximum was raised to 100 just before, so 500 is cut to 100. Stop then undoes both
    // calls, in the behaviour and in the widget.
    Do(slider, "SetCurrentValue", 500.f);
    EXPECT_EQ(slider.CurrentValue(), 100);
    Stop();
    EXPECT_EQ(slider.CurrentValue(), 2);
    EXPECT_EQ(slider.Widget().GetValue(), 2);
}

TEST_F(Controls, SlidersPassTheirValuesToActionsAfterRenamingCopyingAndLoading) {
    auto& original = Drop<ZSliderBehavior>("Slider");
    Find("Slider").SetName("Speed");
    auto& copy = BehaviorOf<ZSliderBehavior>(*Scene().Duplication().DuplicateObject(Find("Speed"), {}));
    Set(original, "CurrentValue", 3.5f);
    AtStart().Do(copy, "SetCurrentValue", 2.f);
    // A slider given as an argument stands for its value: 3.5 from the original becomes x, and the
    // 2 set on the copy at the start becomes y. "Cat" is added before Find looks for it, since a
    // chained call evaluates its left side first.
    Always().Do(Add("Cat"), "SetXPosition", original).Do(Find("Cat"), "SetYPosition", copy);

    Reload();
    Play(2);
    EXPECT_THAT(PositionOf(Find("Cat")), IsNear(3.5, 2, 1e-5));
    Stop();
    Scene().RemoveObject(&Find("Speed"), {.soft = false, .sort = true});
    // The copy alone is left: the list must drop a removed slider and must not have grown through
    // loading.
    EXPECT_EQ(Scene().SliderObjects.size(), 1u);
}

TEST_F(Controls, ATextFieldTakesTypedTextOnlyDuringPlay) {
    auto& input = Drop<ZTextInputBehavior>("Name");
    Set(input, "Value", "a");
    // The click comes first because it gives the field the focus that the text needs.
    const auto type = [](const std::string& text) {
        Click(PixelOf(Vec2(0.4f, 0)));
        Input::PostText(text);
        Step();
    };
    type("no");
    Play(1);
    // The bars are dropped, so "a" becomes "abc". The "no" typed while editing has left no trace.
    type("bc||");
    EXPECT_TRUE(Ask(input, "TextSameAs", "abc") && Ask(input, "TextDifferentThan", "ABC"));
    Do(input, "AppendText", "!|");
    EXPECT_EQ(input.Field().GetText(), "abc!");
    EXPECT_EQ(input.Get("Value"), Value("abc!"));

    Stop();
    EXPECT_EQ(input.Field().GetText(), "a");
    EXPECT_FALSE(input.Field().HasFocus());
}

} // namespace
} // namespace zavvo
