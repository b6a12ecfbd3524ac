#include "CrowdedEditor.h"
#include "editor/inspector/InspectorManager.h"
#include "editor/stage/StageSpace.h"
#include "editor/stage/ZEditorManager.h"

#include <benchmark/benchmark.h>

namespace zavvo {
namespace {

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

/// From the selection to the first drawn frame of the inspector: its tabs alone (-1), or with one of them on.
void InspectAmong300Objects(benchmark::State& state) {
    CrowdedEditor editor;
    for (const Symbol name : {Symbol("ZJumpBehavior"), Symbol("Z8DirectionMoveBehavior"), Symbol("ZCounterBehavior"),
                              Symbol("ZParticleParameterizableBehavior")})
        editor.front->AddBehavior(name);
    editor.window.grabWindow();
    for (auto _ : state) {
        ZEditorManager::GetInstance()->SetSelectedObject(nullptr);
        ZEditorManager::GetInstance()->SetSelectedObject(editor.front);
        if (state.range() >= 0)
            InspectorManager::I().SetTab(static_cast<InspectorManager::Tab>(state.range()), true);
        editor.Frame();
        editor.window.grabWindow();
    }
}
BENCHMARK(InspectAmong300Objects)
    ->DenseRange(-1, InspectorManager::Effects)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(20);

} // namespace
} // namespace zavvo
