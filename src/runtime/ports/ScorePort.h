#pragma once

#include "runtime/ports/Port.h"

#include <functional>

namespace zavvo {

/// The leaderboard of the current project.
class ScorePort : public Port<ScorePort> {
public:
    /// Whether the project has a header, which it gets when it is saved online.
    virtual bool CanSendScore() { return false; }
    /// Posts the user's score. `answered` runs on every answer, good or bad, so again when a failed request is resent.
    /// A score that the server refuses ("missing required arg", "prohibited") must not be resent.
    virtual void SendScore(float /*value*/, std::function<void()> answered) { answered(); }
};

} // namespace zavvo
