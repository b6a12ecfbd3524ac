/*
 * Lists the scene's objects as rows, rebuilt from nothing at each activation, so objects added
 * later appear when the tab is next shown. A click on a row comes back through its event and moves
 * the single choice, which RevealSelected then hands to the editor.
 */
#include "editor/globals/HierarchyInspectorManager.h"

#include "editor/globals/HierarchyObjectItem.h"
#include "editor/inspector/widgets/PropertyItem.h"
#include "editor/stage/EditorController.h"
#include "runtime/scene/BaseEnvironmentManager.h"

namespace zavvo {

void HierarchyInspectorManager::OnEnable() {
    Reset();
    for (ZSceneObject* object : BaseEnvironmentManager::I().SceneObjects())
        AddObjectToHierarchy(*object);
}

void HierarchyInspectorManager::Reset() {
    // The rows are copied out first, since Clear empties the list and they must still be reached
    // to destroy their nodes.
    const QList<QObject*> rows = hierarchyObjItems->Items();
    hierarchyObjItems->Clear();
    for (QObject* row : rows)
        static_cast<HierarchyObjectItem*>(row)->GetNode().Destroy();
    emit changed();
}

void HierarchyInspectorManager::AddObjectToHierarchy(ZSceneObject& obj) {
    auto& row = AddWidget<HierarchyObjectItem>(GetNode());
    row.Init(obj);
    row.HierarchyItemSelected.Subscribe(this, [this](HierarchyObjectItem& item) { OnHierarchyItemSelected(item); });
    hierarchyObjItems->Append(row);
}

void HierarchyInspectorManager::OnHierarchyItemSelected(HierarchyObjectItem& item) {
    if (currentHierObj)
        currentHierObj->UnSelect();
    currentHierObj = &item;
    item.Select();
    emit changed();
}

// Both the row and the object behind it must still exist; either handle can be empty.
bool HierarchyInspectorManager::HasChoice() const {
    return currentHierObj && currentHierObj->SceneObject();
}

void HierarchyInspectorManager::RevealSelected() {
    if (HasChoice()) {
        Guarded("Selecting an object",
                [&] { EditorController::I().SetSelectedObject(currentHierObj->SceneObject(), false); });
    }
}

} // namespace zavvo
