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

/// Eight applications one after the other in one process, each playing a sample game for two seconds in a 1280x800
/// window: what the process holds once each has gone. What the first one leaves is Qt's and the graphics driver's
/// once-per-process set-up; what the others add is kept per application.
void ApplicationsOneAfterTheOther(benchmark::State& state) {
    int instances = 0;
    double heapAfterFirst = 0;
    for (auto _ : state) {
        {
            const TemporaryFolder folder;
            ZavvoApp app({.link = "zavvo://play?project=/zavvos/SampleFoxRun", .dataFolder = folder.Path().string()});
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
            benchmark::DoNotOptimize(app.Window().grabWindow());
            state.counters["resident_MB_playing_" + std::to_string(instances + 1)] = ResidentMegabytes();
        }
        ++instances;
        if (instances == 1)
            heapAfterFirst = HeapMegabytes();
        if (instances == 1 || instances == 2 || instances == 4 || instances == 8) {
            state.counters["heap_MB_after_" + std::to_string(instances)] = HeapMegabytes();
            state.counters["resident_MB_after_" + std::to_string(instances)] = ResidentMegabytes();
        }
    }
    state.counters["heap_KB_per_later_application"] = (HeapMegabytes() - heapAfterFirst) * 1024 / (instances - 1);
}
BENCHMARK(ApplicationsOneAfterTheOther)->Iterations(8)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zavvo
