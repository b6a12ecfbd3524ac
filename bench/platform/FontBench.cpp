#include "platform/media/Font.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace zavvo {

/// One frame of a game in which every label shows a text that it never showed before.
void ShapeHundredChangingLabels(benchmark::State& state) {
    const Font font;
    int score = 0;
    for (auto _ : state)
        for (int label = 0; label < 100; ++label)
            benchmark::DoNotOptimize(font.Shape(fmt::format("Score: {}", ++score)));
}
BENCHMARK(ShapeHundredChangingLabels)->Unit(benchmark::kMillisecond);

} // namespace zavvo
