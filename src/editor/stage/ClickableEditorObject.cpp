/*
 * Turns a click on a placed object into a request to select it or a step to the next object at
 * that point, depending on what the gizmo covers there.
 */
#include "editor/stage/ClickableEditorObject.h"

#include "editor/stage/EditorController.h"
#include "editor/stage/SelectionManager.h"
#include "editor/stage/StageSpace.h"
#include "editor/stage/gizmo/ObjectManipulator.h"
#include "runtime/behaviour/ZBaseBehavior.h"
#include "runtime/behaviour/ZSceneObject.h"

namespace zavvo {

void ClickableEditorObject::OnPointerClick(QPointF point) {
    EditorController& editor = EditorController::I();
    const ObjectManipulator& gizmo = editor.GetObjectManipulator();
    const Handle<ZSceneObject> sceneObject = GetNode().GetComponent<ZSceneObject>();
    // The text has to match the layer's value exactly, or interface objects would lose their
    // exception below.
    const bool onInterface = sceneObject->BaseBehavior().Get("Layer").ToText() == "User Interface";
    if (gizmo.PartAt(point) == GizmoPart::None || (onInterface && sceneObject != gizmo.CurrentSelectedObject()))
        SelectionManager::RequestSelection(sceneObject);
    else
        editor.SelectNextObject(StageSpace::WindowToPixel(point));
}

} // namespace zavvo
