#pragma once

#include <bitset>
#include <string>
#include <vector>

namespace zavvo {

/// Named by position: A is the bottom face button and B the right one, on every controller.
enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    Up,
    Down,
    Left,
    Right,
    LeftTrigger,
    RightTrigger,
    Count
};

/// A game controller at one moment.
struct GamePadState {
    /// Its family: "Xbox 360", "Xbox One", "PLAYSTATION(R)3" or "PLAYSTATION(R)4". Other makes count as the first.
    std::string name;
    std::bitset<static_cast<std::size_t>(PadButton::Count)> buttons;
    /// From -1 to 1, right and up positive; exactly 0 for a stick at rest.
    float leftX = 0, leftY = 0, rightX = 0, rightY = 0;

    bool IsHeld(PadButton button) const { return buttons[static_cast<std::size_t>(button)]; }
};

namespace GamePads {

void Open();
void Close();

/// The controllers that are plugged in now, oldest first; none before `Open`. Call it once a frame.
std::vector<GamePadState> Poll();

} // namespace GamePads
} // namespace zavvo
