#pragma once

#include "runtime/ports/Port.h"

#include <functional>

namespace zavvo {

/// The editor's offer to save the open project before another takes its place.
class NextScenePort : public Port<NextScenePort> {
public:
    /// `goOn` runs once the user has saved or declined, and never after a cancel.
    virtual void Show(std::function<void()> goOn) { goOn(); }
};

} // namespace zavvo
