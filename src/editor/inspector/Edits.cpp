/*
 * Runs inspector edits with undo recording held back, or records them as a single step; each call
 * does nothing for a manager that does not exist.
 */
#include "editor/inspector/Edits.h"

#include "editor/stage/EditorController.h"
#include "runtime/document/SavedStateManager.h"
#include "runtime/scene/BaseEnvironmentManager.h"

namespace zavvo::Edits {

void RecordUndoStep() {
    if (SavedStateManager* history = SavedStateManager::Instance())
        Guarded("An undo step", [&] { history->SaveState(); });
}

void WithoutUndo(const std::function<void()>& change) {
    if (BaseEnvironmentManager* scene = BaseEnvironmentManager::Instance()) {
        // Lasts until the end of this block, so the hold covers all of `change`.
        const ScopedFlag held = scene->HoldUndo();
        Guarded("An edit", change);
    }
}

void AsOneUndoStep(const std::function<void()>& change) {
    WithoutUndo(change);
    // Has to follow the call above, which by then has let go of its hold on undo.
    RecordUndoStep();
}

void BlockPan(bool blocked) {
    if (EditorController* editor = EditorController::Instance())
        editor->blockPan = blocked;
}

} // namespace zavvo::Edits
