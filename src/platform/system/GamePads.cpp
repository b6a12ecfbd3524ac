/*
 * Reads game controllers through SDL and returns their state as plain values. Open starts SDL, and
 * each Poll refreshes the readings, closes and opens controllers as they come and go, and then
 * converts each open one. The list of open controllers is shared by Poll and Close, and no locking
 * guards it. Without a successful Open, Poll returns an empty list and Close does nothing.
 */
#include "platform/system/GamePads.h"

#include "platform/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL.h>

namespace zavvo::GamePads {
namespace {

// Worn sticks rest well away from the centre, and games treat nearly any value as a push.
constexpr float StickDeadZone = 0.2f;
// Half of the full travel, 32767 / 2 = 16383; a trigger counts as held only beyond that.
constexpr int TriggerThreshold = SDL_JOYSTICK_AXIS_MAX / 2;

// StateOf copies the buttons up to this one by number, so the enum must not be reordered before
// it. The triggers come after it, as SDL reports them as axes.
static_assert(static_cast<int>(PadButton::Right) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "The buttons keep SDL's order");

bool isOpen = false;
std::vector<SDL_GameController*> controllers;

const char* FamilyOf(SDL_GameController* controller) {
    switch (SDL_GameControllerGetType(controller)) {
    case SDL_CONTROLLER_TYPE_XBOXONE: return "Xbox One";
    case SDL_CONTROLLER_TYPE_PS3: return "PLAYSTATION(R)3";
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5: return "PLAYSTATION(R)4";
    default: return "Xbox 360";
    }
}

float Stick(SDL_GameController* controller, SDL_GameControllerAxis axis) {
    const float value = static_cast<float>(SDL_GameControllerGetAxis(controller, axis)) / SDL_JOYSTICK_AXIS_MAX;
    // The range outside the dead zone is stretched to 0 to 1, so a push starts from 0 without a
    // jump: 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and 0.15 gives 0. The clamp also catches -32768 /
    // 32767, which lies just beyond -1.
    return std::copysign(std::clamp((std::abs(value) - StickDeadZone) / (1 - StickDeadZone), 0.f, 1.f), value);
}

GamePadState StateOf(SDL_GameController* controller) {
    // SDL's vertical axes grow downwards, so both are negated to make up positive.
    GamePadState state{.name = FamilyOf(controller),
                       .leftX = Stick(controller, SDL_CONTROLLER_AXIS_LEFTX),
                       .leftY = -Stick(controller, SDL_CONTROLLER_AXIS_LEFTY),
                       .rightX = Stick(controller, SDL_CONTROLLER_AXIS_RIGHTX),
                       .rightY = -Stick(controller, SDL_CONTROLLER_AXIS_RIGHTY)};
    for (int button = 0; button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT; ++button)
        state.buttons[button] = SDL_GameControllerGetButton(controller, static_cast<SDL_GameControllerButton>(button));
    state.buttons[static_cast<int>(PadButton::LeftTrigger)] =
        SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > TriggerThreshold;
    state.buttons[static_cast<int>(PadButton::RightTrigger)] =
        SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > TriggerThreshold;
    return state;
}

void FollowPlugging() {
    std::erase_if(controllers, [](SDL_GameController* controller) {
        const bool unplugged = !SDL_GameControllerGetAttached(controller);
        if (unplugged)
            SDL_GameControllerClose(controller);
        return unplugged;
    });
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        // SDL finds an instance id only among controllers that are already open, so this skips
        // those and opens just the new ones. They go to the end of the list, which keeps the
        // oldest first.
        if (!SDL_IsGameController(index) || SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(index)))
            continue;
        if (SDL_GameController* controller = SDL_GameControllerOpen(index))
            controllers.push_back(controller);
    }
}

} // namespace

void Open() {
    if (isOpen)
        return;
    // SDL has no window here, and must leave Ctrl+C to the application.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Makes SDL report buttons by position and not by their printed letters, as PadButton
    // requires.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    isOpen = SDL_Init(SDL_INIT_GAMECONTROLLER) == 0;
    if (!isOpen)
        Log::Warning("Game controllers are not available: {}", SDL_GetError());
}

void Close() {
    if (!std::exchange(isOpen, false))
        return;
    // The list is emptied as well, so a later Open does not start with closed controllers.
    for (SDL_GameController* controller : std::exchange(controllers, {}))
        SDL_GameControllerClose(controller);
    SDL_Quit();
}

std::vector<GamePadState> Poll() {
    std::vector<GamePadState> states;
    if (!isOpen)
        return states;
    SDL_GameControllerUpdate();
    // Nothing here reads SDL's event queue, so it is emptied before events pile up.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    FollowPlugging();
    for (SDL_GameController* controller : controllers)
        states.push_back(StateOf(controller));
    return states;
}

} // namespace zavvo::GamePads
