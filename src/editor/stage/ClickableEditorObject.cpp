#include "editor/stage/ClickableEditorObject.h"

#include "editor/stage/StageSpace.h"
#include "editor/stage/ZEditorManager.h"
#include "editor/stage/ZSelectionManager.h"
#include "editor/stage/gizmo/ZObjectManipulator.h"
#include "runtime/behaviour/ZBaseBehavior.h"
#include "runtime/behaviour/ZSceneObject.h"

namespace zavvo {

void ClickableEditorObject::OnPointerClick(QPointF point) {
    ZEditorManager& editor = *Handle<ZEditorManager>(ZEditorManager::GetInstance());
    const ZObjectManipulator& gizmo = editor.GetObjectManipulator();
    const Handle<ZSceneObject> sceneObject = GetNode().GetComponent<ZSceneObject>();
    const bool onInterface = sceneObject->BaseBehavior().Get("Layer").ToText() == "User Interface";
    if (gizmo.PartAt(point) == GizmoPart::None || (onInterface && sceneObject != gizmo.CurrentSelectedObject()))
        ZSelectionManager::RequestSelection(sceneObject);
    else
        editor.SelectNextObject(StageSpace::WindowToPixel(point));
}

} // namespace zavvo
