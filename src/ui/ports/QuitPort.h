#pragma once

#include "runtime/ports/Port.h"

#include <functional>

namespace zavvo {

/// What the open scene must do before the user closes the window.
class QuitPort : public Port<QuitPort> {
public:
    /// Asked when the user closes the window. False keeps it open, and the scene then calls `quitAnyway` if the user
    /// still wants to go.
    virtual bool MayQuit(std::function<void()> /*quitAnyway*/) { return true; }
};

} // namespace zavvo
