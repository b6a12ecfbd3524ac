#include "CrowdedEditor.h"
#include "editor/events/EventEditorPanel.h"

#include <QQuickItem>
#include <benchmark/benchmark.h>

namespace zavvo {
namespace {

struct EditorWith200Sentences : CrowdedEditor {
    EditorWith200Sentences() {
        for (int i = 0; i < 200; ++i) {
            GameBuilder::When(GameBuilder::System(), "KeyDown", KeyCode::Space)
                .And(GameBuilder::System(), "RanLongerThan", 2.f)
                .Do(*front, "SetXPosition", 1.f)
                .Do(*front, "SetHidden", false);
        }
        Draw();
        QObject::connect(&window, &QQuickWindow::frameSwapped, [this] { ++swapped; });
    }

    /// The engine's frame, then the window drawn and read back, however the frame's request came.
    void Draw() {
        Frame();
        window.grabWindow();
    }

    /// The engine's frame and the window's next frame, drawn once as the platform's request for it does.
    void NextFrame() {
        const int before = swapped;
        Frame();
        if (swapped == before)
            CrowdedEditor::Draw();
    }

    int swapped = 0;
};

QQuickItem* FindItem(const QQuickItem& parent, const QString& name) {
    for (QQuickItem* child : parent.childItems()) {
        if (QQuickItem* found = child->objectName() == name ? child : FindItem(*child, name))
            return found;
    }
    return nullptr;
}

/// From the toolbar's button to the drawn cards, the first time, with the undo step that it records. The window draws
/// that frame once, as it does for the user; reading it back would draw it again.
void OpenEventEditor(benchmark::State& state) {
    EditorWith200Sentences editor;
    for (auto _ : state) {
        EventEditorPanel::I().Show(true);
        editor.NextFrame();
    }
    if (editor.swapped != 1)
        state.SkipWithError("The window was not drawn once");
}
BENCHMARK(OpenEventEditor)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(1);

/// One drawn frame of scrolling at 1800 pixels a second.
void ScrollEventEditor(benchmark::State& state) {
    EditorWith200Sentences editor;
    EventEditorPanel::I().Show(true);
    GameBuilder::StepSeconds(4);
    editor.Draw();
    QQuickItem* list = FindItem(*editor.window.contentItem(), "cards");
    for (auto _ : state) {
        list->setProperty("contentY", list->property("contentY").toReal() + 60);
        editor.Draw();
    }
}
BENCHMARK(ScrollEventEditor)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(200);

} // namespace
} // namespace zavvo
