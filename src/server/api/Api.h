#pragma once

#include "server/api/Accounts.h"
#include "server/api/Storage.h"
#include "server/seed/ShippedContent.h"

#include <functional>
#include <vector>

namespace zavvo::server {

/// The table of everything that the server answers.
class Api {
public:
    Api(Database& database, ShippedContent shipped, SocialProviders providers, int signUpsPerAddress);
    Api(const Api&) = delete;
    Api& operator=(const Api&) = delete;

    /// Throws a Refusal for whatever is not a success.
    Reply Answer(const Request& request) const;

private:
    struct Route {
        std::string method;
        /// A final "*" stands for an id or a key.
        std::string path;
        std::function<Reply(const Request&)> answer;
    };

    const ShippedContent shipped;
    Accounts accounts;
    Storage storage;
    std::vector<Route> routes;
};

} // namespace zavvo::server
