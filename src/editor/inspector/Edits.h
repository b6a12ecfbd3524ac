#pragma once

#include <functional>

/// How the inspector's commands and gestures reach the undo history and the stage. A change that throws is logged.
namespace zavvo::Edits {

void RecordUndoStep();
/// Whatever properties `change` sets, they record nothing.
void WithoutUndo(const std::function<void()>& change);
void AsOneUndoStep(const std::function<void()>& change);

/// Keeps the gesture that works a widget from also moving the view.
void BlockPan(bool blocked);

} // namespace zavvo::Edits
