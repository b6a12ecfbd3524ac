#pragma once

#include "runtime/ports/Port.h"

namespace zavvo {

/// The player's overlay.
class PlayerPort : public Port<PlayerPort> {
public:
    /// Pauses the scene under the overlay. With `reset` the next play starts the game anew.
    virtual void Pause(bool /*reset*/) {}
};

} // namespace zavvo
