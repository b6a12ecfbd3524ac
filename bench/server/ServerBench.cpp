/*
 * Measures a LocalServer over loopback HTTP, with the server and its clients in one process. Rows
 * go straight into server.db before a server starts on the folder, and their hrefs are computed
 * from numbers, so a request can name a row without looking it up. The load test and the start-up
 * test share one large Classroom, while the New tab test builds a ClassOfGames of the size it is
 * given. Replies are checked as well as timed: the load test counts bad ones, the New tab test
 * throws.
 */
#include "server/Crypto.h"
#include "server/LocalServer.h"
#include "server/store/Database.h"

#include <algorithm>
#include <fstream>
#include <latch>
#include <random>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace zavvo::server {
namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

constexpr int Clients = 30;
constexpr int ProjectCount = 10'000;
constexpr int StarterAssets = 1000;
constexpr int RequestsPerClient = 200;
constexpr int PageSize = 20;

const std::string Document(20'000, 'x');

std::string UserHref(int number) {
    return fmt::format("/users/{:012}", number);
}

std::string ProjectHref(int number) {
    return fmt::format("/zavvos/{:012}", number);
}

/// The folders of a busy classroom, filled once. The token of each user is their href.
class Classroom {
public:
    Classroom() {
        std::filesystem::create_directories(options.shareFolder / "starter");
        Json assets;
        for (int i = 0; i < StarterAssets; ++i) {
            const std::string id = fmt::format("asset{}", i);
            for (const char* suffix : {".png", "_small.png"})
                std::ofstream(options.shareFolder / "starter" / (id + suffix)) << id;
            assets.push_back({{"id", id},
                              {"name", id},
                              {"asset_type", "image"},
                              {"categories", Json::array({"Things"})},
                              {"file", id + ".png"},
                              {"preview", id + "_small.png"}});
        }
        std::ofstream(options.shareFolder / "starter/art.json") << Json{{"assets", assets}};

        Database(options.dataFolder / "server.db").Write([](Connection& db) {
            for (int i = 0; i < Clients; ++i) {
                db.Run("INSERT INTO users (url, handle, created_at) VALUES (?, ?, 0)", UserHref(i), i);
                // Used just now, or the server would take the sign-in for one that has run out.
                db.Run("INSERT INTO tokens (hash, user, used_at) VALUES (?, ?, CAST(strftime('%s', 'now') AS INTEGER))",
                       Crypto::Sha256(UserHref(i)), UserHref(i));
            }
            // Projects go round the users, so project 31 belongs to user 1 and everyone owns at
            // least 333. Below 30, project n belongs to user n, which Save relies on.
            for (int i = 0; i < ProjectCount; ++i) {
                db.Run("INSERT INTO projects (url, user, name, description, image_url, client_version, play_count, "
                       "created_at, updated_at) VALUES (?, ?, ?, ?, '/zavvo/cover.png', '002.005.034', ?, 0, 0)",
                       ProjectHref(i), UserHref(i % Clients), Crypto::RandomText(12), Crypto::RandomText(80), i % 97);
                db.Run("INSERT INTO documents (project, text) VALUES (?, ?)", ProjectHref(i), Document);
            }
        });
        LocalServer(options).Start();
    }
    ~Classroom() { std::filesystem::remove_all(folder); }

    static const LocalServer::Options& Options() {
        // Built on the first call, and so only when a benchmark that needs it runs; its destructor
        // removes the folder at exit.
        static const Classroom Shared;
        return Shared.options;
    }

private:
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("zavvo-" + Crypto::RandomText(8));
    const LocalServer::Options options{.dataFolder = folder / "data", .shareFolder = folder / "share"};
};

/// A page of a tab, asked for by hrefs, or a sorted page of a user's own projects.
std::string PageOfHeaders(std::mt19937& random) {
    std::string target = "/zavvos?_exclude=app_data,remix_source,created_at,client_version,_id&";
    if (random() % 2 == 0) {
        // The plus is already escaped, since the clients turn URL encoding off and a bare one in a
        // query can be read as a space.
        constexpr const char* Sorts[] = {"-created_at", "-views", "%2bname"};
        // Skips are 0, 20, 40, 60 or 80, so a page ends at row 100 at the latest, well within the
        // 333 projects that each user owns, and is full.
        return target + fmt::format("_limit={}&_skip={}&_sort={}&user.href={}&client_version$lte=002.005.999"
                                    "&client_version$gte=002.000.000",
                                    PageSize, random() % 5 * PageSize, Sorts[random() % 3],
                                    UserHref(random() % Clients));
    }
    target += "url$in=";
    // The last step adds 19 * 401 = 7619, less than ProjectCount, so the twenty hrefs differ. From
    // 9000, the fourth is (9000 + 1203) % 10000 = project 203.
    for (int i = 0, first = random() % ProjectCount; i < PageSize; ++i)
        target += ProjectHref((first + i * 401) % ProjectCount) + ",";
    return target;
}

// The signature is the MD5 of the document followed by the user's href, which is also the bearer
// token. A failed connection gives false, like any status but 200.
bool Save(httplib::Client& http, int user) {
    const auto result =
        http.Post(ProjectHref(user), httplib::Headers{{"Authorization", "Bearer " + UserHref(user)}},
                  httplib::MultipartFormDataItems{
                      {"app_data", Document}, {"_zavvo_app_data_signature", Crypto::Md5(Document + UserHref(user))}});
    return result && result->status == 200;
}

/// Every client asks for pages without a pause, and saves a project after each twentieth.
void ThirtyClientsPageThroughTenThousandProjects(benchmark::State& state) {
    LocalServer server(Classroom::Options());
    server.Start();
    // A slot for each request, so the threads write without a lock: request 5 of user 2 goes to 2
    // * 200 + 5 = 405.
    std::vector<double> milliseconds(Clients * RequestsPerClient);
    std::atomic<int> failures = 0;

    for (auto _ : state) {
        // Holds every client back until all thirty have been set up, so that the load starts at
        // once.
        std::latch together(Clients);
        // Declared after the latch, so it is destroyed first: that joins the threads while the
        // latch still exists and before the iteration's time ends.
        std::vector<std::jthread> clients;
        for (int user = 0; user < Clients; ++user) {
            clients.emplace_back([&, user] {
                std::mt19937 random(user);
                httplib::Client http("127.0.0.1", server.Port());
                http.set_keep_alive(true);
                http.set_tcp_nodelay(true);
                http.set_url_encode(false);
                together.arrive_and_wait();
                for (int i = 0; i < RequestsPerClient; ++i) {
                    const std::string target = PageOfHeaders(random);
                    const auto start = Clock::now();
                    const auto result = http.Get(target);
                    milliseconds[user * RequestsPerClient + i] =
                        std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                    // Each header holds one more object, its user, and the list is one too.
                    failures += !result || std::ranges::count(result->body, '{') != 2 * PageSize + 1;
                    // Users save at different turns: user 3 after requests 3, 23 and so on up to
                    // 183, ten times in all.
                    failures += i % 20 == user % 20 && !Save(http, user);
                }
            });
        }
    }

    // Of 6000 sorted times, the median is at index 3000 and the 95th percentile at 5700.
    std::ranges::sort(milliseconds);
    state.counters["pages"] = static_cast<double>(milliseconds.size());
    state.counters["failures"] = failures.load();
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p95_ms"] = milliseconds[milliseconds.size() * 95 / 100];
}
// One iteration is already 6000 pages. The CPU time is that of the whole process, clients and
// server alike.
BENCHMARK(ThirtyClientsPageThroughTenThousandProjects)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

/// A server with `games` games of 30 pupils, at a fresh address.
class ClassOfGames {
public:
    explicit ClassOfGames(int games) {
        Database(options.dataFolder / "server.db").Write([games](Connection& db) {
            for (int i = 0; i < Clients; ++i)
                db.Run("INSERT INTO users (url, handle, created_at) VALUES (?, ?, 0)", UserHref(i), i);
            for (int i = 0; i < games; ++i) {
                // Every fiftieth game is archived: 30 of 1500, or 300 of 15,000.
                db.Run("INSERT INTO projects (url, user, name, description, image_url, client_version, play_count, "
                       "archived, created_at, updated_at) VALUES (?, ?, ?, '', '/zavvo/cover.png', '002.005.034', ?, "
                       "?, 0, 0)",
                       ProjectHref(i), UserHref(i % Clients), Crypto::RandomText(12), i % 97, int64_t{i % 50 == 0});
                db.Run("INSERT INTO documents (project, text) VALUES (?, '{}')", ProjectHref(i));
            }
        });
        server.Start();
    }
    ~ClassOfGames() {
        // Members outlive this body, so the server has to be stopped by hand before its folder is
        // removed.
        server.Stop();
        std::filesystem::remove_all(folder);
    }

    int Port() const { return server.Port(); }

private:
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("zavvo-" + Crypto::RandomText(8));
    const LocalServer::Options options{.dataFolder = folder / "data", .shareFolder = folder / "share"};
    LocalServer server{options};
};

/// A page of the "New" tab as the community's feed asks for it: the tabs with their counts, a page of the tab's
/// placements, and the headers of their games.
void NewTabPage(benchmark::State& state) {
    // Built outside the timed loop, but anew each time the library calls the function with another
    // iteration count.
    const ClassOfGames games(static_cast<int>(state.range(0)));
    httplib::Client http("127.0.0.1", games.Port());
    http.set_keep_alive(true);
    http.set_tcp_nodelay(true);
    http.set_url_encode(false);
    const auto objects = [&](const std::string& target) {
        const auto result = http.Get(target);
        if (!result || result->status != 200)
            throw std::runtime_error("no answer to " + target);
        return Json::parse(result->body).at("objects");
    };
    for (auto _ : state) {
        // Three requests that must follow each other: the tab's url selects the placements, and
        // their hrefs select the games.
        const Json tabs = objects("/tabs?_limit=50&_sort=-weight&environments_list=app:planet_zavvo");
        const auto tab = std::ranges::find(tabs, "New", [](const Json& tab) { return tab.at("name"); });
        const Json page =
            objects("/placements?_limit=20&tab.href=" + tab->at("url").get<std::string>() + "&_skip=0&_sort=-weight");
        std::string hrefs;
        for (const Json& placement : page)
            hrefs += (hrefs.empty() ? "" : ",") + placement.at("zavvo").at("href").get<std::string>();
        if (objects("/zavvos?_exclude=app_data,remix_source&url$in=" + hrefs).size() != 20)
            throw std::runtime_error("the page is not full");
        benchmark::DoNotOptimize(tab->at("placement_count").get<int>());
    }
}
BENCHMARK(NewTabPage)->Arg(1500)->Arg(15'000)->Unit(benchmark::kMillisecond)->MinTime(2);

// Each iteration builds, starts and destroys a server. Fetching the options first keeps the
// filling of the folder out of the timing.
void StartAndStopWithASeededDataFolder(benchmark::State& state) {
    const auto& options = Classroom::Options();
    for (auto _ : state)
        LocalServer(options).Start();
}
BENCHMARK(StartAndStopWithASeededDataFolder)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zavvo::server
