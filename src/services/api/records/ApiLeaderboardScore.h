#pragma once

#include "platform/Json.h"

#include <vector>

namespace zavvo {

/// One entry of a project's leaderboard.
struct ApiLeaderboardScore {
    std::string userName;
    std::string userHref;
    float value = 0;
    bool hidden = false;

    static std::optional<ApiLeaderboardScore> Create(const Json& score);
    static std::optional<std::vector<ApiLeaderboardScore>> CreateList(std::string_view reply);
};

} // namespace zavvo
