/*
 * Creates, signs in, renames and deletes accounts. Sign-up and both kinds of sign-in do their slow
 * or outside checks first and then open a write of their own, which ends in `SignedIn` with a new
 * token. The static methods work on a connection that the caller has opened, and find the user
 * through the token. Handles and e-mail addresses are lowered before they are stored or looked up,
 * so letter case makes no difference.
 */
#include "server/api/Accounts.h"

#include "server/Crypto.h"
#include "server/Text.h"
#include "server/api/Access.h"
#include "server/store/Collection.h"
#include "server/store/Database.h"

#include <map>
#include <set>

#include <nlohmann/json.hpp>

namespace zavvo::server {
namespace {

constexpr size_t ShortestPassword = 6;
constexpr size_t LongestPassword = 256;
constexpr size_t LongestEmail = 320;

std::optional<std::string> UserWithHandle(Connection& db, const std::string& handle) {
    return db.Find("SELECT url FROM users WHERE handle = ?", handle);
}

/// Status 400 is what makes the screens ask for another name.
std::string ClaimHandle(Connection& db, const Request& request, const std::string& user) {
    std::string handle = LowerCase(request.Required("handle"));
    if (handle.size() < 3 || handle.size() > 30 || !IsAlphanumeric(handle, "_-."))
        throw Refusal(400, "a handle is 3 to 30 letters, digits, dots, hyphens or underscores");
    // A free handle falls back to `user` and passes, and so does the handle that the user already
    // has. Only one held by somebody else is refused. At sign-up `user` is a fresh href, so any
    // holder counts as somebody else.
    if (UserWithHandle(db, handle).value_or(user) != user)
        throw Refusal(400, "that handle is taken");
    return handle;
}

/// Gives away nothing about the person; the application offers to change it straight away.
std::string InventHandle(Connection& db) {
    std::string handle;
    do
        handle = "maker_" + LowerCase(Crypto::RandomText(5));
    while (UserWithHandle(db, handle));
    return handle;
}

/// Gives what the projects of other users use to the first of them: the assets that their documents name, taken out of
/// the library, and the files of those and of the covers and assets of others. The rest goes with the account.
void HandOverWhatOthersUse(Connection& db, const std::string& user) {
    constexpr std::string_view AssetsPath = "/assets/";
    // From id to href: "/assets/abc123" is kept under "abc123". `std::less<>` lets a slice of a
    // document be looked up without making a string of it.
    std::map<std::string, std::string, std::less<>> assets;
    // The distinct lengths of those ids. The scan below tests for a closing quote only at these
    // distances.
    std::set<size_t> idLengths;
    for (auto owned = db.Query("SELECT url FROM assets WHERE user = ?", user); owned.executeStep();) {
        const std::string url = owned.getColumn(0).getString();
        idLengths.insert(url.size() - AssetsPath.size());
        assets.emplace(url.substr(AssetsPath.size()), url);
    }
    // From asset to new owner. Documents come in the order of their projects' serials and
    // `try_emplace` keeps the first entry, so the earliest project that names an asset decides.
    // The search ends early once each asset has a taker.
    std::map<std::string, std::string> takers;
    auto documents = db.Query("SELECT p.user, d.text FROM projects p CROSS JOIN documents d ON d.project = p.url "
                              "WHERE p.user != ? AND NOT p.archived ORDER BY p.serial",
                              user);
    while (!assets.empty() && takers.size() < assets.size() && documents.executeStep()) {
        const SQLite::Column text = documents.getColumn(1);
        // A view of SQLite's own buffer, valid only until the next step of the query. With an id
        // length of 6 and a quote at 10, the closing quote has to be at 17.
        const std::string_view document(static_cast<const char*>(text.getBlob()), text.getBytes());
        // A document names an asset by its id, as a JSON string; escapes inside other strings do not matter.
        for (size_t quote = document.find('"'); quote != document.npos; quote = document.find('"', quote + 1))
            for (const size_t length : idLengths)
                if (const size_t end = quote + 1 + length; end < document.size() && document[end] == '"')
                    if (const auto named = assets.find(document.substr(quote + 1, length)); named != assets.end())
                        takers.try_emplace(named->second, documents.getColumn(0).getString());
    }
    for (const auto& [asset, taker] : takers)
        db.Run("UPDATE assets SET user = ?, active = 0 WHERE url = ?", taker, asset);

    // Has to follow the update of the assets: those handed over now belong to somebody else, so
    // the second and third SELECT find their files and covers too. Only files still owned by the
    // leaving user change hands.
    db.Run("UPDATE file_owners SET user = used.user FROM ("
           "SELECT image_url AS address, user FROM projects WHERE user != ?1 AND NOT archived "
           "UNION ALL SELECT file_url, user FROM assets WHERE user != ?1 "
           "UNION ALL SELECT image_url, user FROM assets WHERE user != ?1) AS used "
           "WHERE file_owners.user = ?1 AND file_owners.address = used.address",
           user);
}

Reply SignedIn(Connection& db, const Request& request, const std::string& user) {
    return {nlohmann::json{{"access_token", {{"token", IssueToken(db, request, user)}}}, {"user_href", user}}.dump()};
}

} // namespace

Accounts::Accounts(Database& database, SocialProviders providers, int signUpsPerAddress)
    : database(database), providers(std::move(providers)), signUps(signUpsPerAddress, "too many new accounts") {
    // Made by the first server to open the database, older ones included, and kept in it; a new database has another.
    database.Write([](Connection& db) {
        db.Run("INSERT OR IGNORE INTO settings (name, value) VALUES ('identity', ?)", Crypto::RandomText(24));
    });
}

Reply Accounts::SignUp(const Request& request) {
    const std::string email = LowerCase(request.Required("email", LongestEmail));
    const std::string password = request.Required("password", LongestPassword);
    if (email.find('@') == std::string::npos)
        throw Refusal(422, "that is not an e-mail address");
    if (password.size() < ShortestPassword)
        throw Refusal(422, "the password is too short");

    // The empty first part makes all sign-ups from one address count together, whatever they ask
    // for. It comes after the cheap checks, so a malformed form uses up nothing, and before the
    // slow hashing.
    signUps.Admit({"", request.peer}, request.time);
    const std::string hash = Crypto::HashPassword(password);
    // The handle is checked and the row inserted within one write, so that no other sign-up can
    // take the name in between.
    return database.Write([&](Connection& db) {
        const std::string user = NewHref("/users/");
        db.Run("INSERT INTO users (url, handle, email, password_hash, created_at) VALUES (?, ?, ?, ?, ?)", user,
               ClaimHandle(db, request, user), email, hash, request.time);
        return SignedIn(db, request, user);
    });
}

Reply Accounts::SignIn(const Request& request) {
    const std::string handle = LowerCase(request.Required("handle"));
    const std::string password = request.Required("password", LongestPassword);
    // An unknown handle, an account without a password and a wrong password share this refusal, so
    // the reply does not tell them apart.
    const Refusal wrong(401, "wrong handle or password");

    // Accounts made by `SignInSocially` have no password hash and are not found here.
    const auto hash = database.Read([&](Connection& db) {
        return db.Find("SELECT password_hash FROM users WHERE handle = ? AND password_hash NOT NULL", handle);
    });
    if (!hash)
        throw wrong;
    // The salted hash names the account, whatever happens to its handle meanwhile.
    const SignInThrottle::Guesser guesser{*hash, request.peer};
    // Comes before the slow verification, so an attempt that is not admitted costs no hashing.
    // `Forgive` is reached only with the right password.
    throttle.Admit(guesser, request.time);
    if (!Crypto::VerifyPassword(*hash, password))
        throw wrong;
    throttle.Forgive(guesser);

    return database.Write([&](Connection& db) {
        // The handle may have passed to another account, or the account may be gone, since the
        // hash was read. Asking for both again gives a token only for the account whose password
        // was verified.
        const auto user = db.Find("SELECT url FROM users WHERE handle = ? AND password_hash = ?", handle, *hash);
        if (!user)
            throw wrong;
        return SignedIn(db, request, *user);
    });
}

Reply Accounts::SignInSocially(const Request& request) {
    const std::string provider = request.Required("provider");
    const auto identity = providers.Confirm(provider, request.Required("token"), request.time);
    // No address becomes NULL rather than an empty string. In SQL nothing equals NULL, so people
    // without an address do not clash with each other in the search below.
    const auto email = identity.email.empty() ? std::nullopt : std::optional(LowerCase(identity.email));

    return database.Write([&](Connection& db) {
        auto user =
            db.Find("SELECT url FROM users WHERE provider = ? AND provider_subject = ?", provider, identity.subject);
        // The provider and its subject identify the account, so a returning user gets in even if
        // the e-mail address has changed. The address matters only when an account has to be made,
        // and then one used by any account, with a password or not, is refused.
        if (!user) {
            // The screens look for exactly these words.
            if (db.Find("SELECT 1 FROM users WHERE email = ?", email))
                throw Refusal(409, "Email is already exist");
            user = NewHref("/users/");
            db.Run("INSERT INTO users (url, handle, email, provider, provider_subject, created_at) "
                   "VALUES (?, ?, ?, ?, ?, ?)",
                   user, InventHandle(db), email, provider, identity.subject, request.time);
        }
        return SignedIn(db, request, *user);
    });
}

Reply Accounts::TestToken(Connection& db, const Request& request) {
    const std::string user = Caller(db, request);
    const auto email = db.Find("SELECT email FROM users WHERE url = ?", user);
    // The identity can be read without a check because the constructor has stored it.
    return {nlohmann::json{{"user_href", user},
                           {"email", email.value_or("")},
                           {"database", *db.Find("SELECT value FROM settings WHERE name = 'identity'")}}
                .dump()};
}

Reply Accounts::Rename(Connection& db, const Request& request) {
    // The path of the request is itself the href, and so the key of the row: "/users/abc" names
    // the user "/users/abc".
    const std::string& user = request.path;
    RequireOwner(db, request, user);
    db.Run("UPDATE users SET handle = ? WHERE url = ?", ClaimHandle(db, request, user), user);
    return {Collections::Users.Record(db, request, user)};
}

// A token that is not known, or has ended already, has nothing left to end: the sign-out succeeds all the same.
Reply Accounts::SignOut(Connection& db, const Request& request) {
    db.Run("DELETE FROM tokens WHERE hash = ?", Crypto::Sha256(request.Token()));
    return {};
}

Reply Accounts::Delete(Connection& db, const Request& request) {
    RequireOwner(db, request, request.path);
    // Has to come before the deletion, which takes everything still in the user's name.
    HandOverWhatOthersUse(db, request.path);
    db.Run("DELETE FROM users WHERE url = ?", request.path);
    return {};
}

} // namespace zavvo::server
