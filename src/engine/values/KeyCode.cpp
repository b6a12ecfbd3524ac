/*
 * Maps keys to their names and back through one table. The names must stand in the order of the
 * enumerators, because a position in the table is the key's value; the assertion compares only the
 * counts.
 */
#include "engine/values/KeyCode.h"

#include <algorithm>

namespace zavvo {
namespace {

// clang-format off
constexpr std::string_view Names[] = {
    "None",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W",
    "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Space", "Return", "Backspace", "Delete", "Tab", "Escape",
    "LeftShift", "LeftControl", "LeftAlt", "LeftCommand", "LeftApple", "LeftWindows",
    "Mouse0", "Mouse1", "Mouse2",
    "RightCommand", "RightApple", "RightWindows",
};
// clang-format on
static_assert(std::size(Names) == KeyCodeCount);

} // namespace

// The key must be one of the enumerators, as its value is the index.
std::string_view KeyName(KeyCode key) {
    return Names[static_cast<int>(key)];
}

// Matches the exact letter case. "None" yields KeyCode::None, which differs from the empty result
// for an unknown name.
std::optional<KeyCode> ParseKeyCode(std::string_view name) {
    const auto found = std::ranges::find(Names, name);
    if (found == std::end(Names))
        return std::nullopt;
    return static_cast<KeyCode>(found - Names);
}

} // namespace zavvo
