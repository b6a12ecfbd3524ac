/*
 * Ties requests to users through random tokens. `IssueToken` stores the hash of a new one,
 * `Caller` looks up the hash of the one that a request carries, and `RequireOwner` compares the
 * user found with an owner.
 */
#include "server/api/Access.h"

#include "server/Crypto.h"
#include "server/http/Reply.h"
#include "server/http/Request.h"
#include "server/store/Connection.h"

namespace zavvo::server {

std::string IssueToken(Connection& db, const Request& request, const std::string& href) {
    std::string token = Crypto::RandomText(43);
    db.Run("INSERT INTO tokens (hash, user, used_at) VALUES (?, ?, ?)", Crypto::Sha256(token), href, request.time);
    // Whoever held one that has run out signs in again, and gets a new one.
    db.Run("DELETE FROM tokens WHERE used_at <= ?", request.time - request.tokenLifetime);
    return token;
}

std::string Caller(Connection& db, const Request& request) {
    const std::string hash = Crypto::Sha256(request.Token());
    // The strict comparison mirrors the `<=` of the clean-up in `IssueToken`: a token last used
    // exactly one lifetime ago is refused here and deleted there.
    const auto caller =
        db.Find("SELECT user FROM tokens WHERE hash = ? AND used_at > ?", hash, request.time - request.tokenLifetime);
    if (!caller)
        throw Refusal::Prohibited("sign in first", 401);
    // A missing field stands for the caller.
    if (request.Optional("user").value_or(*caller) != *caller)
        throw Refusal::Prohibited("you cannot act for another user");
    // Requests answered on a read-only connection do not prolong the token.
    if (!db.IsReadOnly())
        db.Run("UPDATE tokens SET used_at = ? WHERE hash = ?", request.time, hash);
    return *caller;
}

void RequireOwner(Connection& db, const Request& request, const std::string& owner) {
    if (Caller(db, request) != owner)
        throw Refusal::Prohibited("that belongs to another user");
}

std::string NewHref(const std::string& prefix) {
    return prefix + Crypto::RandomText(12);
}

} // namespace zavvo::server
