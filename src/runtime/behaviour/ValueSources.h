#pragma once

#include "engine/values/Value.h"

namespace zavvo {

/// A behaviour whose current value can stand in for an event parameter.
class ILinkableBehavior {
public:
    virtual Value RawValue() = 0;

protected:
    ~ILinkableBehavior() = default;
};

/// A behaviour that a leaderboard can read.
class ILeaderboardDataSource {
public:
    virtual float LeaderboardValue() = 0;

protected:
    ~ILeaderboardDataSource() = default;
};

} // namespace zavvo
