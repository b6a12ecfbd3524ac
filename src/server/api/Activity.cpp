/*
 * Records likes, flags, plays and scores, and clears a game's scores for its owner. Likes, flags
 * and scores pass through `NamedUser` and then `NamedProject` before a row is written, so the
 * token is checked before the project.
 */
#include "server/api/Activity.h"

#include "server/Text.h"
#include "server/api/Access.h"
#include "server/api/Projects.h"
#include "server/store/Connection.h"

#include <utility>

namespace zavvo::server::Activity {
namespace {

const Reply Created{.status = 201};

std::string NamedUser(Connection& db, const Request& request) {
    // The value is dropped: this only insists that the field is there, and `Caller` then compares
    // it with the token's user.
    request.Required("user");
    return Caller(db, request);
}

std::string NamedProject(Connection& db, const Request& request) {
    std::string project = request.Required("zavvo");
    Projects::Owner(db, project);
    return project;
}

} // namespace

Reply Like(Connection& db, const Request& request) {
    const std::string user = NamedUser(db, request);
    // `Run` gives the number of rows changed, which is 0 when the like exists already. `Flag`
    // ignores that number, so flagging twice succeeds.
    if (db.Run("INSERT OR IGNORE INTO likes (user, project) VALUES (?, ?)", user, NamedProject(db, request)) == 0)
        throw Refusal(409, "you like this project already");
    return Created;
}

Reply Flag(Connection& db, const Request& request) {
    const std::string user = NamedUser(db, request);
    db.Run("INSERT OR IGNORE INTO flags (user, project, created_at) VALUES (?, ?, ?)", user, NamedProject(db, request),
           request.time);
    return Created;
}

Reply Play(Connection& db, const Request& request) {
    // A missing or empty name is an anonymous play.
    if (!request.Optional("user").value_or("").empty())
        Caller(db, request);
    db.Run("UPDATE projects SET play_count = play_count + 1 WHERE url = ?", NamedProject(db, request));
    return Created;
}

Reply Score(Connection& db, const Request& request) {
    const std::string user = NamedUser(db, request);
    const auto value = ParseInteger(request.Required("value"));
    // 2147483647 is accepted and 2147483648 is not; "12.5" already fails in `ParseInteger`.
    if (!value || !std::in_range<int32_t>(*value))
        throw Refusal::Prohibited("a score is a 32-bit whole number", 400);
    db.Run("INSERT INTO scores (user, project, value) VALUES (?, ?, ?)", user, NamedProject(db, request), value);
    return Created;
}

Reply ClearLeaderboard(Connection& db, const Request& request) {
    const std::string project = request.Required("zavvo");
    RequireOwner(db, request, Projects::Owner(db, project));
    db.Run("DELETE FROM scores WHERE project = ?", project);
    return {};
}

} // namespace zavvo::server::Activity
