#include "CrowdedEditor.h"
#include "editor/EditorPanels.h"
#include "editor/inspector/InspectorManager.h"
#include "editor/stage/EditorController.h"
#include "editor/stage/StageSpace.h"

#include <benchmark/benchmark.h>

namespace zavvo {
namespace {

/// One frame of a drag as the application makes it: the pointer's move, the engine's step and the window drawn once.
/// The inspector is closed (0), or open on the fields that follow the drag (1).
void DragAmong300Objects(benchmark::State& state) {
    CrowdedEditor editor;
    const QPoint start = StageSpace::WorldToWindow(Vec2(editor.front->GetNode().Position())).toPoint();
    QTest::mousePress(&editor.window, Qt::LeftButton, {}, start);
    int frames = 0;
    int drawn = 0;
    QObject::connect(&editor.window, &QQuickWindow::frameSwapped, [&] { ++drawn; });
    const auto drag = [&] {
        const QPointF to = start + QPoint(-20 - ++frames % 400, 100);
        QMouseEvent move(QEvent::MouseMove, to, to, editor.window.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&editor.window, &move);
        editor.engine.Step();
        editor.Draw();
    };
    while (frames < 15)
        drag();
    if (state.range() == 0)
        EditorPanels::HideInspector();
    else
        InspectorManager::I().SetTab(InspectorManager::Appearance, true);
    Application::Pump();
    drawn = 0;
    for (auto _ : state)
        drag();
    if (EditorController::I().GetSelectedObject() != editor.front)
        state.SkipWithError("Nothing was dragged");
    if (drawn != state.iterations())
        state.SkipWithError("The window was not drawn once a frame");
}
BENCHMARK(DragAmong300Objects)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(100);

/// From the selection to the first drawn frame of the inspector: its tabs alone (-1), or with one of them on.
void InspectAmong300Objects(benchmark::State& state) {
    CrowdedEditor editor;
    for (const Symbol name : {Symbol("ZJumpBehavior"), Symbol("Z8DirectionMoveBehavior"), Symbol("ZCounterBehavior"),
                              Symbol("ZParticleParameterizableBehavior")})
        editor.front->AddBehavior(name);
    editor.Draw();
    for (auto _ : state) {
        EditorController::I().SetSelectedObject(nullptr);
        EditorController::I().SetSelectedObject(editor.front);
        if (state.range() >= 0)
            InspectorManager::I().SetTab(static_cast<InspectorManager::Tab>(state.range()), true);
        editor.Frame();
        editor.Draw();
    }
}
BENCHMARK(InspectAmong300Objects)
    ->DenseRange(-1, InspectorManager::Effects)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(20);

} // namespace
} // namespace zavvo
