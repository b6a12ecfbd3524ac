#include "app/ZavvoApp.h"
#include "engine/scene/Scenes.h"
#include "platform/Application.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

namespace zavvo {
namespace {

/// From nothing to the first drawn frame of the feed, with the application's own server and by real time.
void LaunchOn(const std::filesystem::path& dataFolder) {
    ZavvoApp app({.dataFolder = dataFolder});
    app.Open();
    app.Window().StartClock();
    Application::PumpUntil([] { return Scenes::I().ActiveIndex() > 0; });
    benchmark::DoNotOptimize(app.Window().grabWindow());
}

void LaunchOnAFreshDataFolder(benchmark::State& state) {
    for (auto _ : state)
        LaunchOn(TemporaryFolder().Path());
}
// The first run of a process also pays for loading Qt Quick and the graphics driver, as a real launch does.
BENCHMARK(LaunchOnAFreshDataFolder)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void LaunchAgain(benchmark::State& state) {
    const TemporaryFolder folder;
    LaunchOn(folder.Path());
    for (auto _ : state)
        LaunchOn(folder.Path());
}
BENCHMARK(LaunchAgain)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zavvo
