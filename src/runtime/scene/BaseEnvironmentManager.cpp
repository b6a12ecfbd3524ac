// The object list: making, finding and removing objects. The other concerns are parts of their own.
#include "runtime/scene/BaseEnvironmentManager.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/values/Strings.h"
#include "runtime/behaviour/KnownClasses.h"
#include "runtime/behaviour/ZBaseBehavior.h"
#include "runtime/behaviour/ZCameraBehavior.h"
#include "runtime/behaviour/ZInputBehavior.h"
#include "runtime/events/EventManager.h"
#include "runtime/globals/ZSystemBehavior.h"
#include "runtime/infra/Constants.h"
#include "runtime/ports/EditorPort.h"
#include "runtime/scene/ObjectsPoolManager.h"

#include <ranges>
#include <unordered_set>

namespace zavvo {
namespace {

// The node gets a plain ZObject and not a ZSceneObject, so SceneObjects passes over it and
// ClearScene leaves it in place.
template <class Behavior> Behavior& AddHiddenObject(std::string name, Node& parent) {
    Node& node = Node::Create(std::move(name), &parent);
    node.AddComponent<ZObject>();
    return node.AddComponent<Behavior>();
}

} // namespace

BaseEnvironmentManager::BaseEnvironmentManager(CameraFactory addCameraBehavior)
    : addCameraBehavior(std::move(addCameraBehavior)) {}

BaseEnvironmentManager* BaseEnvironmentManager::Instance() {
    return FindSceneInstance<BaseEnvironmentManager>();
}

// Both tagged nodes belong to the scene and must be there already; UIObjects is used without a
// check. The system behaviour has to exist before the view can take its initial camera size from
// it.
void BaseEnvironmentManager::OnCreate() {
    rootObject = Node::FindWithTag("Root");
    UIObjects = Node::FindWithTag("UIRoot");
    UIObjects->SetLocalPosition(UIObjects->LocalPosition() + Vec3(0, 0, 1));
    view.FindNodes();

    inputBehavior = &AddHiddenObject<ZInputBehavior>("Input", GetNode());
    systemBehavior = &AddHiddenObject<ZSystemBehavior>("System", GetNode());
    view.initialCameraOrthoSize = systemBehavior->InitialOrthSize();

    Node& cameraNode = view.SceneCamera()->GetNode();
    ZObject& cameraObject = cameraNode.GetOrAddComponent<ZObject>();
    cameraObject.SetName("Camera");
    // An empty factory is allowed and gives the camera the standard behaviour.
    cameraBehavior = addCameraBehavior ? &addCameraBehavior(cameraNode) : &cameraNode.AddComponent<ZCameraBehavior>();

    // The list starts with the system and the camera. The input object is left out, so searches by
    // name do not find it.
    objectList = {systemBehavior->ThisObject(), &cameraObject};
    ++objectListChanges;
    Screen::Resized().Subscribe(this, [this] { view.OnWindowsResized(); });
}

std::vector<ZSceneObject*> BaseEnvironmentManager::SceneObjects() const {
    std::vector<ZSceneObject*> placed;
    for (ZObject* object : objectList) {
        // The cast gives null for the system and the camera, and also for an entry whose object is
        // gone.
        if (auto* sceneObject = dynamic_cast<ZSceneObject*>(object))
            placed.push_back(sceneObject);
    }
    return placed;
}

// Compares addresses only and never looks inside the argument. Null in gives null out, even if it
// matches an entry whose object is gone.
ZObject* BaseEnvironmentManager::GetObject(const ZObject* objToFind) const {
    const auto found = std::ranges::find(objectList, objToFind, &Handle<ZObject>::Get);
    return found == objectList.end() ? nullptr : found->Get();
}

ZObject* BaseEnvironmentManager::GetObject(std::string_view name) const {
    if (name.empty())
        return nullptr;
    const auto found = std::ranges::find_if(objectList, [&](ZObject* each) { return each && each->Name() == name; });
    return found == objectList.end() ? nullptr : found->Get();
}

int BaseEnvironmentManager::ActiveClonedObjects() const {
    const auto isClone = [](const ZObject* object) { return object && object->createdAtRuntime; };
    return static_cast<int>(std::ranges::count_if(objectList, isClone));
}

// Keeps the order in which the assets are first met and drops repeats. The set holds its own copy,
// so the original can be moved into the result.
std::vector<AssetRef> BaseEnvironmentManager::AssetList() const {
    std::vector<AssetRef> assets;
    std::unordered_set<AssetRef> met;
    for (const ZObject* object : objectList) {
        for (AssetRef& asset : object ? object->AssetList() : std::vector<AssetRef>()) {
            if (met.insert(asset).second)
                assets.push_back(std::move(asset));
        }
    }
    return assets;
}

// A free name comes back unchanged. If "Tree" is taken, the search begins at "Tree 2".
std::string BaseEnvironmentManager::UniqueName(const std::string& name) const {
    return GetObject(name) ? FirstFreeName(name + " ", 2) : name;
}

// Collects the taken names in one pass and then counts up, so gaps are filled: with "Tree 2" and
// "Tree 4" in the list, the answer for the prefix "Tree " and first number 2 is "Tree 3".
std::string BaseEnvironmentManager::FirstFreeName(const std::string& prefix, int firstNumber) const {
    std::unordered_set<std::string> taken;
    for (const ZObject* object : objectList) {
        if (std::string name = object ? object->Name() : ""; name.starts_with(prefix))
            taken.insert(std::move(name));
    }
    int number = firstNumber;
    while (taken.contains(prefix + std::to_string(number)))
        ++number;
    return prefix + std::to_string(number);
}

// Does not enter the object in the list; that is left to the caller.
ZSceneObject& BaseEnvironmentManager::CreatePlacedObject(const std::string& name, Vec2 pos) {
    Node& node = Node::Create(name, rootObject);
    node.SetLayer(Constants::SceneDefaultLayer);
    node.SetPosition(Vec3(pos, 0));
    ZSceneObject& object = node.AddComponent<ZSceneObject>();
    if (!play.IsRunning() && IsEditor())
        EditorPort::Get().MakeClickable(node);
    return object;
}

ZSceneObject& BaseEnvironmentManager::AddObjectToWorldWithUUIDAndPos(const std::string& assetUuid,
                                                                     const std::string& objectName, Vec2 pos,
                                                                     std::string_view type) {
    // Stays set until the function is left, also by an exception, so code called from here can
    // tell that an object is being added.
    const ScopedFlag adding(addingNewObject);
    ZSceneObject& object = CreatePlacedObject(UniqueName(std::string(Trim(objectName))), pos);
    object.AddBehavior(type == "gif" ? KnownClasses::Gif : KnownClasses::Sprite);
    // Every behaviour of the object is told, not just the one added above. They get the name as it
    // was passed in, before trimming and numbering.
    for (ZBehavior* behavior : object.Behaviors())
        behavior->ObjectAddedToScene(assetUuid, objectName);
    AddToObjectList(object);
    return object;
}

// Takes the object out of classes, events, groups and the list first, and only then pools or
// destroys it, so that none of them still refers to it. An object that is null or no longer alive
// is ignored.
void BaseEnvironmentManager::RemoveObject(ZObject* obj, const Removal& how) {
    if (!obj || !obj->IsAlive())
        return;
    const ScopedFlag oneStep = HoldUndo();
    auto* placed = dynamic_cast<ZSceneObject*>(obj);
    // Clones made at runtime close no gap, and neither does a removal without sorting or one that
    // cleans the pools.
    if (how.sort && !obj->createdAtRuntime && !how.isCleaningPools)
        depth.CloseDepthGap(*obj);
    if (placed)
        classes.RemoveFromObjectClass(placed->Class(), *placed);

    // A soft removal deletes only the references inside blocks, a full one the events with the
    // object. With usePool and without soft, the events stay untouched.
    if (how.soft)
        EventManager::I().DeleteReferencesInBlocksWithObject(*obj);
    else if (!how.usePool)
        EventManager::I().DeleteEventWithObject(*obj);

    groupManager.RemoveFromAnyGroup(*obj, false);
    // Clearing and Stop remove from the end.
    if (const auto entry = std::find(objectList.rbegin(), objectList.rend(), obj); entry != objectList.rend()) {
        // The base of a reverse iterator points one past its element, hence the step back.
        objectList.erase(std::prev(entry.base()));
        ++objectListChanges;
    }

    // Done before the pool is considered, so a clone goes back to it with nothing glued or held.
    if (placed) {
        placed->BaseBehavior().Unglue();
        placed->BaseBehavior().DropHeldObjects();
    }
    // A pooled clone keeps its node, so the group and child handling below is only for objects
    // that are really destroyed.
    if (placed && obj->createdAtRuntime && how.usePool && !how.isCleaningPools)
        return ObjectsPoolManager::I().ReturnCloneToPool(*placed);

    Node& node = obj->GetNode();
    if (ObjectGroup* group = groupManager.GroupForOwnerObject(node); group && group->parent == &node)
        groupManager.DestroyGroup(group, true);
    // Objects that are joined to this one are not part of it.
    for (Node* child : std::vector(node.Children())) {
        if (child->GetComponent<ZSceneObject>())
            child->SetParent(rootObject);
    }
    node.Destroy();
}

// Play stops first, and classes, events and groups are emptied as a whole before the objects go
// one by one. The objects come from a copy, as each removal shortens the list, and no depth gaps
// are closed because all of them leave.
void BaseEnvironmentManager::ClearScene() {
    play.Stop();
    classes.Clear();
    EventManager::I().ClearEvents();
    groupManager.ClearAllGroups();
    const std::vector<ZSceneObject*> placed = SceneObjects();
    for (ZSceneObject* object : placed | std::views::reverse)
        RemoveObject(object, {.soft = false, .sort = false});
}

void BaseEnvironmentManager::ResetScene() {
    ClearScene();
    InitialState();
    view.InitializeBackground();
}

// Needs the behaviours that OnCreate sets up.
void BaseEnvironmentManager::InitialState() {
    systemBehavior->InitialState();
    cameraBehavior->InitialState();
    play.SetRunning(false);
}

void BaseEnvironmentManager::RecreateGroups() {
    for (ZSceneObject* object : Node::FindComponents<ZSceneObject>()) {
        // Active objects that the list lacks are entered before the groups are rebuilt. The lookup
        // prevents double entries, and inactive nodes stay out.
        if (object->GetNode().IsActive() && !GetObject(object))
            AddToObjectList(*object);
    }
    groupManager.RecreateGroups();
    groupManager.CreateCollidersForAllGroups();
}

} // namespace zavvo
