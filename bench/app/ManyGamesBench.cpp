#include "../Memory.h"
#include "app/ZavvoApp.h"
#include "engine/scene/Scenes.h"
#include "platform/Application.h"
#include "platform/Json.h"
#include "platform/files/Credentials.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "runtime/document/records/ApiDataZavvo.h"
#include "services/api/ApiConsts.h"
#include "services/api/ApiRequest.h"
#include "services/api/UserData.h"
#include "support/TemporaryFolder.h"
#include "support/server/TestServer.h"
#include "ui/player/LoadingManager.h"
#include "ui/startup/TransitionManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace zavvo {
namespace {

constexpr int Variants = 5;
constexpr int Games = 30;

/// The starter library's ids, by kind of asset, in the order of its manifests.
std::map<std::string, std::vector<std::string>> StarterIds() {
    std::map<std::string, std::vector<std::string>> ids;
    std::vector<std::filesystem::path> manifests;
    for (const auto& file : std::filesystem::directory_iterator(Paths::Share() / "starter")) {
        if (file.path().extension() == ".json")
            manifests.push_back(file.path());
    }
    std::ranges::sort(manifests);
    for (const auto& manifest : manifests) {
        for (const Json& asset : JsonArray(ParseJson(Files::Read(manifest).value()).value(), "assets"))
            ids[JsonText(asset, "asset_type")].push_back(JsonText(asset, "id"));
    }
    return ids;
}

/// Each asset of the starter library that the document names, put in the place of another of its kind: variant 0 is
/// the document itself, and every other shows other pictures and plays other songs.
void Swap(Json& document, const std::map<std::string, std::pair<const std::vector<std::string>*, std::size_t>>& kinds,
          int variant) {
    if (document.is_object() || document.is_array()) {
        for (Json& member : document)
            Swap(member, kinds, variant);
    } else if (document.is_string()) {
        if (const auto found = kinds.find(document.get<std::string>()); found != kinds.end()) {
            const auto& [ids, index] = found->second;
            // Steps of a prime, so that the variants of a game share as few pictures as the library allows.
            document = (*ids)[(index + static_cast<std::size_t>(variant) * 37) % ids->size()];
        }
    }
}

/// Thirty games: the six sample games, and four variants of each with other assets of the starter library.
std::vector<ApiDataZavvo> DifferentGames() {
    const std::map<std::string, std::vector<std::string>> ids = StarterIds();
    std::map<std::string, std::pair<const std::vector<std::string>*, std::size_t>> kinds;
    for (const auto& [kind, list] : ids) {
        for (std::size_t i = 0; i < list.size(); ++i)
            kinds[list[i]] = {&list, i};
    }
    const std::filesystem::path samples = Paths::Share() / "samples";
    const Json listing = ParseJson(Files::Read(samples / "samples.json").value()).value();
    std::vector<ApiDataZavvo> games;
    for (int variant = 0; variant < Variants; ++variant) {
        for (const Json& entry : JsonArray(listing, "games")) {
            Json document = ParseJson(Files::Read(samples / JsonText(entry, "document")).value()).value();
            Swap(document, kinds, variant);
            ApiDataZavvo game =
                ApiDataZavvo::Create(ApiDataZavvoHeader(fmt::format("{} {}", JsonText(entry, "name"), variant), ""));
            game.header->Bitmap = Files::Read(samples / JsonText(entry, "cover")).value();
            game.data = document.dump();
            games.push_back(std::move(game));
        }
    }
    return games;
}

struct Published {
    std::vector<ApiDataZavvoHeader> games;
    /// The sign-in of the child who plays them.
    std::string player;
};

/// Publishes the games as one child's, from another computer, and makes the account of another who plays them.
Published Publish(const std::vector<ApiDataZavvo>& games) {
    const TemporaryFolder elsewhere;
    const std::filesystem::path own = Paths::Data();
    Paths::SetData(elsewhere.Path());
    Published published;
    {
        const Engine engine;
        published.player = TestServer::SignUp("ada");
        UserData::I().SetUserToken(TestServer::SignUp("mika"));
        TestServer::Settle();
        for (const ApiDataZavvo& game : games) {
            const std::string cover = TestServer::Upload(game.header->Bitmap, "png");
            const HttpResponse saved =
                TestServer::Fetch(ApiRequest::SaveZavvo({}, game, cover.substr(ApiConsts::AwsUrl().size()), false));
            published.games.push_back(ApiDataZavvoHeader::Create(ParseJson(saved.body).value()).value());
        }
    }
    Paths::SetData(own);
    return published;
}

void StepUntil(const std::function<bool()>& done) {
    Application::PumpUntil([&] { return Engine::Current().Step(), done(); });
}

void Open(std::string_view scene) {
    StepUntil([scene] { return Scenes::I().ActiveName() == scene && !Scenes::I().IsLoadPending(); });
    for (int frame = 0; frame < 10; ++frame)
        Engine::Current().Step();
}

/// An afternoon of play: thirty different games, each chosen in the feed, played for two seconds in a 1280x800 window
/// and left for the feed again, in one run of the program. The memory that it holds on the feed after each, and while
/// the last one plays.
void ThirtyGamesOneAfterTheOther(benchmark::State& state) {
    TestServer server;
    const auto [games, player] = Publish(DifferentGames());
    const TemporaryFolder folder;
    ZavvoApp app({.dataFolder = folder.Path().string(), .serverUrl = server.network.BaseUrl()});
    Credentials::Write("userToken", player);
    app.Open();
    app.Window().resize(1280, 800);
    Open(UserData::I().LastFeedSceneName);
    for (auto _ : state) {
        double first = 0;
        double most = 0;
        for (int game = 0; game < Games; ++game) {
            UserData::I().CurrentZavvo = ApiDataZavvo::Create(games.at(game));
            TransitionManager::I().LoadPlayer();
            Open(SceneNames::Player);
            StepUntil([] { return LoadingManager::I().property("loaded").toBool(); });
            LoadingManager::I().Play();
            StepUntil([frames = 0]() mutable { return ++frames > 60; });
            benchmark::DoNotOptimize(app.Window().grabWindow());
            if (game == Games - 1)
                state.counters["resident_MB_playing_the_last"] = ResidentMegabytes();
            LoadingManager::I().ReturnToMenu();
            Open(UserData::I().LastFeedSceneName);
            benchmark::DoNotOptimize(app.Window().grabWindow());
            const double resident = ResidentMegabytes();
            state.counters[fmt::format("resident_MB_after_{:02}", game + 1)] = resident;
            if (game == 0)
                state.counters["heap_MB_after_the_first"] = HeapMegabytes();
            first = game == 0 ? resident : first;
            most = std::max(most, resident);
        }
        state.counters["most_over_the_first_percent"] = 100 * (most - first) / first;
        state.counters["heap_MB_at_the_end"] = HeapMegabytes();
    }
}
BENCHMARK(ThirtyGamesOneAfterTheOther)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zavvo
