/*
 * Measures the memory that a game of very large pictures takes while open and after it is left.
 * The game is built once in editor mode, with its assets uploaded to the test server, and saved as
 * a document. Each round then loads that document into an empty player scene, waits for the server
 * to settle, reads the figures and leaves again. The counters are set after the loop from
 * variables that each round overwrites, so they describe the last round.
 */
#include "../Memory.h"
#include "behaviours/Behaviors.h"
#include "behaviours/display/PictureBehavior.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "services/ContentServices.h"
#include "services/assets/PictureBudget.h"
#include "support/GameBuilder.h"
#include "support/GifFile.h"
#include "support/SampleAssets.h"
#include "support/server/TestServer.h"

#include <benchmark/benchmark.h>

namespace zavvo {
namespace {

constexpr double Megabyte = 1 << 20;

/// A stranger's game of ten pictures of 8192 x 4096 and ten GIFs of two tiny images on a screen of 4096 x 4096, opened
/// from the real local server as a player opens it, and left for an empty scene. The pictures' budget gives the peak.
void OpenAndLeaveAGameOfLargePictures(benchmark::State& state) {
    TestServer server;
    Engine engine;
    RegisterBehaviors();
    ContentServices::Start();
    GameBuilder game(GameBuilder::Mode::Editor);
    server.SignIn();

    // At four bytes a pixel, one such picture decodes to 128 MB and ten to 1,280 MB, however small
    // the PNG file is.
    const std::string picture = SamplePng(8192, 4096);
    const std::string gif = GifFile(4096, 4096).Add({.indices = {2}}).Add({.x = 9, .y = 9, .indices = {3}}).Finish();
    for (int i = 0; i < 10; ++i) {
        GameBuilder::Scene().AddObjectToWorldWithUUIDAndPos(server.AddAsset(picture, "png", "image"),
                                                            "Picture " + std::to_string(i), {0, 0}, "image");
        GameBuilder::Scene().AddObjectToWorldWithUUIDAndPos(server.AddAsset(gif, "gif", "gif"),
                                                            "Gif " + std::to_string(i), {0, 0}, "gif");
    }
    server.Settle();
    const std::string document = GameBuilder::Save();
    const auto leave = [&] {
        game.OpenScene(GameBuilder::Mode::Player);
        GameBuilder::Step(2);
    };
    // Left once before timing, so that the first round too starts from an empty player scene and
    // not from the editor's game.
    leave();

    double heapBefore = 0, heapOpen = 0, heapAfter = 0, residentOpen = 0;
    int placeholders = 0;
    for (auto _ : state) {
        heapBefore = HeapMegabytes();
        // Without the reset, the peak would carry over from earlier rounds.
        PictureBudget::ResetPeak();
        GameBuilder::Document().LoadZavvo(document, [] {});
        server.Settle();
        GameBuilder::Step();
        heapOpen = HeapMegabytes();
        residentOpen = ResidentMegabytes();
        placeholders = 0;
        for (const ZSceneObject* object : GameBuilder::Scene().SceneObjects()) {
            const auto* picture =
                dynamic_cast<const PictureBehavior*>(object->GetBehaviorByClassName("ZSpriteBehavior"));
            // An object has its picture under either class name; a dynamic_cast of null stays
            // null, so an object with neither adds nothing to the count.
            if (!picture)
                picture = dynamic_cast<const PictureBehavior*>(object->GetBehaviorByClassName("ZGifBehavior"));
            placeholders +=
                picture && picture->SpriteRend()->GetSprite() == Resources::LoadSprite("Placeholder/Placeholder");
        }
        leave();
        // Taken after leaving, to be compared with the heap before the load: what differs was
        // kept.
        heapAfter = HeapMegabytes();
    }
    state.counters["budget_MB"] = static_cast<double>(PictureBudget::Limit) / Megabyte;
    state.counters["budget_peak_MB"] = static_cast<double>(PictureBudget::Peak()) / Megabyte;
    state.counters["placeholders"] = placeholders;
    state.counters["heap_before_MB"] = heapBefore;
    state.counters["heap_open_MB"] = heapOpen;
    state.counters["resident_open_MB"] = residentOpen;
    state.counters["heap_after_MB"] = heapAfter;
}
BENCHMARK(OpenAndLeaveAGameOfLargePictures)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zavvo
