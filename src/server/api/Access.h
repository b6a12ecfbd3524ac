#pragma once

#include "server/http/Reply.h"

#include <string>

namespace zavvo::server {

class Connection;
struct Request;

/// A refusal of what only an application older than this server asks in that way. The server's log shows it, with the
/// client's address, so that whoever keeps the server knows which computer to update.
struct OlderClient : Refusal {
    using Refusal::Refusal;
};

/// Makes a token for the user at `href`. Only its hash is kept.
std::string IssueToken(Connection& db, const Request& request, const std::string& href);

/// The href of the user whose token the request carries. Refuses a bad or expired token, and a "user" field that
/// names another. On a connection that writes, it counts as a use of the token.
std::string Caller(Connection& db, const Request& request);

/// Refuses the request unless the caller is `owner`.
void RequireOwner(Connection& db, const Request& request, const std::string& owner);

/// `prefix` followed by a fresh id of twelve letters and digits.
std::string NewHref(const std::string& prefix);

} // namespace zavvo::server
