#include "server/api/Access.h"

#include "server/Crypto.h"
#include "server/http/Reply.h"
#include "server/http/Request.h"
#include "server/store/Connection.h"

namespace zavvo::server {

std::string IssueToken(Connection& db, const std::string& href) {
    std::string token = Crypto::RandomText(43);
    db.Run("INSERT INTO tokens (hash, user) VALUES (?, ?)", Crypto::Sha256(token), href);
    return token;
}

std::string Caller(Connection& db, const Request& request) {
    const std::string token = request.Token();
    const auto caller = db.Find("SELECT user FROM tokens WHERE hash = ?", Crypto::Sha256(token));
    if (!caller)
        throw Refusal::Prohibited("sign in first", 401);
    if (request.Optional("user").value_or(*caller) != *caller)
        throw Refusal::Prohibited("you cannot act for another user");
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
