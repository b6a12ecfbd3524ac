/*
 * Times the drawing of a seeded random scene of sprites, of one large picture and of a cloud of
 * particles, and separately the recording and the stepping of the sprites. A benchmark first makes
 * a stage, which owns the engine and the camera, and then adds nodes to it. The drawing ones end
 * in a shared loop that takes a screenshot each round; the other two call the render system or the
 * engine directly.
 */
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

#include <benchmark/benchmark.h>

namespace zavvo {
namespace {

constexpr int Width = 1280, Height = 800;

TexturePtr Disc(int side, Random& random) {
    Image image(side, side);
    const Color color{random.Unit(), random.Unit(), random.Unit()};
    for (int y = 0; y < side; ++y) {
        // Alpha is the distance left to the rim, so only the last pixel before it is partly clear:
        // with a side of 150, 74.5 from the centre gives 0.5.
        for (int x = 0; x < side; ++x)
            image.At(x, y) = ToPixel(color.WithAlpha(side / 2.f - glm::distance(Vec2(x, y), Vec2(side / 2.f))));
    }
    return Texture::Create(std::move(image));
}

/// A screen on which a world unit is a pixel.
struct Stage {
    // The orthographic size is half the visible height: 400 units each way fill the 800 pixels.
    Stage() {
        Screen::SetSize(Width, Height);
        Node::Create("Camera").AddComponent<Camera>().SetOrthographicSize(Height / 2.f);
    }

    Vec2 Anywhere() { return Vec2(random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)) * Screen::Size(); }

    /// 2,000 turned, tinted sprites, each with another of 20 textures than the one before it.
    void Scatter(float pixels) {
        std::vector<SpritePtr> sprites;
        // The second argument is picture pixels per unit: for 32 pixels it is 150 / 32, about
        // 4.69, which makes the disc 32 units wide.
        for (int i = 0; i < 20; ++i)
            sprites.push_back(Sprite::Create(Disc(150, random), 150 / pixels));
        for (int i = 0; i < 2000; ++i) {
            Node& node = Node::Create("Sprite");
            node.SetPosition(Anywhere());
            node.SetAngle(random.Range(0, 360));
            node.AddComponent<SpriteRenderer>(sprites[i % 20]).SetColor({1, 1, random.Unit()});
        }
    }

    Engine engine;
    // The fixed seed gives each run the same scene.
    Random random{1};
};

/// Includes reading the pixels back.
void Draw(benchmark::State& state) {
    // This first screenshot is outside the timed loop, which keeps the work of a first draw out of
    // the result. After SkipWithError the loop runs no rounds.
    if (!Screenshot::OfScreen())
        state.SkipWithError("Drawing needs a display");
    for (auto _ : state)
        benchmark::DoNotOptimize(Screenshot::OfScreen());
}

/// The argument is a sprite's side on the screen, in pixels.
void DrawSprites(benchmark::State& state) {
    Stage stage;
    stage.Scatter(static_cast<float>(state.range(0)));
    Draw(state);
}
BENCHMARK(DrawSprites)
    ->Arg(16)
    ->Arg(32)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

void DrawBackdrop(benchmark::State& state) {
    Stage stage;
    // 1080 / 800 is 1.35 picture pixels to a unit, so the picture is 800 units high and about
    // 1,422 wide, and covers the screen.
    Node::Create("Backdrop")
        .AddComponent<SpriteRenderer>(
            Sprite::Create(Texture::Create(Image(1920, 1080, {90, 160, 250, 255})), 1080.f / Height));
    Draw(state);
}
BENCHMARK(DrawBackdrop)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void DrawParticles(benchmark::State& state) {
    // One renderer adds all its quads under a single choice of texture and blending.
    struct Sparks final : Renderer {
        Rect Bounds() const override { return Rect::Around({0, 0}, Screen::Size()); }
        void Draw(DrawList& list) override {
            list.Use(GetMaterial().texture, Blend::Additive);
            for (const Vec2 place : places)
                list.AddRect({}, Rect::Around(place, {8, 8}), WholeTexture, {255, 200, 80, 128});
        }
        std::vector<Vec2> places;
    };
    Stage stage;
    Sparks& sparks = Node::Create("Sparks").AddComponent<Sparks>();
    sparks.GetMaterial().texture = Disc(64, stage.random);
    std::generate_n(std::back_inserter(sparks.places), 20'000, [&] { return stage.Anywhere(); });
    Draw(state);
}
BENCHMARK(DrawParticles)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void RecordSprites(benchmark::State& state) {
    Stage stage;
    stage.Scatter(32);
    Picture picture;
    // The picture outlives the rounds, so each records into the same object.
    for (auto _ : state)
        RenderSystem::Current().Record(picture, Width, Height);
}
BENCHMARK(RecordSprites)->Unit(benchmark::kMillisecond);

void StepSpritesWithoutDrawing(benchmark::State& state) {
    Stage stage;
    stage.Scatter(32);
    for (auto _ : state)
        stage.engine.Step();
}
BENCHMARK(StepSpritesWithoutDrawing);

} // namespace
} // namespace zavvo
