/*
 * Times GifDecoder against Qt's own GIF reader on the same generated animation, read from memory.
 * Sticker runs before the timed loop, and each iteration starts with a new decoder or reader, so
 * it decodes the frames again. The frame counters show whether both got through all 24.
 */
#include "services/gif/GifDecoder.h"
#include "support/GifFile.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <benchmark/benchmark.h>

namespace zavvo {
namespace {

/// A sticker of 24 frames. Runs of one pixel are like a dithered photograph, long ones like a cartoon.
std::string Sticker(const benchmark::State& state) {
    constexpr int Side = 320;
    // A fixed seed gives both benchmarks the same bytes for the same longest run.
    std::mt19937 random(1);
    GifFile file(Side, Side);
    for (int frame = 0; frame < 24; ++frame) {
        file.Add({.width = Side,
                  .height = Side,
                  .indices = GifFile::Speckles(Side * Side, 32, state.range(0), random),
                  .disposal = 2,
                  .transparentIndex = 0});
    }
    return file.Finish();
}

void DecodeGif(benchmark::State& state) {
    const auto file = Sticker(state);
    for (auto _ : state) {
        GifDecoder decoder;
        decoder.ReadGif(file);
        decoder.ReadFrames();
        state.counters["frames"] = decoder.GetAmountFrames();
    }
}

void GifQtReader(benchmark::State& state) {
    const auto file = Sticker(state);
    for (auto _ : state) {
        // The reader moves through the buffer, so each iteration needs a new one.
        QBuffer buffer;
        buffer.setData(file.data(), static_cast<int>(file.size()));
        QImageReader reader(&buffer, "gif");
        std::vector<QImage> frames;
        while (reader.canRead())
            frames.push_back(reader.read());
        state.counters["frames"] = static_cast<double>(frames.size());
    }
}

BENCHMARK(DecodeGif)->ArgName("longest_run")->Arg(1)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(GifQtReader)->ArgName("longest_run")->Arg(1)->Arg(60)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zavvo
