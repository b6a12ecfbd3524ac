#pragma once

#include <optional>
#include <string_view>

namespace zavvo {

/// A key or mouse button. Saved games hold these by name.
// clang-format off
enum class KeyCode {
    None,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Backspace, Delete, Tab, Escape,
    LeftShift, LeftControl, LeftAlt, LeftCommand, LeftApple, LeftWindows,
    Mouse0, Mouse1, Mouse2,
    RightCommand, RightApple, RightWindows,
};
// clang-format on

constexpr int KeyCodeCount = static_cast<int>(KeyCode::RightWindows) + 1;

std::string_view KeyName(KeyCode key);
std::optional<KeyCode> ParseKeyCode(std::string_view name);

} // namespace zavvo
