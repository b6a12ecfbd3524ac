#pragma once

namespace zavvo {

/// Adds the game's nodes with the editor's camera, the edit-mode controller, the toolbar, the gizmo and their helpers.
void AddStage();

} // namespace zavvo
