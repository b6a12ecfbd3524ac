/*
 * Turns keys or a shared on-screen joystick into motion of the object's body. Each frame OnFrame
 * clears the input, DefaultControlInput gathers it anew, and the filtered result becomes a
 * velocity at once or, with "Physics" on, a force in OnPhysicsStep. "Default Controls" decides
 * which joystick is retained. A delayed task then sets up that joystick and the body, and
 * RuntimeToggledLogic takes the changes to the body back.
 */
#include "behaviours/motion/Z8DirectionMoveBehavior.h"

#include "behaviours/motion/Steering.h"
#include "behaviours/motion/ZPhysicsBehavior.h"
#include "behaviours/motion/onscreen/VirtualJoystick.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "runtime/scene/EnvironmentManager.h"

namespace zavvo {
namespace {

// `pressed` must equal the texts offered by the "DirectionPressed" condition, because the lookup
// there compares whole strings.
struct Way {
    Vec2 direction;
    KeyCode letter;
    KeyCode arrow;
    std::string_view pressed;
};

/// Of two keys that are held, the later one here is the direction pressed.
constexpr Way Ways[] = {
    {{0, 1}, KeyCode::W, KeyCode::UpArrow, "Up is pressed"},
    {{0, -1}, KeyCode::S, KeyCode::DownArrow, "Down is pressed"},
    {{-1, 0}, KeyCode::A, KeyCode::LeftArrow, "Left is pressed"},
    {{1, 0}, KeyCode::D, KeyCode::RightArrow, "Right is pressed"},
};

// These names serve as the choices of "Default Controls" and as the names under which joysticks
// are found, so one string does both jobs.
constexpr const char* LeftControl = VirtualJoystick::LeftName;
constexpr const char* RightControl = VirtualJoystick::RightName;

} // namespace

void Z8DirectionMoveBehavior::BehaviorSetup() {
    IdentifyMotion();
    // PassThroughOtherPads walks this list, and OnDestroy takes the pad out again.
    environmentManager->JoystickObjects.push_back(this);

    AddSpeed(2.5f);

    const TextList filters = DirectionFilterNames();
    AddProperty("Directions", Choice("lbl_dsp_dir", filters, filters.front()));
    AddAction("SetDirections", Choice("lbl_dsp_set_dir", filters, filters.front()), Sets("Directions"));
    AddCondition("IsDirections", Choice("lbl_dsp_dir", filters), Equals("Directions"));

    AddProperty("Modify Angle", Toggle("lbl_dsp_change_angle", false));
    AddAction("SetModifyAngle", Toggle("lbl_dsp_set_angle", false), Sets("Modify Angle"));
    AddCondition("IsModifyAngle", Toggle("lbl_dsp_change_angle"), Equals("Modify Angle"));

    AddProperty("Physics", Toggle("lbl_dsp_physics", false));
    AddProperty("Default Controls", Choice("lbl_dsp_controls", {LeftControl, RightControl, "None"}, LeftControl));
    AddProperty("visibleWhenNotActive", Toggle("lbl_dsp_visible", true));
    AddProperty("positionAtTouchLocation", Toggle("lbl_dsp_center_touch", false));
    AddProperty("anyTouchActivatesControl", Toggle("lbl_dsp_touch_any", true));
    AddProperty("scale", Slider("lbl_dsp_scale", 1.f).Range(1, 2).Step(0.01f).Units(" unit"));

    AddProperty("JoystickActive", Toggle("lbl_dsp_joy_active", true));
    AddCondition("IsJoystickActive", Toggle("lbl_dsp_joy_active"), Equals("JoystickActive"));
    AddAction("SetJoystickActive", Toggle("lbl_dsp_set_joy_active"), Sets("JoystickActive"));
    AddProperty("Color", ColorPicker("lbl_dsp_joy_color", Color::White()));

    const TextList presses{"Right is pressed", "Left is pressed", "Up is pressed", "Down is pressed"};
    AddCondition("DirectionPressed", Choice("lbl_dsp_dir_press", presses, presses.front()),
                 &Z8DirectionMoveBehavior::DirectionPressed);
}

void Z8DirectionMoveBehavior::PropertyUpdated(Symbol name) {
    // This comes before the test for a running game, so a joystick is also chosen or let go while
    // the game is stopped.
    if (name == "Default Controls")
        return ChooseJoystick();
    // The joystick is shared, and a copy that is being made passes through the default settings.
    if (!behaviorRunning)
        return;
    if (name == "Color" && Get(name).IsNull())
        return SetProperty(name, Color::White());
    if (!joystick)
        return;
    // Switching the joystick on or off only shows or hides it; other properties set it up afresh.
    if (name == "JoystickActive")
        joystick->SetShown(IsOn(name));
    else
        ConfigureJoystick();
}

void Z8DirectionMoveBehavior::ChooseJoystick() {
    const std::string_view control = Chosen("Default Controls");
    // Choosing the same control again must not retain the joystick a second time.
    if (joystick && joystick->Name() == control)
        return;
    if (joystick)
        std::exchange(joystick, nullptr)->Release(*this);
    if (control == "None")
        return;
    // Pads with the same control share one joystick; only the first to ask creates it.
    joystick = OnScreenControl::Find<VirtualJoystick>(control);
    if (!joystick)
        joystick = CreateJoystick();
    joystick->Retain(*this);
    StartSetup();
}

VirtualJoystick* Z8DirectionMoveBehavior::CreateJoystick() {
    const std::string_view control = Chosen("Default Controls");
    auto* created = OnScreenControl::Create<VirtualJoystick>(control);
    created->SetLabel(control == LeftControl ? "AWSD" : "ARROWS");
    return created;
}

// Needs a joystick: both callers test the handle first.
void Z8DirectionMoveBehavior::ConfigureJoystick() {
    joystick->VisibleWhenNotActive = IsOn("visibleWhenNotActive");
    joystick->PositionAtTouchLocation = IsOn("positionAtTouchLocation");
    joystick->AnyTouchActivatesControl = IsOn("anyTouchActivatesControl");
    joystick->SetColor(Get("Color").ToColor());
    joystick->Dock(joystick->Name() == LeftControl ? OnScreenControl::Side::Left : OnScreenControl::Side::Right,
                   Number("scale"));
}

void Z8DirectionMoveBehavior::RuntimeToggledLogic() {
    rigidbody->SetFreezeRotation(true);
    joystickAxes = steered = {false, false};
    translateVector = rawVector = Vec2(0);
    // A set-up still waiting is dropped here, so a quick stop cannot be followed by changes to the
    // body.
    setupTask.Stop();

    // Only a set-up that reached the body is undone, and the exchange makes sure that this happens
    // once.
    if (std::exchange(bodyPrepared, false)) {
        PassThroughOtherPads(false);
        // An object with ZPhysicsBehavior has its mass left alone, here and in SetupJoystick.
        if (!GetNode().GetComponent<ZPhysicsBehavior>())
            rigidbody->SetMass(RigidBody::DefaultMass);
    }
    if (joystick && !behaviorRunning)
        joystick->HideUnlessInUse();
    // This does nothing on a stop, since StartSetup needs a running game.
    StartSetup();
}

// A start, a change of control and a return from the pool all lead here, and the last test keeps a
// second task from joining one under way.
void Z8DirectionMoveBehavior::StartSetup() {
    if (behaviorRunning && joystick && !setupTask.IsRunning())
        setupTask = StartTask(SetupJoystick());
}

Task Z8DirectionMoveBehavior::SetupJoystick() {
    co_await Wait::Seconds(OnScreenControl::AppearsAfter);

    // The player's control may have changed to "None" during the wait, so the handle is tested
    // again.
    if (joystick) {
        ConfigureJoystick();
        joystick->Appear(IsOn("JoystickActive"));
    }
    // Set together with the changes below, with no wait between them, so RuntimeToggledLogic sees
    // either none of them or all.
    bodyPrepared = true;
    PassThroughOtherPads(!IsOn("Physics"));
    if (IsOn("Physics") && !GetNode().GetComponent<ZPhysicsBehavior>())
        rigidbody->SetMass(ZPhysicsBehavior::BodyMass(1));
    // A kinematic body would not respond to the force from OnPhysicsStep.
    rigidbody->SetKinematic(false);
}

// The same walk serves both ways: true lets the pads pass through each other, false restores their
// collisions. Empty entries and the pad itself are skipped.
void Z8DirectionMoveBehavior::PassThroughOtherPads(bool pass) {
    for (ZBehavior* pad : environmentManager->JoystickObjects) {
        if (pad && pad != this)
            zavvo::Physics::IgnoreCollision(GetNode(), pad->GetNode(), *this, pass);
    }
}

void Z8DirectionMoveBehavior::OnDestroy() {
    ZBehavior::OnDestroy();
    if (joystick)
        joystick->Release(*this);
    // Entries that have become null are cleared out along with this pad.
    if (environmentManager)
        std::erase_if(environmentManager->JoystickObjects, [this](ZBehavior* pad) { return !pad || pad == this; });
}

void Z8DirectionMoveBehavior::OnFrame() {
    // Clearing comes before the early return, so a pad that is switched off leaves no force for
    // OnPhysicsStep and no direction for DirectionPressed.
    translateVector = rawVector = Vec2(0);
    steered = {false, false};
    if (!behaviorRunning || !IsOn("JoystickActive"))
        return;

    DefaultControlInput();
    // The input is in metres a second up to here; the filter needs only proportions, so the change
    // to engine units can follow it.
    translateVector = Filtered(translateVector, ToDirectionFilter(Get("Directions"))) * World::UnitsPerMetre;
    // TurnToFace takes only the direction from the vector, and the pace of the turn from "Speed"
    // in metres a second.
    if (IsOn("Modify Angle"))
        TurnToFace(GetNode(), translateVector, Number("Speed"));
    if (IsOn("Physics") || IsNearlyZero(translateVector))
        return;
    // Gravity, a jump or a push goes on along an axis that the player does not steer.
    Vec2 velocity = rigidbody->Velocity();
    // With "Left & Right" and the right key held, a body falling at -9 keeps that -9 while its x
    // takes the new speed.
    for (const int axis : {0, 1}) {
        if (steered[axis])
            velocity[axis] = translateVector[axis];
    }
    rigidbody->SetVelocity(velocity);
}

// The larger axis can change from frame to frame, so that filter counts both as steerable. The
// smaller one is then set to the zero that Filtered leaves.
glm::bvec2 Z8DirectionMoveBehavior::SteerableAxes() const {
    switch (ToDirectionFilter(Get("Directions"))) {
    case DirectionFilter::Horizontal: return {true, false};
    case DirectionFilter::Vertical: return {false, true};
    default: return {true, true};
    }
}

void Z8DirectionMoveBehavior::DefaultControlInput() {
    const float speed = Number("Speed");
    const glm::bvec2 steerable = SteerableAxes();
    glm::bvec2 stopped{false, false};
    if (joystick && joystick->Dragging()) {
        rawVector = {joystick->AxisX(), joystick->AxisY()};
        translateVector = rawVector * speed;
        // Remembered past this frame, so that the release knows which axes to stop.
        joystickAxes = glm::notEqual(rawVector, Vec2(0));
        steered = joystickAxes;
    } else {
        // The exchange hands over the pushed axes and forgets them, so a release stops the body
        // once and later pushes are left alone.
        stopped = std::exchange(joystickAxes, {false, false});
    }

    if (const std::string_view control = Chosen("Default Controls");
        control == LeftControl || control == RightControl) {
        for (const Way& way : Ways) {
            const KeyCode key = control == LeftControl ? way.letter : way.arrow;
            const int axis = way.direction.x != 0 ? 0 : 1;
            // Two keys share each axis, so the results are joined; a plain assignment would let
            // the second key hide the release of the first.
            stopped[axis] = stopped[axis] || Input::WentUp(key);
            if (Input::IsHeld(key)) {
                // The last held key replaces rawVector, while translateVector adds up: up and
                // right at speed 2.5 give (1, 0) and (2.5, 2.5).
                rawVector = way.direction;
                translateVector += way.direction * speed;
                steered[axis] = true;
            }
        }
    }
    // Axes outside "Directions" are neither steered nor stopped, so gravity survives the release
    // of a key there.
    steered = steered && steerable;
    stopped = stopped && steerable;
    // With "Physics" on, a release only ends the force, and the body keeps its momentum. Otherwise
    // the axis is zeroed here, before OnFrame writes the speed of keys still held.
    if (glm::any(stopped) && !IsOn("Physics")) {
        Vec2 velocity = rigidbody->Velocity();
        for (const int axis : {0, 1}) {
            if (stopped[axis])
                velocity[axis] = 0;
        }
        rigidbody->SetVelocity(velocity);
    }
}

void Z8DirectionMoveBehavior::OnPhysicsStep() {
    // The vector stays until the next frame clears it, so several physics steps within one frame
    // each add the same force.
    if (behaviorRunning && IsOn("Physics"))
        rigidbody->AddForce(translateVector);
}

bool Z8DirectionMoveBehavior::DirectionPressed(const std::string& direction) const {
    constexpr float DeadZone = 0.2f;
    const Way* way = std::ranges::find(Ways, direction, &Way::pressed);
    // A joystick at (0.15, 0.9) counts as up but not right, since 0.15 is below the dead zone;
    // (0.7, 0.7) counts as both. A held key gives exactly 1, and an unknown text gives false.
    return way != std::end(Ways) && glm::dot(rawVector, way->direction) > DeadZone;
}

} // namespace zavvo
