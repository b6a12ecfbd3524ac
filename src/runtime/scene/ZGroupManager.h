#pragma once

#include "engine/math/Rect.h"
#include "runtime/scene/ZObjectGroup.h"

#include <span>
#include <unordered_map>

namespace zavvo {

class Camera;
class ZBaseEnviromentManager;
class ZSceneObject;

/// Keeps a scene's linked groups and makes every change to them. `serialize` asks for an undo step at the end.
class ZGroupManager {
public:
    explicit ZGroupManager(ZBaseEnviromentManager& scene) : scene(scene) {}

    const std::vector<std::shared_ptr<ZObjectGroup>>& GroupList() const { return groupList; }

    /// Whether its base behaviour has a "GroupOwnerID".
    static bool IsGroupOwner(const Node& go);
    ZObjectGroup* GroupForOwnerObject(const Node& groupOwner) const;
    ZObjectGroup* GroupForGroupID(std::string_view groupID) const;
    ZObjectGroup* GroupForObject(const ZObject* kob) const;
    ZObjectGroup* GroupForEngineObject(const Node& go) const;
    bool IsObjectInGroup(const ZObjectGroup* group, const ZObject* kob) const;
    bool IsObjectGrouped(const ZObject* kob) const { return !groupOfMember.empty() && GroupForObject(kob); }

    /// Makes an owner named "Group N" and a record that is not listed yet. An empty id asks for a new one.
    std::shared_ptr<ZObjectGroup> CreateGroup(std::string groupID = {});
    void AddGroupToGroupList(std::shared_ptr<ZObjectGroup> kog);
    ZObjectGroup& GroupObjects(const std::vector<ZObject*>& objsToGroup);
    /// The object stays where it is, and loses its class and all but its base behaviours.
    void AddToGroup(ZObjectGroup& group, ZObject& kob, bool serialize);
    void AddToGroupWithGroupID(const std::string& groupID, ZObject& kob);

    /// A group that is left with one member dissolves, and its owner is removed.
    void RemoveFromGroup(ZObjectGroup* group, ZObject& kob, bool serialize);
    void RemoveFromAnyGroup(ZObject& kob, bool serialize);
    /// Dissolves the group that holds the object, keeps the members and selects the first.
    void UngroupGroupForObject(ZObject* kob);
    /// Removes the owner and the members from the scene.
    void DestroyGroup(ZObjectGroup* group, bool serialize);
    void ClearAllGroups();

    /// Moves the owner, and only the owner, to the centre of the members.
    void RecalculateCenterPointForGroup(ZObjectGroup& group);
    void RecalculateCenterPointForGroupWithObject(const Node& someObj);
    /// Of the box around the members, at 300 pixels to the world unit.
    static Vec2 SizeOfObjectsInGroup(const ZObjectGroup& group, Camera* camToUse = nullptr);

    static void RecreateColliderForGroup(ZObjectGroup& objGroup);
    void CreateCollidersForAllGroups();
    void DisableCollidersForAllGroups();

    /// Around play. An action can move a member within its group, and a member's properties cannot move it back.
    void SaveMemberPoses();
    void RestoreMemberPoses();

    /// Rebuilds the groups of a document that has just been read. Groups that are already whole stay as they are.
    void RecreateGroups();

    /// Gives `copy`, a new copy of the owner `source`, a group of its own with copies of the members. A pooled copy
    /// keeps the group of its last use. Null when `source` owns none.
    ZObjectGroup* CopyGroup(const ZSceneObject& source, ZSceneObject& copy, bool duplicateEvents);

private:
    struct MemberPose {
        Handle<Node> member;
        Vec3 position;
        float angle;
        Vec3 scale;
    };

    ZObjectGroup& ListNewGroup(std::shared_ptr<ZObjectGroup> group);
    void Admit(ZObjectGroup& group, ZObject& kob);
    void Detach(ZObjectGroup& group, ZObject& kob);
    void Release(ZObjectGroup& group, ZObject& kob);
    void RemoveOwner(ZObjectGroup& group);
    void RemoveWithMembers(ZObjectGroup& group, bool sort);
    std::string NewGroupID() const;
    std::string NewGroupName() const;

    ZBaseEnviromentManager& scene;
    std::vector<std::shared_ptr<ZObjectGroup>> groupList;
    /// By the member's instance id. Every property change asks, so it must not be a search.
    std::unordered_map<std::uint64_t, Handle<ZObjectGroup>> groupOfMember;
    std::vector<MemberPose> savedPoses;
};

} // namespace zavvo
