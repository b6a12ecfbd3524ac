/*
 * Finds the scene objects under a pixel and passes selection requests on to the editor.
 * ObjectUnderTouch is ObjectsAt cut down to its first hit, so the order that Picking returns
 * decides which object wins.
 */
#include "editor/stage/ZSelectionManager.h"

#include "editor/stage/ZEditorManager.h"
#include "engine/input/Picking.h"
#include "engine/physics/BoxCollider.h"
#include "runtime/behaviour/ZSceneObject.h"
#include "runtime/scene/ZGroupManager.h"

namespace zavvo {

std::vector<ZSceneObject*> ZSelectionManager::ObjectsAt(Vec2 pixel) {
    std::vector<ZSceneObject*> objects;
    for (const Node* node : Picking::NodesAt(pixel)) {
        auto* object = node->GetComponent<ZSceneObject>();
        const std::optional<Vec2> point = Picking::WorldPoint(*node, pixel);
        // The null and empty checks must stay ahead of the collider test, which dereferences both.
        // Group owners are left out, so a hit is an object in its own right.
        if (object && point && object->InspectorCollider().Contains(*point) && !ZGroupManager::IsGroupOwner(*node))
            objects.push_back(object);
    }
    return objects;
}

ZSceneObject* ZSelectionManager::ObjectUnderTouch(Vec2 pixel) {
    const std::vector<ZSceneObject*> objects = ObjectsAt(pixel);
    return objects.empty() ? nullptr : objects.front();
}

void ZSelectionManager::RequestSelection(ZSceneObject* obj) {
    if (ZEditorManager* editor = ZEditorManager::GetInstance(); editor && obj)
        editor->SetSelectedObject(obj);
}

} // namespace zavvo
