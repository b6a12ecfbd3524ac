// The scene manager's answers of the hidden Input behaviour, for the sentences of a playing game.
#include "runtime/behaviour/ZInputBehavior.h"
#include "runtime/scene/BaseEnvironmentManager.h"

namespace zavvo {

// Each method here hands its question to the input behaviour and returns the answer unchanged,
// keeping no state. The behaviour is used without a null check, so it has to exist before a
// sentence asks. Run and Stop switch its runtime state.
bool BaseEnvironmentManager::KeyPressed(KeyCode key) const {
    return inputBehavior->KeyPressed(key);
}

bool BaseEnvironmentManager::KeyDown(KeyCode key) const {
    return inputBehavior->KeyDown(key);
}

bool BaseEnvironmentManager::KeyUp(KeyCode key) const {
    return inputBehavior->KeyUp(key);
}

// Clicks are named by a KeyCode, just as keys are.
bool BaseEnvironmentManager::Clicked(KeyCode key) const {
    return inputBehavior->Clicked(key);
}

bool BaseEnvironmentManager::ClickDown(KeyCode key) const {
    return inputBehavior->ClickDown(key);
}

bool BaseEnvironmentManager::ClickUp(KeyCode key) const {
    return inputBehavior->ClickUp(key);
}

// The sensitivity is passed on as given, with no range check.
bool BaseEnvironmentManager::ScrollUp(float sensitivity) const {
    return inputBehavior->ScrollUp(sensitivity);
}

bool BaseEnvironmentManager::ScrollDown(float sensitivity) const {
    return inputBehavior->ScrollDown(sensitivity);
}

// Directions and buttons go by text and are not checked here, so the behaviour decides what an
// unknown name answers.
bool BaseEnvironmentManager::JoyAxis(const std::string& direction) const {
    return inputBehavior->JoyAxis(direction);
}

bool BaseEnvironmentManager::JoyPressed(const std::string& button) const {
    return inputBehavior->JoyPressed(button);
}

bool BaseEnvironmentManager::JoyDown(const std::string& button) const {
    return inputBehavior->JoyDown(button);
}

bool BaseEnvironmentManager::JoyUp(const std::string& button) const {
    return inputBehavior->JoyUp(button);
}

} // namespace zavvo
