/*
 * Holds one row's name, icon, picture and chosen state, and keeps the scene object by a handle
 * that is tested before use.
 */
#include "editor/globals/HierarchyObjectItem.h"

#include "editor/events/ChipLook.h"
#include "editor/stage/EditorCameraBehavior.h"
#include "editor/stage/EditorController.h"
#include "runtime/behaviour/ZSceneObject.h"

namespace zavvo {

void HierarchyObjectItem::Init(ZSceneObject& object) {
    sceneObject = &object;
    name = QString::fromStdString(object.Name());
    const ChipPicture look = ChipIcons::OfObject(object);
    iconPath = QString::fromStdString(look.icon);
    // The picture may arrive after the row is gone, so the callback keeps a handle and drops the
    // texture if that is empty.
    look.Load([self = Handle<HierarchyObjectItem>(this)](const TexturePtr& texture) {
        if (!self)
            return;
        self->picture = QVariant::fromValue(texture);
        emit self->changed();
    });
}

ZSceneObject* HierarchyObjectItem::SceneObject() const {
    return sceneObject;
}

void HierarchyObjectItem::ObjectDoubleClick() {
    if (sceneObject)
        EditorController::I().EditorCamera().CenterOn(sceneObject->GetNode().Position());
}

// Signals only a real change: choosing a row that is already chosen emits nothing.
void HierarchyObjectItem::SetChosen(bool value) {
    if (std::exchange(chosen, value) != value)
        emit changed();
}

} // namespace zavvo
