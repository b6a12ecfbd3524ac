/*
 * Answers the questions that event sentences ask about keys, mouse wheel and game controller. When
 * play starts or stops, `RuntimeToggledLogic` fixes which keys to watch and which controller
 * family is in use. `OnFrame` then sorts the watched keys into held, gone down and gone up, while
 * wheel, stick and buttons are read from `Input` at the moment of the question.
 */
#include "runtime/behaviour/ZInputBehavior.h"

#include "engine/input/Input.h"
#include "engine/values/Strings.h"
#include "runtime/events/EventManager.h"

namespace zavvo {
namespace {

constexpr std::string_view SupportedJoysticks[] = {"Xbox 360", "Xbox One", "PLAYSTATION(R)3", "PLAYSTATION(R)4"};

std::string FamilyOf(std::string_view activeJoystick) {
    for (const std::string_view family : SupportedJoysticks) {
        // Case is ignored and the family may stand anywhere in the name: "Controller (XBOX One)"
        // gives "XboxOne".
        if (ToLower(activeJoystick).find(ToLower(family)) != std::string::npos)
            return ReplaceAll(family, " ", "");
    }
    return {};
}

} // namespace

void ZInputBehavior::BehaviorSetup() {
    Identify();
    AddCategoryIcon("Keyboard", "Behaviors/b_rotate.png");
    AddCategoryIcon("Mouse", "Behaviors/b_rotate.png");
}

void ZInputBehavior::RuntimeToggledLogic() {
    const EventManager* events = EventManager::Instance();
    // Only keys that the events use are polled. The list is taken here and not renewed while play
    // goes on.
    keyCodesToCheck = events ? events->EventKeys() : std::vector<KeyCode>();
    const std::vector<std::string> joysticks = Input::ControllerNames();
    // Only the first controller counts, and an unsupported one leaves the family empty.
    activeFamily = joysticks.empty() ? "" : FamilyOf(joysticks.front());
}

void ZInputBehavior::OnFrame() {
    if (!behaviorRunning)
        return;
    // The lists describe one frame only; without clearing, a key would stay in them after its
    // release.
    keysPressed.clear();
    keysPressedDown.clear();
    keysPressedUp.clear();
    for (const KeyCode key : keyCodesToCheck) {
        if (Input::IsHeld(key))
            keysPressed.push_back(key);
        if (Input::WentDown(key))
            keysPressedDown.push_back(key);
        if (Input::WentUp(key))
            keysPressedUp.push_back(key);
    }
}

bool ZInputBehavior::TestForInput(KeyCode key, const std::vector<KeyCode>& keys) {
    return std::ranges::find(keys, key) != keys.end();
}

bool ZInputBehavior::ScrollUp(float sensitivity) const {
    return Input::Axis("Mouse ScrollWheel") > sensitivity;
}

bool ZInputBehavior::ScrollDown(float sensitivity) const {
    // `sensitivity` is a positive threshold for both directions: 0.1 needs an axis value below
    // -0.1 here.
    return Input::Axis("Mouse ScrollWheel") < -sensitivity;
}

bool ZInputBehavior::JoyAxis(const std::string& direction) const {
    const Vec2 stick(Input::Axis("HorizontalAxis"), Input::Axis("VerticalAxis"));
    // A diagonal push can satisfy one horizontal and one vertical direction at once; an unknown
    // direction gives false.
    return (direction == "Horizontal Positive" && stick.x > DeadZone) ||
           (direction == "Horizontal Negative" && stick.x < -DeadZone) ||
           (direction == "Vertical Positive" && stick.y > DeadZone) ||
           (direction == "Vertical Negative" && stick.y < -DeadZone);
}

bool ZInputBehavior::TestButton(const std::string& button, bool (*test)(std::string_view)) const {
    // Button names end in the family, so "A" on an Xbox One controller is asked for as "AXboxOne".
    // Without a family `Input` is not asked at all.
    return !activeFamily.empty() && test(button + activeFamily);
}

bool ZInputBehavior::JoyPressed(const std::string& button) const {
    return TestButton(button, Input::IsButtonHeld);
}

bool ZInputBehavior::JoyDown(const std::string& button) const {
    return TestButton(button, Input::ButtonWentDown);
}

bool ZInputBehavior::JoyUp(const std::string& button) const {
    return TestButton(button, Input::ButtonWentUp);
}

} // namespace zavvo
