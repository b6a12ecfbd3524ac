/*
 * Answers which scene objects lie under a screen pixel, and hands a chosen one to the editor
 * controller if there is one.
 */
#include "editor/stage/SelectionManager.h"

#include "editor/stage/EditorController.h"
#include "engine/input/Picking.h"
#include "engine/physics/BoxCollider.h"
#include "runtime/behaviour/ZSceneObject.h"
#include "runtime/scene/GroupManager.h"

namespace zavvo {

std::vector<ZSceneObject*> SelectionManager::ObjectsAt(Vec2 pixel) {
    std::vector<ZSceneObject*> objects;
    for (const Node* node : Picking::NodesAt(pixel)) {
        auto* object = node->GetComponent<ZSceneObject>();
        const std::optional<Vec2> point = Picking::WorldPoint(*node, pixel);
        // A picked node is not enough: the point must also fall inside the object's inspector
        // collider. Skipping group owners leaves their members to be found by themselves, in the
        // order picking gave them.
        if (object && point && object->InspectorCollider().Contains(*point) && !GroupManager::IsGroupOwner(*node))
            objects.push_back(object);
    }
    return objects;
}

ZSceneObject* SelectionManager::ObjectUnderTouch(Vec2 pixel) {
    const std::vector<ZSceneObject*> objects = ObjectsAt(pixel);
    return objects.empty() ? nullptr : objects.front();
}

void SelectionManager::RequestSelection(ZSceneObject* obj) {
    if (EditorController* editor = EditorController::Instance(); editor && obj)
        editor->SetSelectedObject(obj);
}

} // namespace zavvo
