/*
 * Carries a library entry from its cell to the stage. When a cell's hold completes,
 * AssetItemSelected takes the entry, shows the carried picture and the drop targets, and closes
 * the library. The held pointer's events then drive the rest: each move updates the picture, the
 * trash and the highlight, and the end undoes the display and may drop the entry. A non-null
 * `currData` is what marks a drag as under way.
 */
#include "screens/library/LibraryDrag.h"

#include "behaviours/display/ZSoundBehavior.h"
#include "editor/inspector/InspectorManager.h"
#include "editor/inspector/panels/DynamicPropertyManager.h"
#include "editor/stage/EditorController.h"
#include "editor/stage/ObjectHighlighter.h"
#include "editor/stage/SelectionManager.h"
#include "editor/stage/StageSpace.h"
#include "editor/stage/Trash.h"
#include "hardware/board/ZArduinoBehavior.h"
#include "runtime/globals/ZSystemBehavior.h"
#include "runtime/scene/EnvironmentManager.h"
#include "screens/library/LibraryAssetItem.h"
#include "screens/library/LibraryPanel.h"
#include "screens/library/LibrarySelectedItem.h"
#include "services/api/AnalyticsProxy.h"
#include "services/assets/AssetTypeDeterminer.h"
#include "services/audio/AudioManager.h"
#include "ui/options/Help.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {
namespace {

/// Nothing for an entry that is not dropped on an object.
std::optional<DropPort::Kind> KindOf(const LibraryDataCommon& data) {
    const AssetTypeDeterminer type(data.assetType);
    if (type.IsBehavior())
        return DropPort::Kind::Behavior;
    if (type.IsEffect())
        return DropPort::Kind::Effect;
    if (type.IsAudio())
        return DropPort::Kind::Sound;
    // Backgrounds, pictures and interface elements end here; they are placed on the stage or
    // change what is there.
    return std::nullopt;
}

// Looks through every object of the scene, not just the one under the pointer.
bool HasBoard(const EnvironmentManager& scene) {
    return std::ranges::any_of(scene.SceneObjects(), [](const ZSceneObject* object) {
        return std::ranges::any_of(object->Behaviors(), [](const ZBehavior* behavior) {
            return behavior->BehaviorClassName() == ZArduinoBehavior::Declaration.className;
        });
    });
}

/// Whether the entry is a sound that the object has already.
bool HasSound(const ZSceneObject& object, const LibraryDataCommon& data) {
    // Both the class and the sound's id must match, so an object may carry several different
    // sounds but not the same one twice.
    return std::ranges::any_of(object.Behaviors(), [&](const ZBehavior* behavior) {
        return behavior->BehaviorClassName() == ZSoundBehavior::Declaration.className &&
               behavior->Get("AudioUUID").ToText() == data.id;
    });
}

void ShowTrash(bool show) {
    Trash::I().Show(show);
    // The help gives way to the trash and returns when it goes. It may not exist, hence the check.
    if (Help::Inited())
        Help::I().Show(!show);
}

} // namespace

void LibraryDrag::DoAwake() {
    selectedItem = &AddPanel<LibrarySelectedItem>(Tier::Alerts);
    selectedItem->GetNode().SetActive(false);
    pointer.moved.Subscribe(this, [this] { FollowPointer(); });
    pointer.ended.Subscribe(this, [this](bool released) { End(released); });
}

void LibraryDrag::AssetItemSelected(LibraryAssetItem& item) {
    // The pointer may have been let go before the hold was complete. End did nothing then, as no
    // entry was carried, so only the cell's press needs resetting.
    if (!pointer.IsHeld())
        return item.OnPointerUp();
    audio->PlaySound(UiSound::PickUp);
    // Set before FollowPointer is called below, which does nothing without it.
    currData = item.Data();
    currItem = &item;
    item.SetSelectState(true);
    selectedItem->Init(item);
    selectedItem->GetNode().SetActive(true);
    ShowTrash(true);
    if (const auto kind = KindOf(*currData))
        InspectorManager::I().PanelFor(*kind).ShowDragPanel();
    // From here upright moves are kept from the items as well, or the list would scroll under the
    // carried entry.
    pointer.Capture();
    // Puts the picture, trash and highlight in place at once, without waiting for the next move.
    FollowPointer();
    EditorController::I().carryingFromLibrary = true;
    windows->CloseWindow(LibraryPanel::WindowName);
}

void LibraryDrag::FollowPointer() {
    // Moves are reported from the press on, so those made during the hold arrive before there is
    // anything to carry.
    if (!IsDragging())
        return;
    selectedItem->MoveTo(pointer.Position());
    Trash::I().FollowPointer(pointer.Position());
    CheckHighlight();
}

ZSceneObject* LibraryDrag::PointerOverObject() const {
    ZSceneObject* object = SelectionManager::ObjectUnderTouch(StageSpace::WindowToPixel(pointer.Position()));
    const ObjectGroup* group = object ? EnvironmentManager::I().groupManager.GroupForObject(object) : nullptr;
    // A hit on a member of a group counts as a hit on the group's parent, so the highlight and the
    // drop agree on the target.
    return group ? group->parent->GetComponent<ZSceneObject>() : object;
}

void LibraryDrag::CheckHighlight() {
    // Reads the entry unchecked; FollowPointer has made sure that there is one.
    const auto kind = KindOf(*currData);
    // In panel mode the object under the pointer isn't marked, because the drop goes to the
    // selected object.
    if (dragToPanelMode || !kind)
        return;
    ObjectHighlighter& highlighter = ObjectHighlighter::I();
    const ZSceneObject* lastObj = PointerOverObject();
    if (!lastObj)
        return highlighter.Hide();
    const Vec2 position = lastObj->GetNode().Position();
    switch (*kind) {
    case DropPort::Kind::Behavior: return highlighter.ShowBehavior(position);
    case DropPort::Kind::Effect: return highlighter.ShowEffect(position);
    case DropPort::Kind::Sound: return highlighter.ShowSound(position);
    }
}

void LibraryDrag::End(bool released) {
    // Taking the entry out ends the drag at once, so a further call returns below. The local copy
    // keeps the entry alive until the drop is done. A press that never became a drag also returns
    // here.
    const LibraryEntry data = std::exchange(currData, nullptr);
    if (!data)
        return;
    ShowTrash(false);
    EditorController::I().carryingFromLibrary = false;
    selectedItem->GetNode().SetActive(false);
    // The cell may have been deleted since the library closed, in which case the pointer is null.
    if (currItem)
        currItem->SetSelectState(false);
    // The kind comes from the same entry as at the start, so the panel that was opened is the one
    // closed.
    if (const auto kind = KindOf(*data))
        InspectorManager::I().PanelFor(*kind).HideDragPanel();

    // A second finger may have pressed Play meanwhile.
    if (!EditorController::I().IsPlaying()) {
        LibraryPanel::I().ReopenAfterDrag();
        // A pointer that was taken away drops nothing, though the library reopens all the same.
        // The trash has been hidden by now, so its answer must outlast the hiding.
        if (released && !Trash::I().IsOverTrash())
            AssetItemDropped(*data);
    }
    ObjectHighlighter::I().Hide();
}

void LibraryDrag::AssetItemDropped(const LibraryDataCommon& data) {
    EnvironmentManager& scene = EnvironmentManager::I();
    EditorController& editor = EditorController::I();
    // Attributes go along only for interface elements; the other types get an empty string.
    const DroppedItem dropped{data.id, data.name, data.className, data.assetType,
                              data.assetType == "guielement" ? data.attributes : ""};
    const std::string& type = data.assetType;

    if (KindOf(data)) {
        audio->PlaySound(UiSound::Added);
        // Panel mode with nothing selected falls back to the object under the pointer. If there is
        // none there either, nothing is added, though the sound has played.
        ZSceneObject* selected = dragToPanelMode ? editor.GetSelectedObject() : nullptr;
        if (ZSceneObject* target = selected ? selected : PointerOverObject(); target && !HasSound(*target, data))
            scene.AddBehaviorToObject(dropped, target);
        return;
    }

    const Vec2 position = StageSpace::WindowToWorld(pointer.Position());
    if (type == "background") {
        scene.systemBehavior->SetProperty("BackgroundImageUUID", data.id);
    } else if (type == "guielement") {
        if (data.name == "Arduino UNO") {
            // A scene gets one board. When it has one, a window opens instead and the drop ends
            // without an object or a sound.
            if (HasBoard(scene))
                return windows->OpenWindow("ArduinoDropPanel");
            AnalyticsProxy::ArduionoAdded();
        }
        editor.ObjectAddedComplete(&scene.AddObjectToWorldFromDef(dropped, position));
    } else if (type != "image" && type != "shape" && type != "gif") {
        // Unknown types leave before the drop sound. Only images, shapes and GIFs go on to the two
        // branches below.
        return;
    } else if (swapImageMode) {
        // The picture goes to the inspected object, so the drop position plays no part.
        InspectorManager::I().SwapImage(data.id);
    } else {
        editor.ObjectAddedComplete(&scene.AddObjectToWorldWithUUIDAndPos(data.id, data.name, position, type));
    }
    audio->PlaySound(UiSound::Drop);
}

} // namespace zavvo
