#pragma once

#include "runtime/ports/Port.h"

namespace zavvo {

/// The feed's strip of tabs.
class FeedPort : public Port<FeedPort> {
public:
    /// Clicks the tab at that index, if there is one, and marks it as the chosen one.
    virtual void SelectTab(int /*index*/) {}
};

} // namespace zavvo
