#include "behaviours/Behaviors.h"
#include "editor/EditorScene.h"
#include "editor/stage/StageSpace.h"
#include "editor/stage/ZEditorManager.h"
#include "platform/Application.h"
#include "services/ContentServices.h"
#include "support/GameBuilder.h"
#include "ui/viewport/GameWindow.h"
#include "ui/windows/QVL_WindowManager.h"

#include <QTest>
#include <benchmark/benchmark.h>

namespace zavvo {
namespace {

/// The editor in a real window, with 300 pictures on its stage.
struct CrowdedEditor {
    CrowdedEditor() {
        ContentServices::StartWithoutServer();
        RegisterBehaviors();
        window.Load();
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        Scenes::I().Register("EditorScene", BuildEditorScene);
        Scenes::I().LoadNow("EditorScene");
        GameBuilder::Step(3);
        QVL_WindowManager::I().CloseWindow("OrientationPanel", {.force = true});
        for (int i = 0; i < 300; ++i) {
            const Vec2 place(i % 20 * 3 - 29, i / 20 * 2 - 14);
            front = &GameBuilder::Scene().AddObjectToWorldWithUUIDAndPos("heroFox", "Fox", place, "image");
        }
        GameBuilder::Step(3);
    }

    void Frame() {
        engine.Step();
        Application::Pump();
    }

    Engine engine;
    GameWindow window;
    ZSceneObject* front = nullptr;
};

/// One frame of a drag: the pointer event, the engine's step, and drawing the window.
void DragAmong300Objects(benchmark::State& state) {
    CrowdedEditor editor;
    const QPoint start = StageSpace::WorldToWindow(Vec2(editor.front->GetNode().Position())).toPoint();
    QTest::mousePress(&editor.window, Qt::LeftButton, {}, start);
    int frames = 0;
    const auto drag = [&] {
        QTest::mouseMove(&editor.window, start + QPoint(-20 - ++frames % 400, 100));
        editor.Frame();
        editor.window.grabWindow();
    };
    while (frames < 15)
        drag();
    for (auto _ : state)
        drag();
    if (ZEditorManager::GetInstance()->GetSelectedObject() != editor.front)
        state.SkipWithError("Nothing was dragged");
}
BENCHMARK(DragAmong300Objects)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(100);

} // namespace
} // namespace zavvo
