#pragma once

#include "server/api/SignInThrottle.h"
#include "server/api/SocialProviders.h"
#include "server/http/Reply.h"
#include "server/http/Request.h"

namespace zavvo::server {

class Connection;
class Database;

/// Signing up and in, and the changes that users make to their own account.
class Accounts {
public:
    /// One address may make `signUpsPerAddress` accounts at once, and then one more after a wait that grows each time.
    Accounts(Database& database, SocialProviders providers, int signUpsPerAddress);

    /// Password accounts may share an e-mail address: brothers and sisters give their parent's.
    Reply SignUp(const Request& request);
    Reply SignIn(const Request& request);
    /// Makes the account on its first use.
    Reply SignInSocially(const Request& request);

    /// Counts as a use of the token. Tells the caller its own e-mail address and the identity of this database, by
    /// which a device tells a database that has replaced another.
    static Reply TestToken(Connection& db, const Request& request);
    static Reply Rename(Connection& db, const Request& request);
    /// Ends the caller's token, whoever holds a copy of it. Any other token of the account, on another computer, stays.
    static Reply SignOut(Connection& db, const Request& request);
    /// Takes the user's projects, assets, files, likes and scores with it, except what the projects of others use.
    static Reply Delete(Connection& db, const Request& request);

private:
    Database& database;
    const SocialProviders providers;
    SignInThrottle throttle;
    /// For each computer. A class behind one address makes its accounts in one lesson.
    SignInThrottle signUps;
};

} // namespace zavvo::server
