/*
 * Drives one application again and again through the same three scenes and reports how its memory
 * grows. A round switches scene, waits until the new one has settled and grabs the window, so that
 * each scene is really drawn. MemoryRounds takes its baseline after an untimed round, which keeps
 * first-time loading out of the growth per round.
 */
#include "../Memory.h"
#include "app/ZavvoApp.h"
#include "engine/scene/Scenes.h"
#include "platform/Application.h"
#include "services/api/UserData.h"
#include "support/TemporaryFolder.h"
#include "ui/player/LoadingManager.h"
#include "ui/startup/TransitionManager.h"

#include <benchmark/benchmark.h>

namespace zavvo {
namespace {

void StepUntil(const std::function<bool()>& done) {
    Application::PumpUntil([&] { return Engine::Current().Step(), done(); });
}

// A scene can be active while another load is pending, so both are checked; ten more frames then
// let it settle.
void Open(std::string_view scene) {
    StepUntil([scene] { return Scenes::I().ActiveName() == scene && !Scenes::I().IsLoadPending(); });
    for (int frame = 0; frame < 10; ++frame)
        Engine::Current().Step();
}

/// One round through the feed, a sample game that plays for a second, and the editor, with the application's own
/// server; 50 rounds after a warm-up round.
void FeedPlayerAndEditor(benchmark::State& state) {
    const TemporaryFolder folder;
    ZavvoApp app({.link = "zavvo://play?project=/zavvos/SampleFoxRun", .dataFolder = folder.Path().string()});
    app.Open();
    app.Window().resize(1280, 800);
    const auto round = [&] {
        TransitionManager::I().LoadMenu();
        Open(UserData::I().LastFeedSceneName);
        benchmark::DoNotOptimize(app.Window().grabWindow());
        TransitionManager::I().LoadPlayer();
        Open(SceneNames::Player);
        StepUntil([] { return LoadingManager::I().property("loaded").toBool(); });
        LoadingManager::I().Play();
        StepUntil([frames = 0]() mutable { return ++frames > 30; });
        benchmark::DoNotOptimize(app.Window().grabWindow());
        TransitionManager::I().LoadEditor();
        Open(SceneNames::Editor);
        benchmark::DoNotOptimize(app.Window().grabWindow());
    };
    // The link leads to the player by itself; the first round must not switch scenes before that
    // load is over.
    Open(SceneNames::Player);
    round();
    MemoryRounds memory;
    memory.WarmedUp();
    for (auto _ : state)
        round(), memory.Counted(state);
    // Reported while the application still lives, in the scene where the baseline was taken: the
    // editor.
    memory.Report(state);
}
BENCHMARK(FeedPlayerAndEditor)->Iterations(50)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zavvo
