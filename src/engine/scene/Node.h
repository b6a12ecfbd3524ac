#pragma once

#include "engine/math/Affine.h"
#include "engine/scene/Cast.h"
#include "engine/scene/Component.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zavvo {

/// An object of the scene: a named place in a tree, with a pose and components. The engine owns it; keep a `Handle`.
///
/// Angles are degrees about z, counter-clockwise, in [0, 360). Writing a pose that is unchanged or not finite does
/// nothing.
class Node final : public Object {
public:
    ZAVVO_SCENE_MEMORY

    /// A new active node at its parent's origin and on its parent's layer, or at the top of the scene.
    static Node& Create(std::string name, Node* parent = nullptr);
    ~Node() override;

    /// Runs the hooks of the node and everything below it now; from then on their handles read as null.
    void Destroy();
    /// Destroys the node at the end of this frame, or of the first frame after some seconds of scaled time.
    void DestroyLater(float seconds = 0);
    /// Lets a node at the top of the scene survive scene loads.
    void KeepAcrossScenes() { keptAcrossScenes = true; }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    Symbol Tag() const { return tag; }
    void SetTag(Symbol value) { tag = value; }
    /// 0 to 31; decides which camera draws the node.
    int Layer() const { return layer; }
    void SetLayer(int value) {
        if (layer != (value & 31))
            ++layerChanges;
        layer = value & 31;
    }
    /// Grows each time that any node moves to another layer.
    static std::uint64_t LayerChanges() { return layerChanges; }
    void SetLayerRecursively(int value);

    bool ActiveSelf() const { return activeSelf; }
    /// This node and all its ancestors are active.
    bool IsActive() const { return active; }
    void SetActive(bool value);
    /// Counts the times that any node was made active again, so that a walk over many nodes can tell, without
    /// reading each, whether one was woken since it began.
    static std::uint64_t Activations() { return activations; }
    /// Whether this node was made active again since `Activations` gave `count`.
    bool WokenSince(std::uint64_t count) const { return count != activations && activatedAt > count; }

    Node* Parent() const { return parent; }
    enum class Keep { WorldPose, LocalPose };
    /// Null moves the node to the top of the scene. A parent that is destroyed or below this node is refused.
    void SetParent(Node* newParent, Keep keep = Keep::WorldPose);
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;
    /// Invalidated by any change to the children; copy it to make such changes in a loop.
    const std::vector<Node*>& Children() const { return children; }
    Node* FindChild(std::string_view childName) const;

    /// The first node of the scene, depth first, active or not, with that name or tag.
    static Node* Find(std::string_view name);
    static Node* FindWithTag(Symbol tag);
    /// The nodes without a parent, in order of arrival.
    static const std::vector<Node*>& Roots();

    /// The first of this node and its descendants, depth first, that satisfies `matches(Node&)`.
    template <class Predicate> Node* FindInTree(Predicate&& matches);
    /// Calls `visit(Node&)` on this node and its descendants, parents first.
    template <class Visitor> void VisitTree(Visitor&& visit);

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 value);
    float LocalAngle() const { return localAngle; }
    void SetLocalAngle(float degrees);
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 value);

    Vec3 Position() const { return {LocalToWorld().origin, worldZ}; }
    void SetPosition(Vec3 value);
    /// Keeps z.
    void SetPosition(Vec2 value) { SetPosition(Vec3(value, Position().z)); }
    /// The sum of the angles down to this node.
    float Angle() const { return parent ? WrapAngle(parent->Angle() + localAngle) : localAngle; }
    void SetAngle(float degrees);
    /// The product of the scales down to this node.
    Vec3 Scale() const { return parent ? parent->Scale() * localScale : localScale; }

    /// The node's own axes in the world, at length 1.
    Vec2 Right() const { return Direction(Angle()); }
    Vec2 Up() const { return Rotate(Vec2(0, 1), Right()); }
    /// Moves by world units along the node's own axes.
    void Translate(Vec2 alongOwnAxes);
    void Turn(float degrees) { SetLocalAngle(localAngle + degrees); }

    const Affine& LocalToWorld() const {
        if (poseStale)
            UpdatePose();
        return localToWorld;
    }
    /// Changes whenever the world pose may have changed, by this node's doing or an ancestor's.
    std::uint32_t PoseVersion() const {
        LocalToWorld();
        return poseVersion;
    }
    /// Changes whenever a world pose that has been read, of any node, may have changed since.
    static std::uint64_t ScenePoseVersion() { return scenePoseVersion; }

    /// Constructs a `T` and runs its `OnCreate` and, on an active node, its `OnEnable`. A class that has a static
    /// `template <class U> OfClass(U&)` learns from it, before `OnCreate`, which class was made, as the engine learns
    /// which hooks it overrides.
    template <std::derived_from<Component> T, class... Args> T& AddComponent(Args&&... args);
    /// In order of creation. Invalidated by adding or destroying a component.
    std::span<const std::unique_ptr<Component>> Components() const { return components; }
    /// Changes whenever a component is added or destroyed, for those who cache lookups.
    std::uint32_t ComponentsVersion() const { return componentsVersion; }

    /// These find components by class or by interface, enabled or not, on active and inactive nodes alike.
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInTree();
    template <class T> std::vector<T*> GetComponentsInTree();
    /// On this node or its nearest ancestor that has one.
    template <class T> T* GetComponentInParents() const;
    template <class T> static T* FindComponent();
    template <class T> static std::vector<T*> FindComponents();

    template <class T> T& GetOrAddComponent() {
        T* component = GetComponent<T>();
        return component ? *component : AddComponent<T>();
    }

    /// Calls `OnMessage` of every component of this node, when it is active.
    void SendMessage(Symbol message);
    void SendMessage(Symbol message, const Value& argument);

private:
    friend class Component;
    friend class Engine;

    explicit Node(std::string name) : name(std::move(name)) {}

    void Attach(std::unique_ptr<Component> component, ComponentHooks hooks);
    void Release(Component& component);
    std::vector<Node*>& Siblings() const;
    std::vector<Component*> ComponentsOfTree();
    void UpdateActive();
    void InvalidatePose();
    void UpdatePose() const;

    static inline std::uint64_t scenePoseVersion = 0;
    static inline std::uint64_t layerChanges = 0;
    static inline std::uint64_t activations = 0;

    Vec3 localPosition{0};
    Vec3 localScale{1};
    float localAngle = 0;
    mutable bool poseStale = true;
    bool activeSelf = true;
    bool active = true;
    bool dying = false;
    Node* parent = nullptr;
    std::vector<Node*> children;

    mutable Affine localToWorld;
    mutable float worldZ = 0;
    mutable std::uint32_t poseVersion = 0;

    /// `Activations` when `SetActive` last woke the node.
    std::uint64_t activatedAt = 0;
    int layer = 0;
    std::uint32_t componentsVersion = 0;
    bool keptAcrossScenes = false;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    Symbol tag;
};

template <class Predicate> Node* Node::FindInTree(Predicate&& matches) {
    if (matches(*this))
        return this;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (Node* found = children[i]->FindInTree(matches))
            return found;
    }
    return nullptr;
}

template <class Visitor> void Node::VisitTree(Visitor&& visit) {
    FindInTree([&](Node& node) { return visit(node), false; });
}

template <std::derived_from<Component> T, class... Args> T& Node::AddComponent(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    if constexpr (requires { T::template OfClass<T>(*component); })
        T::template OfClass<T>(*component);
    Attach(std::unique_ptr<Component>(component), ComponentHooks::Of<T>());
    return *component;
}

template <class T> T* Node::GetComponent() const {
    for (const auto& component : components) {
        if (T* found = Cast<T>(component.get()))
            return found;
    }
    return nullptr;
}

template <class T> std::vector<T*> Node::GetComponents() const {
    std::vector<T*> all;
    for (const auto& component : components) {
        if (T* found = Cast<T>(component.get()))
            all.push_back(found);
    }
    return all;
}

template <class T> T* Node::GetComponentInTree() {
    T* found = nullptr;
    FindInTree([&](Node& node) { return (found = node.GetComponent<T>()) != nullptr; });
    return found;
}

template <class T> std::vector<T*> Node::GetComponentsInTree() {
    std::vector<T*> all;
    for (Component* component : ComponentsOfTree()) {
        if (T* found = Cast<T>(component))
            all.push_back(found);
    }
    return all;
}

template <class T> T* Node::GetComponentInParents() const {
    T* found = GetComponent<T>();
    return found || !parent ? found : parent->GetComponentInParents<T>();
}

template <class T> T* Node::FindComponent() {
    for (Node* root : Roots()) {
        if (T* found = root->GetComponentInTree<T>())
            return found;
    }
    return nullptr;
}

template <class T> std::vector<T*> Node::FindComponents() {
    std::vector<T*> all;
    for (Node* root : Roots()) {
        for (T* found : root->GetComponentsInTree<T>())
            all.push_back(found);
    }
    return all;
}

} // namespace zavvo
