#include "../Memory.h"
#include "behaviours/Behaviors.h"
#include "platform/files/Paths.h"
#include "services/assets/AssetsLoader.h"
#include "support/GameBuilder.h"

#include <fstream>
#include <sstream>

#include <benchmark/benchmark.h>

namespace zavvo {
namespace {

/// Run and Stop of a sample game in the editor, a second of play each time, 100 rounds after a warm-up round.
void RunAndStopASample(benchmark::State& state, const std::string& file) {
    RegisterBehaviors();
    Engine engine;
    GameBuilder game(GameBuilder::Mode::Editor);
    // The samples' pictures and sounds are in the starter library, which answers at once.
    AssetsLoader::I().UseFolder({});
    std::ifstream in(Paths::Share() / "samples" / file);
    if (!in) {
        state.SkipWithError("the samples are not built");
        return;
    }
    std::stringstream document;
    document << in.rdbuf();
    GameBuilder::Load(document.str());
    GameBuilder::Step();
    const auto round = [] {
        GameBuilder::Play(30);
        GameBuilder::Stop();
        GameBuilder::Step(2);
    };
    round();
    MemoryRounds memory;
    memory.WarmedUp();
    for (auto _ : state)
        round(), memory.Counted(state);
    memory.Report(state);
}

[[maybe_unused]] const bool Registered = [] {
    for (const char* file : {"fox.json", "space.json", "bricks.json"})
        benchmark::RegisterBenchmark((std::string("RunAndStopASample/") + file).c_str(), RunAndStopASample,
                                     std::string(file))
            ->Iterations(100)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
} // namespace zavvo
