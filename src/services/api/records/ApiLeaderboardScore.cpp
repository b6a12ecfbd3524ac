/*
 * Reads leaderboard entries from a reply, taking the player's name and address from the nested
 * "user" object.
 */
#include "services/api/records/ApiLeaderboardScore.h"

#include "runtime/document/records/ReplyObject.h"

namespace zavvo {

std::optional<ApiLeaderboardScore> ApiLeaderboardScore::Create(const Json& score) {
    ReplyObject members(score);
    // Filled by position: userName and userHref are both strings, so exchanging them would still
    // compile.
    return members.Checked(ApiLeaderboardScore{members.Text("user", "text"), members.Text("user", "href"),
                                               members.Float("value"), members.Bool("hidden")});
}

std::optional<std::vector<ApiLeaderboardScore>> ApiLeaderboardScore::CreateList(std::string_view reply) {
    return ReadListOfReply<ApiLeaderboardScore>(reply);
}

} // namespace zavvo
