#include "editor/inspector/Edits.h"

#include "editor/stage/ZEditorManager.h"
#include "runtime/document/ZSavedStateManager.h"
#include "runtime/scene/ZBaseEnviromentManager.h"

namespace zavvo::Edits {

void RecordUndoStep() {
    if (ZSavedStateManager* history = ZSavedStateManager::GetInstance())
        Guarded("An undo step", [&] { history->SaveState(); });
}

void WithoutUndo(const std::function<void()>& change) {
    if (ZBaseEnviromentManager* scene = ZBaseEnviromentManager::GetInstance()) {
        const ScopedFlag held = scene->HoldUndo();
        Guarded("An edit", change);
    }
}

void AsOneUndoStep(const std::function<void()>& change) {
    WithoutUndo(change);
    RecordUndoStep();
}

void BlockPan(bool blocked) {
    if (ZEditorManager* editor = ZEditorManager::GetInstance())
        editor->blockPan = blocked;
}

} // namespace zavvo::Edits
