/*
 * Implements the scene tree: linking nodes, passing activity and poses down to descendants, and
 * attaching and releasing components. Each node caches its effective activity and its world pose.
 * Activity is pushed down at once, while a pose change only marks the subtree stale and the next
 * read recomputes it. Hooks can change the tree while it is being walked, so calls to them work on
 * copied component lists and check the state again. Destroyed nodes and components are handed to
 * the engine through Retire.
 */
#include "engine/scene/Node.h"

#include "engine/Engine.h"
#include "engine/scene/Guarded.h"
#include "engine/tasks/Scheduler.h"
#include "engine/values/Value.h"

namespace zavvo {
namespace {

/// Counts down to its node's destruction.
class Fuse final : public Component {};

template <class Predicate> Node* FindInScene(Predicate matches) {
    for (Node* root : Node::Roots()) {
        if (Node* found = root->FindInTree(matches))
            return found;
    }
    return nullptr;
}

/// Keeps `fallback` on the axes where the division has no answer.
Vec3 Divide(Vec3 value, Vec3 divisor, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        if (divisor[axis] != 0)
            fallback[axis] = value[axis] / divisor[axis];
    }
    return fallback;
}

} // namespace

Node& Node::Create(std::string name, Node* parent) {
    Node& node = Engine::Current().Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
    const bool orphaned = parent && !parent->IsAlive();
    if (parent && !orphaned) {
        node.parent = parent;
        node.layer = parent->layer;
        node.active = parent->active;
    }
    // Must follow the parent assignment, since Siblings picks the list by `parent`.
    node.Siblings().push_back(&node);
    // What is built under a node that has just gone must not stay behind in the scene.
    if (orphaned)
        node.DestroyLater();
    return node;
}

Node::~Node() = default;

void Node::Destroy() {
    // Stops a hook that destroys this node again from starting a second round.
    if (std::exchange(dying, true))
        return;

    // Hooks may add to the tree, or move nodes out of it to save them.
    for (bool again = true; again;) {
        // Repeats until a pass finds no component left to run, which catches those added by hooks.
        // The IsWithin test spares nodes that an earlier hook moved out.
        again = false;
        for (Component* component : ComponentsOfTree()) {
            if (!component->dying && component->node->IsWithin(*this)) {
                component->RunDestroyHooks();
                again = true;
            }
        }
    }
    // A hook may have destroyed an ancestor, whose own Destroy then already took this node down.
    if (!IsAlive())
        return;

    std::erase(Siblings(), this);
    VisitTree([](Node& node) {
        node.dying = true;
        node.active = false;
        while (!node.components.empty())
            node.Release(*node.components.back());
        node.Expire();
        Engine::Current().Retire(node);
    });
}

void Node::DestroyLater(float seconds) {
    if (seconds > 0) {
        // The countdown belongs to a component of this node, so it goes on while the node is
        // inactive and ends if the node is destroyed sooner.
        AddComponent<Fuse>().CallLater(seconds, [this] { DestroyLater(); });
        return;
    }
    Engine::Current().AtEndOfFrame([self = Handle<Node>(this)] {
        if (self)
            self->Destroy();
    });
}

void Node::SetLayerRecursively(int value) {
    VisitTree([&](Node& node) { node.SetLayer(value); });
}

void Node::SetActive(bool value) {
    // Stamps only a real change of the node's own flag: if the counter goes from 4 to 5,
    // WokenSince(4) becomes true. Descendants that wake along with it are not stamped.
    if (value && !activeSelf)
        activatedAt = ++activations;
    activeSelf = value;
    UpdateActive();
}

void Node::UpdateActive() {
    if (!IsAlive() || active == (activeSelf && (!parent || parent->active)))
        return;
    // Parents come first, so each child reads a parent flag that is already up to date. Hooks wait
    // until the whole subtree is set, and therefore see a consistent state.
    VisitTree([](Node& node) { node.active = node.activeSelf && (!node.parent || node.parent->active); });
    if (!active)
        Engine::Current().Tasks().StopOnInactiveNodes();
    for (Component* component : ComponentsOfTree())
        component->UpdateRunning();
}

void Node::SetParent(Node* newParent, Keep keep) {
    if (newParent == parent || !IsAlive() || (newParent && (!newParent->IsAlive() || newParent->IsWithin(*this))))
        return;
    // Read before relinking, because all three are derived from the old parent chain.
    const Vec3 position = Position();
    const float angle = Angle();
    const Vec3 scale = Scale();

    // Siblings depends on `parent`, so this must run before the assignment to leave the old list,
    // and the call after it joins the new one.
    std::erase(Siblings(), this);
    parent = newParent;
    Siblings().push_back(this);
    InvalidatePose();

    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetAngle(angle);
        if (Scale() != scale)
            SetLocalScale(parent ? Divide(scale, parent->Scale(), localScale) : scale);
    }
    UpdateActive();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Node* Node::FindChild(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &Node::name);
    return found == children.end() ? nullptr : *found;
}

Node* Node::Find(std::string_view name) {
    return FindInScene([&](const Node& node) { return node.name == name; });
}

Node* Node::FindWithTag(Symbol tag) {
    return FindInScene([&](const Node& node) { return node.tag == tag; });
}

const std::vector<Node*>& Node::Roots() {
    return Engine::Current().roots;
}

std::vector<Node*>& Node::Siblings() const {
    return parent ? parent->children : Engine::Current().roots;
}

void Node::SetLocalPosition(Vec3 value) {
    if (value == localPosition || !IsFinite(value))
        return;
    localPosition = value;
    InvalidatePose();
}

void Node::SetLocalAngle(float degrees) {
    // Wraps before comparing, so setting 370 on a node at 10 changes nothing.
    if (!std::isfinite(degrees) || (degrees = WrapAngle(degrees)) == localAngle)
        return;
    localAngle = degrees;
    InvalidatePose();
}

void Node::SetLocalScale(Vec3 value) {
    if (value == localScale || !IsFinite(value))
        return;
    localScale = value;
    InvalidatePose();
}

void Node::SetPosition(Vec3 value) {
    if (!parent)
        return SetLocalPosition(value);

    // Converting back and forth rounds, so the parts that stay are not converted.
    const Vec3 current = Position();
    Vec3 local = localPosition;
    // A parent flattened to zero area has no inverse, so x and y then stay as they are.
    if (Vec2(value) != Vec2(current) && parent->LocalToWorld().Determinant() != 0)
        local = Vec3(parent->LocalToWorld().InversePoint(value), local.z);
    if (const float zScale = parent->Scale().z; value.z != current.z && zScale != 0)
        local.z = (value.z - parent->worldZ) / zScale;
    SetLocalPosition(local);
}

void Node::SetAngle(float degrees) {
    if (std::isfinite(degrees) && WrapAngle(degrees) != Angle())
        SetLocalAngle(parent ? degrees - parent->Angle() : degrees);
}

void Node::Translate(Vec2 alongOwnAxes) {
    // The step is rotated but not scaled, so its length is in world units; the inverse below then
    // undoes the parent's scale and rotation.
    const Vec2 step = Rotate(alongOwnAxes, Angle());
    SetLocalPosition(localPosition + Vec3(parent ? parent->LocalToWorld().InverseVector(step) : step, 0));
}

void Node::InvalidatePose() {
    // Below a stale node everything is stale already.
    if (std::exchange(poseStale, true))
        return;
    ++scenePoseVersion;
    for (Node* child : children)
        child->InvalidatePose();
}

void Node::UpdatePose() const {
    const Vec2 right = localAngle == 0 ? Vec2(1, 0) : Direction(localAngle);
    // The columns are the scaled x axis, the scaled y axis and the origin: 90 degrees with scale
    // (2, 3) gives (0, 2) and (-3, 0).
    const Affine local{right * localScale.x, Vec2(-right.y, right.x) * localScale.y, Vec2(localPosition)};
    // Refreshes stale ancestors first, so a fresh node has no stale ancestor. InvalidatePose
    // relies on this when it stops early, and so does the read of the parent's `worldZ` below.
    localToWorld = parent ? parent->LocalToWorld() * local : local;
    worldZ = parent ? parent->worldZ + parent->Scale().z * localPosition.z : localPosition.z;
    poseStale = false;
    ++poseVersion;
}

void Node::Attach(std::unique_ptr<Component> owned, ComponentHooks hooks) {
    Component& component = *components.emplace_back(std::move(owned));
    component.node = this;
    ++componentsVersion;
    // On a destroyed node the component is marked as dying and released at once, without any hook
    // being called.
    if (!IsAlive()) {
        component.dying = true;
        return Release(component);
    }
    Engine::Current().Enlist(component, hooks);
    Guarded(typeid(component), [&] { component.OnCreate(); });
    // Does nothing if OnCreate destroyed the component, as `dying` is set by then.
    component.UpdateRunning();
}

void Node::Release(Component& component) {
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Already released, for instance when a hook run by Component::Destroy destroyed the whole
    // node.
    if (place == components.end())
        return;
    component.Expire();
    Engine::Current().Retire(std::move(*place));
    components.erase(place);
    ++componentsVersion;
}

std::vector<Component*> Node::ComponentsOfTree() {
    std::vector<Component*> all;
    VisitTree([&](Node& node) {
        for (const auto& component : node.components)
            all.push_back(component.get());
    });
    return all;
}

void Node::SendMessage(Symbol message) {
    SendMessage(message, Value());
}

void Node::SendMessage(Symbol message, const Value& argument) {
    // GetComponents returns a copy, so handlers may add or destroy components. Both conditions are
    // tested before each call because an earlier handler may have changed them.
    for (Component* component : GetComponents<Component>()) {
        if (active && component->IsAlive())
            Guarded(typeid(*component), [&] { component->OnMessage(message, argument); });
    }
}

} // namespace zavvo
