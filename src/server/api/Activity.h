#pragma once

#include "server/http/Reply.h"
#include "server/http/Request.h"

namespace zavvo::server {

class Connection;

/// What players do with the game that the field "zavvo" names.
namespace Activity {

/// Refuses a second like from the same user.
Reply Like(Connection& db, const Request& request);
Reply Flag(Connection& db, const Request& request);
/// Needs no token unless it names a user.
Reply Play(Connection& db, const Request& request);
Reply Score(Connection& db, const Request& request);
Reply ClearLeaderboard(Connection& db, const Request& request);

} // namespace Activity

} // namespace zavvo::server
