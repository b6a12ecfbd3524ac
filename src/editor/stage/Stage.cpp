/*
 * Assembles the editing stage in the order its parts depend on each other. The scene and the gizmo
 * come first because the controller takes both, and pointer input comes after the controller. The
 * highlighter, the bin and the orientation window take nothing from the others.
 */
#include "editor/stage/Stage.h"

#include "editor/stage/DeselectOnHit.h"
#include "editor/stage/EditorCameraBehavior.h"
#include "editor/stage/EditorController.h"
#include "editor/stage/ObjectHighlighter.h"
#include "editor/stage/OrientationPanel.h"
#include "editor/stage/StagePointer.h"
#include "editor/stage/Trash.h"
#include "editor/stage/gizmo/ObjectManipulator.h"
#include "runtime/scene/GameScene.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {

void AddStage() {
    EnvironmentManager& scene =
        BuildGameScene([](Node& camera) -> ZCameraBehavior& { return camera.AddComponent<EditorCameraBehavior>(); });
    auto& gizmo = AddPanel<ObjectManipulator>(Tier::Stage);
    auto& editor = AddPanel<EditorController>(Tier::Chrome, scene, gizmo);
    editor.editorDeactivateList = {&gizmo.GetNode()};

    Node& input = Node::Create("Stage Input");
    // The inner call is an argument, so the background handler exists before the pointer component
    // that refers to it.
    input.AddComponent<StagePointer>(editor, input.AddComponent<DeselectOnHit>(editor));

    AddPanel<ObjectHighlighter>(Tier::Chrome);
    AddPanel<Trash>(Tier::Dialogs);
    AddWindow<OrientationPanel>("OrientationPanel").title = "OrientationPanel";
}

} // namespace zavvo
