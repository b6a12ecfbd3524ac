/*
 * Measures labels whose text changes in every frame, from the game's sentences to the recorded
 * drawing. One function serves three label classes: it builds a grid of labels, gives each a
 * sentence that always runs, then times an engine step together with the recording of a 1920x1080
 * picture.
 */
#include "behaviours/Behaviors.h"
#include "engine/render/RenderSystem.h"
#include "platform/graphics/Picture.h"
#include "support/GameBuilder.h"

#include <benchmark/benchmark.h>

namespace zavvo {

/// One frame of a game in which a sentence gives each of 100 labels a new text: layout, colliders and quads.
void HundredLabelBehaviors(benchmark::State& state, Symbol className) {
    Engine engine;
    RegisterBehaviors();
    GameBuilder game;
    for (int i = 0; i < 100; ++i) {
        // Integer division makes rows of ten: label 37 stands in column 7, row 3, which is (2, -2)
        // before the scaling.
        ZSceneObject& object = game.Add("Label", Vec2(i % 10 - 5, i / 10 - 5) * Vec2(0.6f, 0.3f));
        ZBehavior& label = game.Give(object, className);
        // This class is given its text from outside, so a counter beside it supplies a changing
        // number; the others add to their own value.
        if (className == "ZLabelBehavior") {
            ZBehavior& counter = game.Give(object, "ZCounterBehavior");
            game.Always().Do(counter, "Add", 0.37f + i).Do(label, "SetText", counter);
        } else {
            game.Always().Do(label, "Add", 0.37f + i);
        }
    }
    game.Play();
    Picture picture;
    for (auto _ : state) {
        engine.Step();
        RenderSystem::Current().Record(picture, 1920, 1080);
    }
    // Four vertices make one quad.
    const std::size_t quads = picture.vertices.size() / 4;
    state.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK_CAPTURE(HundredLabelBehaviors, text, "ZLabelBehavior")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HundredLabelBehaviors, score, "ZScoreLabelBehavior")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HundredLabelBehaviors, timer, "ZTimerLabelBehavior")->Unit(benchmark::kMillisecond);

} // namespace zavvo
