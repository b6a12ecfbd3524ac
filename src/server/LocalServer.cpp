/*
 * Joins the database, the API and the HTTP server into one `Running` object that `Start` makes and
 * `Stop` destroys. The HTTP server gives each request to `Running::Answer`, which stamps it with
 * the time and the token lifetime and passes it to the API. Refusals go through as they are; other
 * standard exceptions are logged and become status 500, or 507 when the disk is full.
 */
#include "server/LocalServer.h"

#include "server/api/Access.h"
#include "server/api/Api.h"
#include "server/http/HttpServer.h"
#include "server/seed/Seeder.h"
#include "server/store/Database.h"

#include <cstdio>

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include <fmt/format.h>

namespace zavvo::server {

struct LocalServer::Running {
    explicit Running(const Options& options)
        : options(options), database(options.dataFolder / "server.db"),
          api(database, Seeder(options.shareFolder, Now(), options.log).Seed(database),
              SocialProviders(options.dataFolder / "providers.json"), options.signUpsPerAddress),
          http(options.host, options.port, [this](Request& request) { return Answer(request); }) {}

    int64_t Now() const { return std::chrono::system_clock::to_time_t(options.clock()); }

    Reply Answer(Request& request) {
        request.time = Now();
        request.tokenLifetime = options.tokenLifetime.count();
        try {
            return api.Answer(request);
        } catch (const OlderClient& refusal) {
            // This handler has to stand before the one for `Refusal`, its base class, which would
            // otherwise take the exception without a log line.
            options.log(
                fmt::format("{} {:?} from {} refused: {}", request.method, request.path, request.peer, refusal.what()));
            throw;
        } catch (const Refusal&) {
            throw;
        } catch (const SQLite::Exception& error) {
            // The low byte of an extended SQLite code is its primary code: 266, a failed read,
            // counts as 10 and goes to `Failure`.
            if ((error.getErrorCode() & 0xff) != SQLITE_FULL)
                throw Failure(request, error);
            // What is stored stays, and the clients keep what they sent: nothing is lost, but nothing more fits.
            options.log(fmt::format("{} {:?} found the disk full", request.method, request.path));
            throw Refusal(507, "the server's disk is full");
        } catch (const std::exception& error) {
            throw Failure(request, error);
        }
    }

    Refusal Failure(const Request& request, const std::exception& error) const {
        // Never the query or the form: older clients send passwords and tokens in the query.
        options.log(fmt::format("{} {:?} failed: {}", request.method, request.path, error.what()));
        return {500, "the server could not do that"};
    }

    // Members are built in this order and destroyed in reverse. `http` stays last because its
    // threads call `Answer`, which uses the others.
    const Options options;
    Database database;
    Api api;
    HttpServer http;
};

LocalServer::LocalServer(Options given) : options(std::move(given)) {
    if (!options.log)
        options.log = [](std::string_view line) { std::fputs(fmt::format("server: {}\n", line).c_str(), stderr); };
}

LocalServer::~LocalServer() = default;

void LocalServer::Start() {
    if (running)
        return;
    // If this throws, `running` stays empty and `Start` can be called again.
    running = std::make_unique<Running>(options);
    // Replaces a 0 with the port really in use, for `BaseUrl` and the next `Start`.
    options.port = running->http.Port();
}

void LocalServer::Stop() {
    running.reset();
}

std::string LocalServer::BaseUrl() const {
    return Origin(options.host, options.port) + "/";
}

} // namespace zavvo::server
