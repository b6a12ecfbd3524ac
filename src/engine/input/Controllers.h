#pragma once

#include "engine/math/Math.h"
#include "platform/system/GamePads.h"

#include <optional>

namespace zavvo {

/// The game controllers in this frame and the last, under the names that `Input` gives their buttons.
class Controllers {
public:
    void Latch();
    void Replace(std::vector<GamePadState> pads) { standIns = std::move(pads); }

    std::vector<std::string> Names() const;
    /// Of the first controller that is being pushed.
    Vec2 Stick() const;
    bool IsHeld(std::string_view button) const;
    bool WasHeld(std::string_view button) const;

private:
    std::vector<GamePadState> current;
    std::vector<GamePadState> previous;
    std::optional<std::vector<GamePadState>> standIns;
};

} // namespace zavvo
