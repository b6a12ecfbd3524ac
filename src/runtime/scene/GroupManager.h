#pragma once

#include "engine/math/Rect.h"
#include "runtime/scene/ObjectGroup.h"

#include <span>
#include <unordered_map>

namespace zavvo {

class Camera;
class BaseEnvironmentManager;
class ZSceneObject;

/// Keeps a scene's linked groups and makes every change to them. `serialize` asks for an undo step at the end.
class GroupManager {
public:
    explicit GroupManager(BaseEnvironmentManager& scene) : scene(scene) {}

    const std::vector<std::shared_ptr<ObjectGroup>>& GroupList() const { return groupList; }

    /// Whether its base behaviour has a "GroupOwnerID".
    static bool IsGroupOwner(const Node& go);
    ObjectGroup* GroupForOwnerObject(const Node& groupOwner) const;
    ObjectGroup* GroupForGroupID(std::string_view groupID) const;
    ObjectGroup* GroupForObject(const ZObject* kob) const;
    ObjectGroup* GroupForEngineObject(const Node& go) const;
    bool IsObjectInGroup(const ObjectGroup* group, const ZObject* kob) const;
    bool IsObjectGrouped(const ZObject* kob) const { return !groupOfMember.empty() && GroupForObject(kob); }

    /// Makes an owner named "Group N" and a record that is not listed yet. An empty id asks for a new one.
    std::shared_ptr<ObjectGroup> CreateGroup(std::string groupID = {});
    void AddGroupToGroupList(std::shared_ptr<ObjectGroup> kog);
    ObjectGroup& GroupObjects(const std::vector<ZObject*>& objsToGroup);
    /// The object stays where it is, and loses its class and all but its base behaviours.
    void AddToGroup(ObjectGroup& group, ZObject& kob, bool serialize);
    void AddToGroupWithGroupID(const std::string& groupID, ZObject& kob);

    /// A group that is left with one member dissolves, and its owner is removed.
    void RemoveFromGroup(ObjectGroup* group, ZObject& kob, bool serialize);
    void RemoveFromAnyGroup(ZObject& kob, bool serialize);
    /// Dissolves the group that holds the object, keeps the members and selects the first.
    void UngroupGroupForObject(ZObject* kob);
    /// Removes the owner and the members from the scene.
    void DestroyGroup(ObjectGroup* group, bool serialize);
    void ClearAllGroups();

    /// Moves the owner, and only the owner, to the centre of the members.
    void RecalculateCenterPointForGroup(ObjectGroup& group);
    void RecalculateCenterPointForGroupWithObject(const Node& someObj);
    /// Of the box around the members, at 300 pixels to the world unit.
    static Vec2 SizeOfObjectsInGroup(const ObjectGroup& group, Camera* camToUse = nullptr);

    static void RecreateColliderForGroup(ObjectGroup& objGroup);
    void CreateCollidersForAllGroups();
    void DisableCollidersForAllGroups();

    /// Around play. An action can move a member within its group, and a member's properties cannot move it back.
    void SaveMemberPoses();
    void RestoreMemberPoses();

    /// Rebuilds the groups of a document that has just been read. Groups that are already whole stay as they are.
    void RecreateGroups();

    /// Gives `copy`, a new copy of the owner `source`, a group of its own with copies of the members. A pooled copy
    /// keeps the group of its last use. Null when `source` owns none.
    ObjectGroup* CopyGroup(const ZSceneObject& source, ZSceneObject& copy, bool duplicateEvents);

private:
    struct MemberPose {
        Handle<Node> member;
        Vec3 position;
        float angle;
        Vec3 scale;
    };

    ObjectGroup& ListNewGroup(std::shared_ptr<ObjectGroup> group);
    void Admit(ObjectGroup& group, ZObject& kob);
    void Detach(ObjectGroup& group, ZObject& kob);
    void Release(ObjectGroup& group, ZObject& kob);
    void RemoveOwner(ObjectGroup& group);
    void RemoveWithMembers(ObjectGroup& group, bool sort);
    std::string NewGroupID() const;
    std::string NewGroupName() const;

    BaseEnvironmentManager& scene;
    std::vector<std::shared_ptr<ObjectGroup>> groupList;
    /// By the member's instance id. Every property change asks, so it must not be a search.
    std::unordered_map<std::uint64_t, Handle<ObjectGroup>> groupOfMember;
    std::vector<MemberPose> savedPoses;
};

} // namespace zavvo
