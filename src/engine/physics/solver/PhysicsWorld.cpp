/*
 * Carries the scene through a physics step: changed nodes get their actors made, rebuilt or
 * retired, bodies take over the poses of nodes, joints are brought up to date, Box2D moves the
 * bodies, and the outcome goes back to the nodes before listeners hear of contacts. Between steps,
 * changes to nodes are only queued, and `UpToDate` applies them for a step or for whoever needs
 * the world earlier. Retired actors are kept until their last contacts are told, because the
 * contact book points to them.
 */
#include "engine/physics/solver/PhysicsWorld.h"

#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace zavvo {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

// A root has depth 0, its child 1 and its grandchild 2, so ascending depth puts ancestors first.
int DepthOf(const Node& node) {
    return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0;
}

Actor& ActorIn(const std::unique_ptr<Actor>& actor) {
    return *actor;
}

Actor& ActorIn(const PhysicsWorld::Mover& mover) {
    return *mover.actor;
}

/// Runs `visit` on each actor of the list. A world may have thousands, each with its node and bodies far apart in
/// memory: it asks for those ahead in two stages, so that no request waits on another, first the actor itself and
/// then, when it is at hand, what it points to.
template <class List, class Visit> void ForEachActor(const List& list, Visit&& visit) {
    // At index 10 this asks for actor 18 itself and for what actor 14 points to; actor 14 was
    // asked for at index 6.
    constexpr std::size_t Ahead = 4;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i + 2 * Ahead < list.size())
            Prefetch(&ActorIn(list[i + 2 * Ahead]));
        if (i + Ahead < list.size())
            ActorIn(list[i + Ahead]).Prefetch();
        visit(ActorIn(list[i]));
    }
}

} // namespace

PhysicsWorld::PhysicsWorld() : world({0, World::Gravity / World::UnitsPerMetre}) {
    world.SetContactListener(&book);
    world.SetContactFilter(&filter);
}

void PhysicsWorld::Invalidate(Node& node) {
    // Comparing with the last entry catches runs of calls for one node cheaply, and `ApplyChanges`
    // removes the other duplicates. The id is kept as well because it still finds the actor when
    // the node is gone.
    if (changes.empty() || changes.back().nodeId != node.InstanceId())
        changes.push_back({node.InstanceId(), &node});
}

void PhysicsWorld::Add(Collider& collider) {
    collider.listIndex = enabledColliders.size();
    enabledColliders.push_back(&collider);
    collider.Reshape();
}

void PhysicsWorld::Remove(Collider& collider) {
    // The last collider fills the gap, so removal needs no search: taking index 1 out of four
    // moves index 3 there. For the last collider itself these lines change nothing before the pop.
    enabledColliders.back()->listIndex = collider.listIndex;
    enabledColliders[collider.listIndex] = enabledColliders.back();
    enabledColliders.pop_back();

    Node& node = collider.GetNode();
    Actor* actor = FindActor(node.InstanceId());
    if (!actor)
        return;
    Invalidate(node);
    // A collider that is destroyed may be about to be replaced.
    const bool switchedOff = !collider.Enabled() || !node.IsActive();
    // The flag makes `ApplyChanges` replace the actor even if another collider is on by then, so
    // listeners hear the old contact end.
    if (switchedOff && !collider.IsPickOnly() && Actor::Parts::Of(node).colliders.empty())
        actor->interrupted = true;
}

void PhysicsWorld::Add(Joint& joint) {
    // A joint that is switched off keeps its link, so it may be here already when it is switched
    // on again. A second link would build a second Box2D joint.
    if (std::ranges::find(joints, &joint, &JointLink::Described) == joints.end())
        joints.emplace_back(joint);
}

void PhysicsWorld::Ignore(const Node& first, const Node& second, const Object& owner, bool ignore) {
    if (!filter.SetIgnored(first, second, owner, ignore))
        return;
    if (Actor* actor = FindActor(first.InstanceId()))
        actor->Refilter();
}

bool PhysicsWorld::IsIgnored(const Node& first, const Node& second) const {
    return filter.IsIgnored(first.InstanceId(), second.InstanceId());
}

const b2World& PhysicsWorld::UpToDate() {
    ApplyChanges();
    FollowNodes();
    return world;
}

void PhysicsWorld::SolvePhysics() {
    // Owners may vanish without a call to `Ignore`, so their pairs are looked for at each step,
    // before new contacts are sought.
    for (const std::uint64_t nodeId : filter.ForgetOrphans()) {
        if (Actor* actor = FindActor(nodeId))
            actor->Refilter();
    }
    UpToDate();
    UpdateJoints();
    MoveBodies();
    // Bodies have carried their children along.
    FollowNodes();
    ReportContacts();
}

void PhysicsWorld::ApplyChanges() {
    if (changes.empty())
        return;
    // After sorting by id, the duplicates lie side by side and each node is handled once.
    std::ranges::sort(changes, {}, &Change::nodeId);
    changes.erase(std::ranges::unique(changes, {}, &Change::nodeId).begin(), changes.end());

    for (const Change& change : changes) {
        Actor::Parts parts = change.node ? Actor::Parts::Of(*change.node) : Actor::Parts{};
        const bool needed = parts.NeedActor();
        Actor* actor = FindActor(change.nodeId);
        // Clearing the pointer sends an interrupted actor that is still needed on to
        // `CreateActor`, which gives the node a fresh one.
        if (actor && (!needed || actor->interrupted))
            Retire(*std::exchange(actor, nullptr));
        if (actor)
            Rebuild(*actor, std::move(parts));
        else if (needed)
            CreateActor(*change.node, std::move(parts));
    }
    changes.clear();

    // Retired actors leave the list but stay alive in `retired`. The moves leave nulls behind,
    // which must be erased before anything walks the list again.
    for (std::unique_ptr<Actor>& actor : actors) {
        if (actor->IsRetired())
            retired.push_back(std::move(actor));
    }
    std::erase(actors, nullptr);
}

void PhysicsWorld::FollowNodes() {
    // One version covers the whole scene, so the walk over all actors is skipped while it stands
    // still.
    if (followedPoseVersion == Node::ScenePoseVersion())
        return;
    ForEachActor(actors, [](Actor& actor) { actor.FollowNode(); });
    followedPoseVersion = Node::ScenePoseVersion();
}

void PhysicsWorld::UpdateJoints() {
    const auto usable = [](const Component* component) { return component && component->IsActiveAndEnabled(); };
    for (JointLink& link : joints) {
        const Joint* joint = link.Described();
        // Each test guards the next: `connected` is null unless the joint is usable, and `own` is
        // null unless `connected` is. Whatever fails ends in an update with nulls, which
        // dismantles the joint.
        RigidBody* connected = usable(joint) ? joint->ConnectedBody() : nullptr;
        RigidBody* own = usable(connected) ? joint->GetNode().GetComponent<RigidBody>() : nullptr;
        if (usable(own) && &own->GetNode() != &connected->GetNode()) {
            // A body that needs no actor for itself still needs one to be tied, so `ActorFor` may
            // create it here. Making the second cannot invalidate the reference to the first, as
            // the list holds pointers to actors.
            Actor& ownActor = ActorFor(own->GetNode());
            link.Update(&ownActor, &ActorFor(connected->GetNode()));
        } else {
            link.Update(nullptr, nullptr);
        }
    }
    // This must follow the loop: a link has no destructor that destroys its Box2D joint, so the
    // update with nulls has to do it first.
    std::erase_if(joints, [](const JointLink& link) { return !link.Described(); });
}

void PhysicsWorld::MoveBodies() {
    // Left to itself, Box2D pairs some changed bodies only after the solve, and their contacts would lapse for a step.
    const_cast<b2ContactManager&>(world.GetContactManager()).FindNewContacts();

    movers.clear();
    ForEachActor(actors, [&](Actor& actor) {
        if (actor.BeginStep())
            movers.push_back({DepthOf(*actor.LiveNode()), &actor});
    });
    if (movers.empty())
        return;
    world.Step(World::PhysicsStep, VelocityIterations, PositionIterations);

    // A child's pose is written after those of its ancestors. The serial settles equal depths,
    // since this sort is not stable and the order would otherwise be left open.
    if (!std::ranges::is_sorted(movers, {}, &Mover::depth))
        std::ranges::sort(movers, {}, [](const Mover& mover) { return std::pair(mover.depth, mover.actor->Serial()); });
    ForEachActor(movers, [](Actor& actor) { actor.EndStep(); });
}

void PhysicsWorld::ReportContacts() {
    for (const auto& actor : actors) {
        if (actor->moved)
            overlaps.Track(*actor);
    }
    // Both `Update` and `CloseStep` read `moved`, so the flags are cleared only after them. They
    // are cleared before `Report`, so that what listeners change counts for the next step.
    overlaps.Update();
    book.CloseStep();
    for (const auto& actor : actors)
        actor->moved = false;

    // Those that a listener's query retires have their turn in the next step.
    const auto reportedForTheLastTime = std::exchange(retired, {});
    // The local list keeps the retired actors alive through this call, after which the book has
    // erased their ended contacts.
    book.Report();
}

Actor* PhysicsWorld::FindActor(std::uint64_t nodeId) const {
    const auto found = actorsByNode.find(nodeId);
    return found == actorsByNode.end() ? nullptr : found->second;
}

Actor& PhysicsWorld::CreateActor(Node& node, Actor::Parts parts) {
    // Serials are not reused, so when a node's actor is replaced, `PairKey` tells the contact that
    // ends from the one that begins.
    Actor& actor = *actors.emplace_back(std::make_unique<Actor>(world, node, ++lastSerial));
    actorsByNode[node.InstanceId()] = &actor;
    Rebuild(actor, std::move(parts));
    return actor;
}

void PhysicsWorld::Rebuild(Actor& actor, Actor::Parts parts) {
    // The rebuild may change whether the actor is a one-way platform, so its old state is taken
    // off the count first and the new one added after.
    book.CountOneWay(-static_cast<int>(actor.IsOneWay()));
    actor.Rebuild(std::move(parts));
    book.CountOneWay(static_cast<int>(actor.IsOneWay()));
}

Actor& PhysicsWorld::ActorFor(Node& node) {
    Actor* actor = FindActor(node.InstanceId());
    return actor ? *actor : CreateActor(node, Actor::Parts::Of(node));
}

void PhysicsWorld::Retire(Actor& actor) {
    // Joints go first, since Box2D destroys those of a body along with it and the links would keep
    // dangling pointers. The actor itself stays in `actors` until `ApplyChanges` moves it to
    // `retired`.
    for (JointLink& link : joints)
        link.Release(actor);
    overlaps.Forget(actor);
    actorsByNode.erase(actor.NodeId());
    book.CountOneWay(-static_cast<int>(actor.IsOneWay()));
    actor.Retire();
}

} // namespace zavvo
