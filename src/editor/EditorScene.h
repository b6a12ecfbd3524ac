#pragma once

namespace zavvo {

/// Builds "EditorScene": the game's nodes, the stage and every panel of this layer. The library is added on top.
void BuildEditorScene();

} // namespace zavvo
