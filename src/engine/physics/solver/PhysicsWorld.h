#pragma once

#include "engine/Engine.h"
#include "engine/physics/solver/JointLink.h"
#include "engine/physics/solver/KinematicOverlaps.h"

namespace zavvo {

/// Steps Box2D for the scene. Components only say that their node has changed; the world catches up before a step or a
/// query, so nothing is ever changed during a solve, and what is undone in between costs nothing.
class PhysicsWorld final : public EngineSystem {
public:
    PhysicsWorld();

    static PhysicsWorld& Get() { return Engine::Get<PhysicsWorld>(); }

    /// The node's body or colliders are not what they were.
    void Invalidate(Node& node);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Joint& joint);
    const std::vector<Collider*>& EnabledColliders() const { return enabledColliders; }

    void Ignore(const Node& first, const Node& second, const Object& owner, bool ignore);
    bool IsIgnored(const Node& first, const Node& second) const;

    const b2World& UpToDate();

    struct Mover {
        int depth;
        Actor* actor;
    };

private:
    struct Change {
        std::uint64_t nodeId;
        Handle<Node> node;
    };

    void SolvePhysics() override;

    void ApplyChanges();
    void FollowNodes();
    void UpdateJoints();
    void MoveBodies();
    void ReportContacts();

    Actor* FindActor(std::uint64_t nodeId) const;
    Actor& CreateActor(Node& node, Actor::Parts parts);
    void Rebuild(Actor& actor, Actor::Parts parts);
    Actor& ActorFor(Node& node);
    void Retire(Actor& actor);

    ContactBook book;
    ContactFilter filter;
    KinematicOverlaps overlaps{book, filter};
    b2World world;

    /// In order of creation.
    std::vector<std::unique_ptr<Actor>> actors;
    std::unordered_map<std::uint64_t, Actor*> actorsByNode;
    /// Kept until the end of their contacts has been reported.
    std::vector<std::unique_ptr<Actor>> retired;
    std::uint32_t lastSerial = 0;

    std::vector<Change> changes;
    std::optional<std::uint64_t> followedPoseVersion;
    std::vector<Collider*> enabledColliders;
    std::vector<JointLink> joints;
    std::vector<Mover> movers;
};

} // namespace zavvo
