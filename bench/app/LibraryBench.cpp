/*
 * Times single frames of a long picture grid while it scrolls, in a whole application that is
 * stepped by hand. The set-up walks from the first scene to the editor, fetches the previews,
 * fills the library with renamed copies and opens the panel. All loading is waited out first, so
 * that the timed loop holds a scroll, an engine step and a window grab.
 */
#include "app/ZavvoApp.h"
#include "engine/scene/Scenes.h"
#include "platform/Application.h"
#include "screens/library/LibraryPanel.h"
#include "services/assets/AssetsManager.h"
#include "services/library/LibraryManager.h"
#include "support/TemporaryFolder.h"
#include "ui/startup/TransitionManager.h"
#include "ui/windows/WindowManager.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <QQuickItem>

namespace zavvo {
namespace {

// Searches depth first. The parent's own name is not compared, and null means that no descendant
// bears the name.
QQuickItem* FindItem(QQuickItem& parent, const QString& name) {
    for (QQuickItem* child : parent.childItems()) {
        if (QQuickItem* found = child->objectName() == name ? child : FindItem(*child, name))
            return found;
    }
    return nullptr;
}

/// One drawn frame of scrolling through 5,000 pictures whose icons have arrived, by the argument's pixels a frame.
void ScrollTheLibrary(benchmark::State& state) {
    const TemporaryFolder folder;
    ZavvoApp app({.dataFolder = folder.Path()});
    app.Open();
    const auto stepUntil = [](const std::function<bool()>& done) {
        Application::PumpUntil([&] { return Engine::Current().Step(), done(); });
    };
    stepUntil([] { return Scenes::I().ActiveIndex() > 0; });
    TransitionManager::I().LoadEditor();
    // The frames count only once the panel is there, because && skips the increment until then.
    stepUntil([frames = 0]() mutable { return LibraryPanel::Inited() && ++frames > 20; });
    WindowManager::I().CloseWindow("OrientationPanel", {.force = true});

    const LibraryManager::Entries animals = LibraryManager::I().GetCategoryDataList("image", "Animals");
    std::size_t arrived = 0;
    for (const LibraryEntry& animal : animals)
        AssetsManager::I().GetAssetData(animal->id, AssetGroup::ImagePreview, [&](const AssetDataPtr&) { ++arrived; });
    // The callbacks hold a reference to the local counter, so all must have run before the set-up
    // goes on.
    stepUntil([&] { return arrived >= animals.size(); });
    for (std::size_t i = 0; i < 5000; ++i) {
        // A copy, so that the new name leaves the original entry alone. With 40 animals, entry 85
        // would copy animal 5 into "Herd 2".
        auto entry = std::make_shared<LibraryDataCommon>(*animals[i % animals.size()]);
        entry->name = fmt::format("Animal {}", i);
        LibraryManager::I().AddLibraryItem("image", fmt::format("Herd {}", i / animals.size()), entry);
    }
    LibraryPanel::I().OnOpenClick();
    stepUntil([frames = 0]() mutable { return ++frames > 20; });

    QQuickItem& grid = *FindItem(*app.Window().contentItem(), "grid");
    for (auto _ : state) {
        grid.setProperty("contentY", grid.property("contentY").toReal() + static_cast<qreal>(state.range(0)));
        Engine::Current().Step();
        benchmark::DoNotOptimize(app.Window().grabWindow());
    }
    state.counters["entries"] = grid.property("count").toInt();
}
// The fixed count makes the distance the same in every run: 150 frames of 40 pixels ask for 6,000,
// of 2,000 pixels for 300,000.
BENCHMARK(ScrollTheLibrary)->Arg(40)->Arg(2000)->Iterations(150)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zavvo
