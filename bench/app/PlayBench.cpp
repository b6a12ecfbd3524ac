#include "../Memory.h"
#include "app/ZavvoApp.h"
#include "engine/scene/Scenes.h"
#include "platform/Application.h"
#include "support/TemporaryFolder.h"
#include "ui/player/LoadingManager.h"
#include "ui/startup/TransitionManager.h"

#include <benchmark/benchmark.h>

#include <string>

namespace zavvo {
namespace {

/// One frame of a sample game that plays in a 1280x800 window, with the application's own server: stepped, drawn and
/// read back, as fast as it goes.
void PlayASampleGame(benchmark::State& state, const std::string& id) {
    const TemporaryFolder folder;
    ZavvoApp app({.link = "zavvo://play?project=/zavvos/" + id, .dataFolder = folder.Path().string()});
    app.Open();
    app.Window().resize(1280, 800);
    const auto stepUntil = [](const std::function<bool()>& done) {
        Application::PumpUntil([&] { return Engine::Current().Step(), done(); });
    };
    stepUntil([] {
        return Scenes::I().ActiveName() == SceneNames::Player && !Scenes::I().IsLoadPending() &&
               LoadingManager::I().property("loaded").toBool();
    });
    LoadingManager::I().Play();
    stepUntil([frames = 0]() mutable { return ++frames > 60; });

    for (auto _ : state) {
        Engine::Current().Step();
        benchmark::DoNotOptimize(app.Window().grabWindow());
    }
    state.counters["resident_MB"] = ResidentMegabytes();
    state.counters["heap_MB"] = HeapMegabytes();
}

// In the order of the tabs' pages.
[[maybe_unused]] const bool Registered = [] {
    for (const char* id :
         {"SampleFoxRun", "SampleRocket", "SampleBricks", "SampleRacing", "SampleFlying", "SampleDances"})
        benchmark::RegisterBenchmark((std::string("PlayASampleGame/") + id).c_str(), PlayASampleGame, std::string(id))
            ->Iterations(300)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
} // namespace zavvo
