#include "editor/stage/Stage.h"

#include "editor/stage/OrientationPanel.h"
#include "editor/stage/StagePointer.h"
#include "editor/stage/Trash.h"
#include "editor/stage/ZDeselectOnHit.h"
#include "editor/stage/ZEditorCameraBehavior.h"
#include "editor/stage/ZEditorManager.h"
#include "editor/stage/ZObjectHighlighter.h"
#include "editor/stage/gizmo/ZObjectManipulator.h"
#include "runtime/scene/GameScene.h"
#include "ui/windows/QVL_WindowManager.h"

namespace zavvo {

void AddStage() {
    ZEnvironmentManager& scene =
        BuildGameScene([](Node& camera) -> ZCameraBehavior& { return camera.AddComponent<ZEditorCameraBehavior>(); });
    auto& gizmo = AddPanel<ZObjectManipulator>(Tier::Stage);
    auto& editor = AddPanel<ZEditorManager>(Tier::Chrome, scene, gizmo);
    editor.editorDeactivateList = {&gizmo.GetNode()};

    Node& input = Node::Create("Stage Input");
    input.AddComponent<StagePointer>(editor, input.AddComponent<ZDeselectOnHit>(editor));

    AddPanel<ZObjectHighlighter>(Tier::Chrome);
    AddPanel<Trash>(Tier::Dialogs);
    AddWindow<OrientationPanel>("OrientationPanel").title = "OrientationPanel";
}

} // namespace zavvo
