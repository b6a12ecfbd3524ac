/*
 * Holds two snapshots of the controllers, this frame's and the last one's, so that callers can
 * tell a press from a hold. `Latch` must run once a frame: a second call would make both snapshots
 * alike and lose the changes between them.
 */
#include "engine/input/Controllers.h"

#include "engine/values/Strings.h"

namespace zavvo {
namespace {

constexpr std::pair<std::string_view, PadButton> ButtonNames[] = {
    {"LowerButton", PadButton::A}, {"RightButton", PadButton::B}, {"LeftButton", PadButton::X},
    {"UpperButton", PadButton::Y}, {"A", PadButton::A},           {"B", PadButton::B},
    {"X", PadButton::X},           {"Y", PadButton::Y},
};

// The name must be a prefix from the table followed by exactly the controller's name without
// blanks: "AXbox360" splits into "A" and "Xbox360", which fits a pad named "Xbox 360". Of several
// pads with the same name, any one will do.
bool IsHeldOnAny(const std::vector<GamePadState>& pads, std::string_view name) {
    for (const auto& [prefix, button] : ButtonNames) {
        if (!name.starts_with(prefix))
            continue;
        for (const GamePadState& pad : pads) {
            if (pad.IsHeld(button) && name.substr(prefix.size()) == ReplaceAll(pad.name, " ", ""))
                return true;
        }
    }
    return false;
}

} // namespace

void Controllers::Latch() {
    previous = std::exchange(current, standIns ? *standIns : GamePads::Poll());
}

std::vector<std::string> Controllers::Names() const {
    std::vector<std::string> names;
    // Asks afresh instead of using the snapshot, so it does not depend on `Latch`.
    for (const GamePadState& pad : standIns ? *standIns : GamePads::Poll())
        names.push_back(pad.name);
    return names;
}

Vec2 Controllers::Stick() const {
    for (const GamePadState& pad : current) {
        // Opposite directions held together cancel out.
        const Vec2 directionPad(pad.IsHeld(PadButton::Right) - pad.IsHeld(PadButton::Left),
                                pad.IsHeld(PadButton::Up) - pad.IsHeld(PadButton::Down));
        // Stick and direction pad add up: 0.6 and 1 make 1.6, cut to 1.
        const Vec2 push = glm::clamp(Vec2(pad.leftX, pad.leftY) + directionPad, -1.f, 1.f);
        if (push != Vec2(0))
            return push;
    }
    return {0, 0};
}

bool Controllers::IsHeld(std::string_view button) const {
    return IsHeldOnAny(current, button);
}

bool Controllers::WasHeld(std::string_view button) const {
    return IsHeldOnAny(previous, button);
}

} // namespace zavvo
