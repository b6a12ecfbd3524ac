/*
 * Posts key, pointer, wheel and controller events and reads what Input reports frame by frame.
 * Posted events take effect with the next Step, and a press and its release show in separate
 * frames even when both arrive before the same one. The tests therefore post first, then step,
 * then compare.
 */
#include "engine/input/Input.h"

#include "platform/system/GamePads.h"
#include "support/EngineTest.h"

namespace zavvo {
namespace {

class Inputs : public EngineTest {
protected:
    /// One character for each of the next frames: went down, held, went up, or none of these.
    std::string Watch(KeyCode key, int frames) {
        // Steps before it looks, so the first character is the frame that takes in what was just
        // posted. Going up is asked first and the first held frame is told from later ones: a tap
        // reads "v^", a longer press "v--^".
        std::string seen;
        for (int i = 0; i < frames; ++i) {
            Step();
            seen += Input::WentUp(key) ? '^' : !Input::IsHeld(key) ? '.' : Input::WentDown(key) ? 'v' : '-';
        }
        return seen;
    }
};

} // namespace

TEST_F(Inputs, AKeyGoesDownOnceHoweverOftenItRepeats) {
    Input::PostKey(KeyCode::Backspace, true);
    EXPECT_FALSE(Input::IsHeld(KeyCode::Backspace));
    EXPECT_EQ(Watch(KeyCode::Backspace, 2), "v-");

    Input::PostKey(KeyCode::Backspace, true);
    Input::PostKey(KeyCode::Backspace, true);
    EXPECT_EQ(Watch(KeyCode::Backspace, 1), "-");
    // Repeats do not count as going down again, but they do count as keystrokes: two in this
    // frame, without the first press.
    EXPECT_EQ(Input::Keystrokes().size(), 2u);

    Input::PostKey(KeyCode::Backspace, false);
    EXPECT_EQ(Watch(KeyCode::Backspace, 2), "^.");
}

TEST_F(Inputs, TapsWithinOneFrameAreAllSeenButDoNotPileUp) {
    const auto tap = [](KeyCode key, int times) {
        for (int i = 0; i < times; ++i) {
            Input::PostKey(key, true);
            Input::PostKey(key, false);
        }
    };
    for (const KeyCode key : {KeyCode::Space, KeyCode::Mouse0}) {
        tap(key, 2);
        // Two taps are four changes, one shown in each frame.
        EXPECT_EQ(Watch(key, 5), "v^v^.");
    }
    tap(KeyCode::Space, 50);
    // Of the fifty taps two are played out and the rest dropped, so input does not lag behind.
    EXPECT_EQ(Watch(KeyCode::Space, 6), "v^v^..");
}

TEST_F(Inputs, AQuickFlickKeepsWhereItBeganAndWhereItEnded) {
    Input::PostPointerMove({5, 5});
    Input::PostPointerDown({10, 10});
    Input::PostPointerMove({50, 10});
    Input::PostPointerUp({90, 10});
    Input::PostPointerMove({300, 300});

    EXPECT_EQ(Watch(KeyCode::Mouse0, 1), "v");
    // The press frame shows the place of the press, not the later moves. The release frame jumps
    // to (90, 10), a delta of 80, and the move after the release waits for the third frame.
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
    EXPECT_EQ(Watch(KeyCode::Mouse0, 1), "^");
    EXPECT_EQ(Input::PointerPosition(), Vec2(90, 10));
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(80, 0));
    Step();
    EXPECT_EQ(Input::PointerPosition(), Vec2(300, 300));
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(Inputs, OnlyTheFirstFingerActsAsTheMouse) {
    Input::PostPointerDown({10, 10}, 7);
    Input::PostPointerDown({500, 10}, 3);
    Input::PostPointerUp({510, 10}, 3);
    // The tap of finger 3 leaves no mark on the mouse, which belongs to finger 7.
    EXPECT_EQ(Watch(KeyCode::Mouse0, 2), "v-");
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].phase, Touch::Phase::Stationary);
    EXPECT_EQ(Input::Touches()[1].phase, Touch::Phase::Ended);

    Input::PostPointerUp({10, 10}, 7);
    Input::PostPointerDown({20, 20}, 8);
    // Finger 8 comes down when no other is left, so it takes over the mouse, a frame after finger
    // 7 went up.
    EXPECT_EQ(Watch(KeyCode::Mouse0, 3), "^v-");
    EXPECT_EQ(Input::PointerPosition(), Vec2(20, 20));
}

TEST_F(Inputs, LosingTheFocusLetsGoOfEverythingEvenWhatWasJustPressed) {
    Input::PostKey(KeyCode::W, true);
    Input::PostPointerDown({1, 1});
    Step();
    Input::PostKey(KeyCode::A, true);
    Input::PostPointerDown({2, 2}, 1);
    // W and the first finger were already seen and have to go up; A and the second finger are
    // still waiting and are dropped.
    engine.NotifyFocus(false);

    Step();
    EXPECT_TRUE(Input::WentUp(KeyCode::W));
    EXPECT_TRUE(Input::WentUp(KeyCode::Mouse0));
    EXPECT_EQ(Input::Touches()[0].phase, Touch::Phase::Canceled);
    Step(3);
    EXPECT_FALSE(Input::IsHeld(KeyCode::A));
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(Inputs, WheelAndControllersAnswerByName) {
    GamePadState pad{.name = "Xbox 360", .leftX = -0.5f};
    pad.buttons.set(static_cast<std::size_t>(PadButton::A)).set(static_cast<std::size_t>(PadButton::Up));
    Input::PostControllers({pad});
    Input::PostWheel(1);
    Input::PostWheel(2);
    Step();
    // The notches of a frame are added up, a tenth each: (1 + 2) * 0.1 = 0.3. The next frame
    // starts from 0.
    EXPECT_FLOAT_EQ(Input::Axis("Mouse ScrollWheel"), 0.3f);
    EXPECT_EQ(Vec2(Input::Axis("HorizontalAxis"), Input::Axis("VerticalAxis")), Vec2(-0.5f, 1));
    // The controller's name decides which button names answer, and one button may answer to
    // several.
    EXPECT_TRUE(Input::ButtonWentDown("LowerButtonXbox360"));
    EXPECT_FALSE(Input::IsButtonHeld("LowerButtonXboxOne"));
    EXPECT_FALSE(Input::IsButtonHeld("UpperButtonXbox360"));

    Step();
    EXPECT_EQ(Input::Axis("Mouse ScrollWheel"), 0);
    EXPECT_TRUE(Input::IsButtonHeld("AXbox360"));
    EXPECT_FALSE(Input::ButtonWentDown("AXbox360"));

    // An empty list means that the controller is gone, which lets go of its held buttons.
    Input::PostControllers({});
    Step();
    EXPECT_TRUE(Input::ButtonWentUp("AXbox360"));
}

} // namespace zavvo
