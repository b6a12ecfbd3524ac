#include "runtime/scene/GroupManager.h"

#include "engine/World.h"
#include "engine/render/Sprite.h"
#include "engine/values/Numbers.h"
#include "runtime/behaviour/ZBaseBehavior.h"
#include "runtime/document/SavedStateManager.h"
#include "runtime/infra/Utils.h"
#include "runtime/ports/EditorPort.h"
#include "runtime/scene/BaseEnvironmentManager.h"
#include "runtime/scene/ZGroupBehavior.h"

#include <unordered_set>

#include <fmt/format.h>

namespace zavvo {
namespace {

ZBaseBehavior& BaseOf(const Node& node) {
    return *Handle<ZBaseBehavior>(node.GetComponent<ZBaseBehavior>());
}

/// Empty for an object that owns no group.
std::string OwnedID(const Node& node) {
    const auto* base = node.GetComponent<ZBaseBehavior>();
    return base ? base->Get("GroupOwnerID").ToText() : std::string();
}

/// Empty for an object whose marker, if it has one, names no group.
std::string MemberID(const Node& node) {
    const auto* marker = node.GetComponent<ZGroupBehavior>();
    return marker && marker->IsMember() ? marker->Get("GroupID").ToText() : std::string();
}

std::shared_ptr<ObjectGroup> MakeOwner(Node& owner, std::string groupID) {
    ZBaseBehavior& base = BaseOf(owner);
    base.SetUpAsAGroup();
    base.SetProperty("GroupOwnerID", groupID);
    auto group = std::make_shared<ObjectGroup>();
    group->groupID = std::move(groupID);
    group->parent = &owner;
    return group;
}

/// In world units.
Rect BoundsOfMembers(const ObjectGroup& group, const Camera* camera) {
    std::optional<Rect> bounds;
    for (const Handle<ZObject>& member : group.groupObjects) {
        Node& node = member->GetNode();
        const Rect own =
            Rect::Around(node.Position(), Utils::SizeOfObject(&node, camera, true) / World::PixelsPerMetre);
        bounds = bounds ? bounds->United(own) : own;
    }
    return bounds.value_or(Rect());
}

void RecordUndoStep(bool wanted) {
    if (wanted)
        SavedStateManager::I().SaveState();
}

} // namespace

bool GroupManager::IsGroupOwner(const Node& go) {
    const auto* base = go.GetComponent<ZBaseBehavior>();
    return base && base->IsGroupOwner();
}

ObjectGroup* GroupManager::GroupForOwnerObject(const Node& groupOwner) const {
    return groupList.empty() ? nullptr : GroupForGroupID(OwnedID(groupOwner));
}

ObjectGroup* GroupManager::GroupForGroupID(std::string_view groupID) const {
    const auto found = std::ranges::find(groupList, groupID, &ObjectGroup::groupID);
    return found == groupList.end() ? nullptr : found->get();
}

ObjectGroup* GroupManager::GroupForObject(const ZObject* kob) const {
    const auto found = kob ? groupOfMember.find(kob->InstanceId()) : groupOfMember.end();
    return found == groupOfMember.end() ? nullptr : found->second.Get();
}

ObjectGroup* GroupManager::GroupForEngineObject(const Node& go) const {
    return GroupForObject(go.GetComponent<ZObject>());
}

bool GroupManager::IsObjectInGroup(const ObjectGroup* group, const ZObject* kob) const {
    return group && group->parent && GroupForObject(kob) == group;
}

std::string GroupManager::NewGroupID() const {
    // Counting, rather than a number from the engine, keeps saved ids clear and makes every run of a game the same.
    std::unordered_set<std::string> taken;
    for (const auto& group : groupList)
        taken.insert(group->groupID);
    for (const ZSceneObject* object : scene.SceneObjects()) {
        taken.insert(OwnedID(object->GetNode()));
        taken.insert(MemberID(object->GetNode()));
    }
    int id = 1;
    while (taken.contains(std::to_string(id)))
        ++id;
    return std::to_string(id);
}

std::string GroupManager::NewGroupName() const {
    constexpr std::string_view Prefix = "Group";
    std::int64_t highest = 0;
    for (const auto& group : groupList) {
        if (group->parent && group->parent->Name().find(Prefix) != std::string::npos)
            highest =
                std::max<std::int64_t>(highest, ParseInt(group->parent->Name().substr(Prefix.size())).value_or(0));
    }
    // Sentences are saved by name, so it must not be that of another object either.
    std::string name;
    do
        name = fmt::format("{} {}", Prefix, ++highest);
    while (scene.GetObject(name));
    return name;
}

std::shared_ptr<ObjectGroup> GroupManager::CreateGroup(std::string groupID) {
    const ScopedFlag oneStep = scene.HoldUndo();
    Node& owner = Node::Create(NewGroupName(), scene.rootObject);
    scene.AddToObjectList(owner.AddComponent<ZSceneObject>());
    return MakeOwner(owner, groupID.empty() ? NewGroupID() : std::move(groupID));
}

void GroupManager::AddGroupToGroupList(std::shared_ptr<ObjectGroup> kog) {
    if (std::ranges::find(groupList, kog) == groupList.end())
        groupList.push_back(std::move(kog));
}

ObjectGroup& GroupManager::ListNewGroup(std::shared_ptr<ObjectGroup> group) {
    return *groupList.emplace_back(std::move(group));
}

ObjectGroup& GroupManager::GroupObjects(const std::vector<ZObject*>& objsToGroup) {
    ObjectGroup& group = ListNewGroup(CreateGroup());
    for (ZObject* object : objsToGroup)
        AddToGroup(group, *object, false);
    if (SavedStateManager* history = SavedStateManager::Instance(); !history->IsLoading())
        history->SaveWithDelay();
    return group;
}

void GroupManager::AddToGroup(ObjectGroup& group, ZObject& kob, bool serialize) {
    if (GroupForObject(&kob) == &group || !group.parent || group.parent->IsWithin(kob.GetNode()))
        return;
    const ScopedFlag oneStep = scene.HoldUndo();
    RemoveFromAnyGroup(kob, false);
    Admit(group, kob);
    kob.GetNode().SetParent(group.parent);
    // As reading a document does, so that undo and redo give back the same one.
    BaseOf(kob.GetNode()).SetColliderEnabled(false);
    RecalculateCenterPointForGroup(group);
    RecordUndoStep(serialize);
}

void GroupManager::AddToGroupWithGroupID(const std::string& groupID, ZObject& kob) {
    ObjectGroup* group = GroupForGroupID(groupID);
    AddToGroup(group ? *group : ListNewGroup(CreateGroup(groupID)), kob, true);
}

void GroupManager::Admit(ObjectGroup& group, ZObject& kob) {
    BaseOf(kob.GetNode()).SetProperty("Group", {});
    kob.RemoveNonbaseBehaviors();
    group.groupObjects.push_back(&kob);
    groupOfMember[kob.InstanceId()] = &group;
    kob.GetNode().GetOrAddComponent<ZGroupBehavior>().GroupedTo(group);
}

void GroupManager::Detach(ObjectGroup& group, ZObject& kob) {
    std::erase(group.groupObjects, &kob);
    groupOfMember.erase(kob.InstanceId());
    kob.GetNode().SetParent(scene.rootObject);
    if (auto* marker = kob.GetNode().GetComponent<ZGroupBehavior>())
        marker->SetProperty("GroupID", ZGroupBehavior::NoGroup);
}

void GroupManager::Release(ObjectGroup& group, ZObject& kob) {
    Detach(group, kob);
    ZBaseBehavior& base = BaseOf(kob.GetNode());
    base.SetBasePropertiesToCurrentState();
    // What changed while it was a member has not been applied.
    base.PropertiesUpdated();
    base.SetColliderEnabled(true);
}

void GroupManager::RemoveOwner(ObjectGroup& group) {
    Node& owner = *group.parent;
    std::erase(groupList, group.shared_from_this());
    BaseOf(owner).SetProperty("GroupOwnerID", {});
    scene.RemoveObject(owner.GetComponent<ZObject>(), {.soft = false, .sort = true});
}

void GroupManager::RemoveFromGroup(ObjectGroup* group, ZObject& kob, bool serialize) {
    if (!IsObjectInGroup(group, &kob))
        return;
    const ScopedFlag oneStep = scene.HoldUndo();
    Release(*group, kob);
    if (group->groupObjects.size() == 1) {
        ZObject& last = *group->groupObjects.front();
        Release(*group, last);
        last.RemoveBehavior(ZGroupBehavior::Declaration.className);
    }

    if (group->groupObjects.empty()) {
        RemoveOwner(*group);
    } else {
        RecalculateCenterPointForGroup(*group);
        if (scene.Play().IsPlaying())
            RecreateColliderForGroup(*group);
    }
    RecordUndoStep(serialize);
}

void GroupManager::RemoveFromAnyGroup(ZObject& kob, bool serialize) {
    RemoveFromGroup(GroupForObject(&kob), kob, serialize);
}

void GroupManager::UngroupGroupForObject(ZObject* kob) {
    const ObjectGroup* group = GroupForObject(kob);
    if (!group)
        return;
    const std::vector<Handle<ZObject>> members = group->groupObjects;
    for (const Handle<ZObject>& member : members)
        RemoveFromAnyGroup(*member, false);
    RecordUndoStep(true);
    if (scene.IsEditor())
        EditorPort::Get().SetSelectedObject(dynamic_cast<ZSceneObject*>(members.front().Get()));
}

void GroupManager::RemoveWithMembers(ObjectGroup& group, bool sort) {
    const ScopedFlag oneStep = scene.HoldUndo();
    const std::vector<Handle<ZObject>> members = group.groupObjects;
    for (const Handle<ZObject>& member : members)
        Detach(group, *member);
    RemoveOwner(group);
    for (ZObject* member : members)
        scene.RemoveObject(member, {.soft = false, .sort = sort});
}

void GroupManager::DestroyGroup(ObjectGroup* group, bool serialize) {
    if (!group || !group->parent)
        return;
    RemoveWithMembers(*group, true);
    RecordUndoStep(serialize);
}

void GroupManager::ClearAllGroups() {
    for (const auto& group : std::vector(groupList)) {
        if (group->parent)
            RemoveWithMembers(*group, false);
    }
    groupList.clear();
    groupOfMember.clear();
}

void GroupManager::RecalculateCenterPointForGroup(ObjectGroup& group) {
    if (!group.parent || group.groupObjects.empty())
        return;
    std::vector<Vec3> places;
    for (const Handle<ZObject>& member : group.groupObjects)
        places.push_back(member->GetNode().Position());
    group.parent->SetPosition(Vec3(BoundsOfMembers(group, nullptr).Center(), 0));
    for (std::size_t i = 0; i < places.size(); ++i)
        group.groupObjects[i]->GetNode().SetPosition(places[i]);
    // An undo step may follow before the frame ends.
    BaseOf(*group.parent).SetBasePropertiesToCurrentState();
}

void GroupManager::RecalculateCenterPointForGroupWithObject(const Node& someObj) {
    if (ObjectGroup* group = GroupForEngineObject(someObj))
        RecalculateCenterPointForGroup(*group);
}

Vec2 GroupManager::SizeOfObjectsInGroup(const ObjectGroup& group, Camera* camToUse) {
    return BoundsOfMembers(group, camToUse).Size() * World::PixelsPerMetre;
}

void GroupManager::RecreateColliderForGroup(ObjectGroup& objGroup) {
    ColliderBehavior::RecreateColliderForGroup(objGroup);
}

void GroupManager::CreateCollidersForAllGroups() {
    for (const auto& group : groupList)
        RecreateColliderForGroup(*group);
}

void GroupManager::DisableCollidersForAllGroups() {
    for (const auto& group : groupList) {
        for (const Handle<ZObject>& member : group->groupObjects)
            BaseOf(member->GetNode()).SetColliderEnabled(true);
        BaseOf(*group->parent).DisableCollidersForGroup();
    }
}

void GroupManager::SaveMemberPoses() {
    for (const auto& group : groupList) {
        for (const Handle<ZObject>& member : group->groupObjects) {
            Node& node = member->GetNode();
            savedPoses.push_back({&node, node.LocalPosition(), node.LocalAngle(), node.LocalScale()});
        }
    }
}

void GroupManager::RestoreMemberPoses() {
    for (const MemberPose& pose : std::exchange(savedPoses, {})) {
        if (!pose.member || !GroupForEngineObject(*pose.member))
            continue;
        pose.member->SetLocalPosition(pose.position);
        pose.member->SetLocalAngle(pose.angle);
        pose.member->SetLocalScale(pose.scale);
    }
}

void GroupManager::RecreateGroups() {
    const ScopedFlag oneStep = scene.HoldUndo();
    const std::vector<ZSceneObject*> objects = scene.SceneObjects();
    for (ZSceneObject* object : objects) {
        if (std::string id = OwnedID(object->GetNode()); !id.empty() && !GroupForGroupID(id))
            ListNewGroup(MakeOwner(object->GetNode(), std::move(id)));
    }

    for (ZSceneObject* object : objects) {
        Node& node = object->GetNode();
        ObjectGroup* group = groupList.empty() ? nullptr : GroupForGroupID(MemberID(node));
        if (!group || IsObjectGrouped(object) || group->parent->IsWithin(node))
            continue;
        // A member is saved with its position and scale under the owner, but with its angle in the world.
        const float angle = node.Angle();
        Admit(*group, *object);
        node.SetParent(group->parent, Node::Keep::LocalPose);
        node.SetAngle(angle);
        node.SetLayerRecursively(group->parent->Layer());
        object->BaseBehavior().SetColliderEnabled(false);
    }
}

ObjectGroup* GroupManager::CopyGroup(const ZSceneObject& source, ZSceneObject& copy, bool duplicateEvents) {
    Node& owner = copy.GetNode();
    if (ObjectGroup* own = GroupForOwnerObject(owner); own && own->parent == &owner)
        return own;
    const ObjectGroup* original = GroupForOwnerObject(source.GetNode());
    if (!original)
        return nullptr;

    ObjectGroup& group = ListNewGroup(MakeOwner(owner, NewGroupID()));
    for (ZObject* member : std::vector(original->groupObjects)) {
        ZSceneObject* memberCopy = scene.Duplication().DuplicateObject(
            dynamic_cast<ZSceneObject&>(*member), {.duplicateEvents = duplicateEvents, .cloneAt = member});
        if (!memberCopy || IsObjectGrouped(memberCopy))
            continue;
        Node& node = memberCopy->GetNode();
        node.SetLocalScale(node.LocalScale() * owner.LocalScale());
        AddToGroup(group, *memberCopy, false);
    }
    return &group;
}

} // namespace zavvo
