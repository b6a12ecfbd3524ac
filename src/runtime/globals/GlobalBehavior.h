#pragma once

#include "runtime/behaviour/ZBehavior.h"

namespace zavvo {

/// A global variable. It lives on the hidden variables object, so that sentences reach it as they reach any behaviour,
/// and it can stand in for a parameter.
class GlobalBehavior : public ZBehavior, public ILinkableBehavior {
public:
    /// Files every entry under `name`, which a variable gets only after its set-up.
    void FixCategory(Symbol name);
};

/// A variable that every game has. It is never saved.
class ZGlobalSystemBehavior : public GlobalBehavior {};

} // namespace zavvo
