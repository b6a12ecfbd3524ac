/*
 * Maps each method and path to the code that answers it. The constructor fills the table once,
 * wrapping plain functions so that they run inside a database read or write, and `Answer` runs the
 * first route that fits. The table does not change afterwards, so several threads can search it
 * without a lock. Routes hold references to the members of the `Api` and to the database, which
 * therefore have to outlive them.
 */
#include "server/api/Api.h"

#include "server/Text.h"
#include "server/api/Activity.h"
#include "server/api/Assets.h"
#include "server/api/Pages.h"
#include "server/api/Projects.h"
#include "server/api/Stickers.h"
#include "server/store/Collection.h"
#include "server/store/Database.h"

namespace zavvo::server {
namespace {

bool Matches(std::string_view pattern, std::string_view path) {
    if (!pattern.ends_with('*'))
        return path == pattern;
    pattern.remove_suffix(1);
    return path.starts_with(pattern) && IsAlphanumeric(path.substr(pattern.size()), "._-");
}

} // namespace

Api::Api(Database& database, ShippedContent content, SocialProviders providers, int signUpsPerAddress)
    : shipped(std::move(content)), accounts(database, std::move(providers), signUpsPerAddress),
      storage(database, shipped) {
    // Takes any callable, such as the lambda that `listing` makes, and keeps a copy of it in the
    // route.
    const auto reading = [&database](auto answer) {
        return [&database, answer](const Request& request) {
            return database.Read([&](Connection& db) { return answer(db, request); });
        };
    };
    // The whole answer runs in one write, so its checks and its changes belong together. `Caller`
    // also renews the token on such a connection.
    const auto writing = [&database](Reply (*answer)(Connection&, const Request&)) {
        return [&database, answer](const Request& request) {
            return database.Write([&](Connection& db) { return answer(db, request); });
        };
    };
    const auto listing = [&](const Collection& collection) {
        return reading(
            [&collection](Connection& db, const Request& request) { return Reply{collection.List(db, request)}; });
    };

    // Methods bound straight to `accounts` or `storage` get no connection from here. Sign-up and
    // sign-in rely on this to hash passwords before they open a write.
    routes = {
        // Older clients send the password in the query of a GET.
        {"POST", "/tools/sign-up", std::bind_front(&Accounts::SignUp, &accounts)},
        {"GET", "/tools/sign-up", std::bind_front(&Accounts::SignUp, &accounts)},
        {"POST", "/meta/login", std::bind_front(&Accounts::SignIn, &accounts)},
        {"POST", "/meta/login/oauth", std::bind_front(&Accounts::SignInSocially, &accounts)},
        // The application checks its token at start-up, which counts as a use of it.
        {"GET", "/meta/test_authentication", writing(Accounts::TestToken)},
        {"POST", "/meta/logout", writing(Accounts::SignOut)},
        {"GET", "/users", listing(Collections::Users)},
        {"POST", "/users/*", writing(Accounts::Rename)},
        {"DELETE", "/users/*", writing(Accounts::Delete)},

        {"GET", "/zavvos", listing(Collections::Projects)},
        {"POST", "/zavvos", writing(Projects::Create)},
        {"POST", "/zavvos/*", writing(Projects::Change)},
        {"GET", "/tabs", listing(Collections::Tabs)},
        {"GET", "/placements", reading([](Connection& db, const Request& request) {
             // Both lists share one address. Only the href of the new games' tab selects
             // `NewGames`; without a tab, or with another one, the answer comes from `Placements`.
             const auto tab = request.query.find("tab.href");
             const bool news = tab != request.query.end() && tab->second == Collections::NewTab;
             return Reply{(news ? Collections::NewGames : Collections::Placements).List(db, request)};
         })},

        {"GET", "/likes", listing(Collections::Likes)},
        {"POST", "/likes", writing(Activity::Like)},
        {"POST", "/flags", writing(Activity::Flag)},
        {"POST", "/plays", writing(Activity::Play)},
        {"GET", "/scores", listing(Collections::Scores)},
        {"POST", "/scores", writing(Activity::Score)},
        {"POST", "/meta/clear_leaderboard", writing(Activity::ClearLeaderboard)},

        {"GET", "/assets", listing(Collections::Assets)},
        {"POST", "/assets", writing(Assets::Create)},
        {"POST", "/assets/*", writing(Assets::Change)},
        {"GET", "/signed_policies", std::bind_front(&Storage::IssuePolicy, &storage)},
        {"POST", "/zavvo/", std::bind_front(&Storage::Upload, &storage)},
        {"GET", "/zavvo/*", std::bind_front(&Storage::Download, &storage)},
        {"GET", "/v1/stickers/trending", std::bind_front(FindStickers, std::cref(shipped.stickers))},
        {"GET", "/v1/stickers/search", std::bind_front(FindStickers, std::cref(shipped.stickers))},

        {"GET", "/client_version", listing(Collections::ClientVersions)},
        {"GET", "/web", reading(Pages::SharedGame)},
    };
    // Each route keeps a reference to its page, so the pages have to live as long as the table.
    for (const Pages::Page& page : Pages::All())
        routes.push_back({"GET", page.path, [&page](const Request&) { return Pages::Show(page); }});
}

Reply Api::Answer(const Request& request) const {
    // Method and path have to fit together: a known path asked with another method ends in the
    // same 404 as an unknown one.
    for (const Route& route : routes)
        if (route.method == request.method && Matches(route.path, request.path))
            return route.answer(request);
    throw Refusal(404, "there is nothing at this address");
}

} // namespace zavvo::server
