#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Node.h"
#include "engine/text/TextRenderer.h"
#include "engine/values/Numbers.h"

#include <benchmark/benchmark.h>

namespace zavvo {

/// One frame in which every label gets a text that it never showed, is fitted to it, and is turned into quads.
void HundredChangingLabels(benchmark::State& state) {
    Engine engine;
    Node::Create("camera").AddComponent<Camera>();
    std::vector<TextRenderer*> labels;
    for (int i = 0; i < 100; ++i) {
        Node& node = Node::Create("label");
        node.SetPosition(Vec2(i % 5 - 2, i / 5 - 10) * Vec2(2.5f, 0.45f));
        labels.push_back(&node.AddComponent<TextRenderer>());
        labels.back()->SetFontSize(3);
        labels.back()->SetMarkup(true);
    }
    Picture picture;
    float score = 0;
    for (auto _ : state) {
        for (TextRenderer* label : labels) {
            label->SetText("Score: " + FormatFloat(score += 0.37f));
            label->SetBoxSize(label->PreferredSize());
        }
        engine.Step();
        RenderSystem::Current().Record(picture, 1280, 800);
    }
    const std::size_t glyphs = picture.vertices.size() / 4;
    state.counters["glyphs"] = static_cast<double>(glyphs);
}
BENCHMARK(HundredChangingLabels)->Unit(benchmark::kMillisecond);

} // namespace zavvo
