#pragma once

#include "platform/Json.h"
#include "runtime/ports/Port.h"

namespace zavvo {

class ZBehavior;

/// The project's leaderboard, as the document sees it.
class SavedLeaderboardPort : public Port<SavedLeaderboardPort> {
public:
    /// Null when the project has none.
    virtual ZBehavior* LeaderboardBehavior() { return nullptr; }
    /// Creates or updates it from its saved behaviour object.
    virtual void InitParams(const Json& /*behavior*/) {}
    /// Before a document is read, which may have none.
    virtual void RemoveLeaderboard() {}
};

} // namespace zavvo
