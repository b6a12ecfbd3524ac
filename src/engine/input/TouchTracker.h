#pragma once

#include "engine/input/Input.h"

#include <optional>

namespace zavvo {

/// Turns the host's pointer events into each frame's touches, and follows the primary one: the touch that began on an
/// empty screen.
class TouchTracker {
public:
    /// Without a position, the event happens where its pointer is by then.
    void Post(int id, Touch::Phase phase, std::optional<Vec2> position);
    void CancelAll();

    /// Takes in the events up to each pointer's next press or release; later ones wait for another frame.
    void Latch();

    std::span<const Touch> Touches() const { return touches; }
    Vec2 PointerPosition() const { return pointerPosition; }
    bool IsPrimaryHeld() const { return primary.has_value(); }

private:
    struct Posted {
        int id;
        Touch::Phase phase;
        std::optional<Vec2> position;
    };

    /// False when the event has to wait.
    bool TakeIn(const Posted& event);

    std::vector<Posted> posted;
    std::vector<Touch> touches;
    std::optional<int> primary;
    Vec2 pointerPosition{0};
};

} // namespace zavvo
