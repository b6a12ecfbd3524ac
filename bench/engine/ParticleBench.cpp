/*
 * Measures the processor's share of a particle frame: the engine's step and the recording of the
 * picture, with nothing drawn. The fountains first run untimed until they are full. The timed
 * frames then also count memory allocations through a shared counter, read before and after each
 * frame.
 */
#include "../Allocations.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Node.h"

#include <benchmark/benchmark.h>

namespace zavvo {
namespace {

/// Ten fountains of 2,000 spinning, fading particles: one frame's simulation, and the filling of its vertices.
void SimulateAndRecordParticles(benchmark::State& state) {
    Engine engine;
    Node::Create("Camera").AddComponent<Camera>().SetOrthographicSize(50);
    // 1,000 particles a second that live 2 seconds on average make about 2,000 alive in each
    // fountain.
    const ParticleSettings fountain{
        .emission = {.rate = 1000},
        .shape = {.box = {2, 1}, .arc = 60},
        .start = {.lifetime = {1.5f, 2.5f}, .speed = {10, 20}, .angle = {0, 360}, .spin = {-90, 90}},
        .motion = {.inWorld = true, .force = {0, -9.81f}, .drag = 0.5f},
        .look = {.size = {0.5f, 1.f, 0.2f}, .color = {Color::White(), Color::Black()}, .opacity = {1.f, 1.f, 0.f}},
    };
    for (int i = 0; i < 10; ++i) {
        Node& node = Node::Create("Fountain");
        ParticleSystem& system = node.AddComponent<ParticleSystem>(fountain);
        node.AddComponent<ParticleRenderer>(system);
        system.Play();
    }

    Picture picture;
    const auto frame = [&] {
        engine.Step();
        RenderSystem::Current().Record(picture, 1280, 800);
    };
    // The number of particles grows until the oldest die, after at most 2.5 seconds, which is 150
    // frames at 60 a second.
    for (int i = 0; i < 150; ++i)
        frame();
    std::size_t allocated = 0;
    for (auto _ : state) {
        const std::size_t before = allocations;
        frame();
        allocated += allocations - before;
    }
    // The total is divided by the number of rounds when it is reported.
    state.counters["allocations"] = {static_cast<double>(allocated), benchmark::Counter::kAvgIterations};
    // A particle is a quad of four vertices; the count is that of the last frame.
    state.counters["particles"] = static_cast<double>(picture.vertices.size()) / 4;
    state.counters["batches"] = static_cast<double>(picture.batches.size());
}
BENCHMARK(SimulateAndRecordParticles)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zavvo
