/*
 * Steers an object with the control pad by keys, touches and the on-screen joystick, and reads the
 * result from the object's velocity, where 25 is full speed. Controls come up only some frames
 * into a run, so most tests play for UntilControlsAppear before they send input. Joysticks are
 * found by name and shared between pads that choose the same one, which is why several tests check
 * when one appears, turns inactive or is destroyed. The last test measures the controls on the
 * screen over many window sizes.
 */
#include "MotionTest.h"
#include "behaviours/motion/onscreen/JumpButton.h"
#include "behaviours/motion/onscreen/VirtualJoystick.h"
#include "engine/widgets/ImageWidget.h"
#include "runtime/scene/Letterbox.h"

namespace zavvo {
namespace {

class ControlPad : public MotionTest {
protected:
    // Null when no pad needs a joystick of that name, which the tests on sharing and reloading
    // rely on.
    static VirtualJoystick* Joystick(const char* name = VirtualJoystick::LeftName) {
        return OnScreenControl::Find<VirtualJoystick>(name);
    }
    // Projects two opposite corners of the control's image through the UI camera, so the result is
    // in screen pixels like the pointer positions, whatever the window size or zoom.
    static Rect PixelsOf(const OnScreenControl& control) {
        const Rect bounds = control.GetNode().GetComponentInTree<ImageWidget>()->Bounds();
        const Vec2 low = Scene().View().UICamera()->WorldToScreen(bounds.Min());
        const Vec2 high = Scene().View().UICamera()->WorldToScreen(bounds.Max());
        return Rect::Around((low + high) / 2.f, high - low);
    }

    ZSceneObject& hero = Add("Hero");
    ZBehavior& pad = Give(hero, "Z8DirectionMoveBehavior");
};

TEST_F(ControlPad, KeysSteerThroughTheDirectionFilter) {
    Play(UntilControlsAppear);
    Press(KeyCode::W);
    Press(KeyCode::D);
    // From a drift of (5, 5), which goes on along an axis that the filter does not steer.
    const std::pair<const char*, Vec2> cases[] = {{"Up/Down, Left/Right", {0, 25}},
                                                  {"Left & Right", {25, 5}},
                                                  {"Up & Down", {5, 25}},
                                                  {"All Directions", {25, 25}}};
    // W and D stay down for all the cases. The first filter lets one axis through at a time and up
    // wins, so x falls to 0. The last gives full speed on both axes and does not shorten the
    // diagonal.
    for (const auto& [filter, velocity] : cases) {
        Do(pad, "SetDirections", filter);
        // Restores the drift, which the case before has overwritten.
        hero.Body().SetVelocity({5, 5});
        Step();
        EXPECT_EQ(VelocityOf(hero), velocity) << filter;
    }
    EXPECT_TRUE(Ask(pad, "DirectionPressed", "Right is pressed"));
    EXPECT_FALSE(Ask(pad, "DirectionPressed", "Up is pressed"));

    Do(pad, "SetModifyAngle", true);
    Release(KeyCode::W);
    Step(10);
    EXPECT_EQ(VelocityOf(hero), Vec2(25, 0));
    // Angles count counterclockwise from up, so facing right is 270.
    EXPECT_NEAR(AngleOf(hero), 270, 0.1);
    Release(KeyCode::D);
    // The arrow keys belong to the right joystick, and this pad uses the left one, so nothing
    // moves.
    Press(KeyCode::UpArrow);
    EXPECT_EQ(VelocityOf(hero), Vec2(0));
}

TEST_F(ControlPad, WithPhysicsPushesALightBodyThatSlidesOn) {
    Set(pad, "Physics", true);
    Play(UntilControlsAppear);
    Press(KeyCode::D);
    StepPhysics(9);
    Input::PostKey(KeyCode::D, false);
    // Ten more physics steps with the key up must not slow the body: the speed, about 15.8, is
    // still what the push had built up.
    StepPhysics(10);
    EXPECT_THAT(VelocityOf(hero), IsNear(25 / 0.3162278 * 0.2, 0, 0.01));
    Stop();
    EXPECT_EQ(hero.Body().Mass(), RigidBody::DefaultMass);
}

// Speed grows with the distance from where the touch began. 5 pixels give half speed, 12.5. The
// move by (30, 40) is 50 pixels long and over the limit, so its length is cut to 25 and its
// direction kept: (15, 20).
TEST_F(ControlPad, ATouchAnywhereSteersFromWhereItBegan) {
    Play(UntilControlsAppear);
    PointerDown({1200, 700});
    PointerMove({1205, 700});
    EXPECT_THAT(VelocityOf(hero), IsNear(12.5, 0, 0.001));
    PointerMove({1230, 740});
    EXPECT_THAT(VelocityOf(hero), IsNear(15, 20, 0.001));
    PointerUp({1230, 740});
    EXPECT_EQ(VelocityOf(hero), Vec2(0));
}

TEST_F(ControlPad, OtherwiseTheJoystickItselfIsDraggedOrComesToTheTouch) {
    Set(pad, "anyTouchActivatesControl", false);
    Play(UntilControlsAppear);
    const Rect base = PixelsOf(*Joystick());
    // Away from the joystick, so with the option off this drag steers nothing.
    PointerDown({1200, 700});
    PointerMove({1300, 700});
    EXPECT_EQ(VelocityOf(hero), Vec2(0));
    PointerUp({1300, 700});

    PointerDown(base.Center());
    // A drag by half the width of the joystick gives half speed, so its full width would give 25.
    PointerMove(base.Center() + Vec2(base.width / 2, 0));
    EXPECT_THAT(VelocityOf(hero), IsNear(12.5, 0, 0.01));
    PointerUp(base.Center());
    EXPECT_EQ(VelocityOf(hero), Vec2(0));

    Set(pad, "positionAtTouchLocation", true);
    PointerDown({1200, 700});
    // One and a half heights is beyond the full reach, so the speed stops at 25 downwards. The
    // joystick has moved its centre to where the touch began.
    PointerMove({1200, 700 - base.height * 1.5f});
    EXPECT_THAT(PixelOf(*Joystick()), IsNear(1200, 700, 0.1));
    EXPECT_THAT(VelocityOf(hero), IsNear(0, -25, 0.01));
}

// Hero, its clone and Twin use the left joystick, and Rival uses the right one. The users of the
// left one are removed one after another, and it must go on steering Hero until Hero's own pad is
// gone.
TEST_F(ControlPad, PadsShareAJoystickThatLastsAsLongAsOneOfThem) {
    ZSceneObject& twin = Add("Twin", {0.5f, 0});
    Give(twin, "Z8DirectionMoveBehavior");
    Give(Add("Rival", {0, 3}), "Z8DirectionMoveBehavior", {{"Default Controls", VirtualJoystick::RightName}});
    AtStart().Do(hero, "CloneObject", hero);
    Play(UntilControlsAppear + 5);
    EXPECT_THAT(PositionOf(twin), IsNear(0.5, 0, 0)) << "Pads pass through one another";

    ASSERT_EQ(Clones().size(), 1u);
    Do(Clones().front()->BaseBehavior(), "RemoveClone");
    twin.RemoveBehavior("Control Pad");
    // Removals take effect with the next step, so the joystick is tried only after it.
    Step();
    PointerDown({1200, 700});
    PointerMove({1300, 700});
    EXPECT_EQ(VelocityOf(hero), Vec2(25, 0));

    Stop();
    Step();
    // Stopping merely hides the joystick, because Hero's pad still needs it in the next run.
    EXPECT_FALSE(Joystick()->GetNode().IsActive());
    hero.RemoveBehavior("Control Pad");
    Step();
    EXPECT_EQ(Joystick(), nullptr);
    // The one left is Rival's.
    EXPECT_EQ(Scene().JoystickObjects.size(), 1u);
}

TEST_F(ControlPad, ALoadedAndRestartedGameHasJustTheJoystickThatItChose) {
    Set(pad, "Default Controls", VirtualJoystick::RightName);
    Reload();
    Play(UntilControlsAppear);
    System().RestartScene();
    // Restarting begins the run anew, so the wait for the controls starts over.
    Step(UntilControlsAppear + 2);
    // The pad had the left joystick before its choice was changed, and neither the reload nor the
    // restart may bring that one back.
    EXPECT_EQ(Joystick(), nullptr);
    EXPECT_TRUE(Joystick(VirtualJoystick::RightName)->GetNode().IsActive());
    Press(KeyCode::LeftArrow);
    // Looked up again, as hero refers to the object from before the reload.
    EXPECT_EQ(VelocityOf(Find("Hero")), Vec2(-25, 0));
}

TEST_F(ControlPad, StoppingAtOnceLeavesNothingToFallInTheEditor) {
    Give(hero, "ZPhysicsBehavior");
    Give(hero, "ZJumpBehavior");
    Play(3);
    Stop();
    // Long enough for a body that was still simulated to fall visibly from its place.
    Step(40);
    EXPECT_THAT(PositionOf(hero), IsNear(0, 0, 0));
    EXPECT_FALSE(Joystick()->GetNode().IsActive());
    EXPECT_FALSE(OnScreenControl::Find<JumpButton>("Space")->GetNode().IsActive());
}

TEST_F(ControlPad, ControlsKeepInsideTheFrameAndApartInAnyWindowAtAnyZoom) {
    Give(hero, "ZJumpBehavior");
    // Double the scale makes the right joystick the harder one to fit in beside the left one and
    // below the button.
    Give(Add("Rival"), "Z8DirectionMoveBehavior", {{"Default Controls", VirtualJoystick::RightName}, {"scale", 2.f}});
    for (const char* orientation : {"Landscape", "Portrait"}) {
        Set(System(), "Orientation", orientation);
        Play(UntilControlsAppear);
        for (const glm::ivec2 size : {glm::ivec2{1920, 1080}, {1024, 768}, {800, 800}, {2400, 900}, {720, 1280}}) {
            for (const float zoom : {0.f, 0.025f, 0.5f}) {
                SCOPED_TRACE(fmt::format("{} {}x{} zoom {}", orientation, size.x, size.y, zoom));
                Screen::SetSize(size.x, size.y);
                // The view has to hear of the new size, and a step has to follow the zoom, before
                // the controls are where they will be drawn.
                Scene().View().OnWindowsResized();
                Set(CameraBehavior(), "orthographicSize", zoom);
                Step();

                const Rect left = PixelsOf(*Joystick());
                const Rect right = PixelsOf(*Joystick(VirtualJoystick::RightName));
                const Rect button = PixelsOf(*OnScreenControl::Find<JumpButton>("Space"));
                for (const Rect& control : {left, right, button}) {
                    EXPECT_GE(control.width, 44);
                    // The opening between the letterbox bars and the whole window are both
                    // checked, since the controls must lie inside the two of them.
                    for (const Rect& frame : {Scene().View().Covers()->Opening(), Rect::Around(Vec2(size) / 2.f, size)})
                        EXPECT_TRUE(frame.Contains(control.Min()) && frame.Contains(control.Max()));
                }
                EXPECT_LT(left.Max().x, right.Min().x);
                // Screen y grows upwards, so the jump button stands above the right joystick.
                EXPECT_LT(right.Max().y, button.Min().y);
            }
        }
        Stop();
    }
}

} // namespace
} // namespace zavvo
