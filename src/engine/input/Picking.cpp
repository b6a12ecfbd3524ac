/*
 * Finds the nodes under a screen pixel, and the point where that pixel falls in the world or in a
 * node's own space. For each camera, the enabled pointer targets and the colliders at the point
 * become ranked hits, those on layers that the camera doesn't draw are dropped, and the rest are
 * sorted front to back. The lists are joined with the last on-screen camera first, and the point
 * lookups go through the cameras in that same order.
 */
#include "engine/input/Picking.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <ranges>

namespace zavvo {
namespace {

struct Hit {
    /// Greater is nearer. The last member puts a widget in front of the collider that takes its place from it.
    std::tuple<SortingLayer, int, float, std::uint64_t, bool> rank;
    Node* node;
};

Hit HitOn(Node& node, const Renderer* picture, bool isWidget) {
    if (!picture)
        return {{SortingLayer::Backdrop, std::numeric_limits<int>::min(), -node.Position().z, node.InstanceId(), false},
                &node};
    // The rank comes from the picture, but the hit names the node passed in, which for a collider
    // may be another one. Depth is negated because a smaller z is nearer: z 1 gives -1 and beats z
    // 5 at -5.
    return {{picture->GetSortingLayer(), picture->SortingOrder(), -picture->GetNode().Position().z,
             picture->InstanceId(), isWidget},
            &node};
}

/// Outlines and joint lines are drawn over everything, and say nothing about where their object is.
const Renderer* PictureOf(Node& node) {
    for (const Renderer* renderer : node.GetComponentsInTree<Renderer>()) {
        if (renderer->GetSortingLayer() != SortingLayer::Lines)
            return renderer;
    }
    return nullptr;
}

std::vector<Hit> HitsThrough(const Camera& camera, Vec2 pixel, const std::vector<PointerTarget*>& targets) {
    const Vec2 point = camera.ScreenToWorld(pixel);
    std::vector<Hit> hits;
    for (const PointerTarget* target : targets) {
        // The reference cast throws when it fails, so every pointer target must also be a
        // renderer.
        const auto& renderer = dynamic_cast<const Renderer&>(*target);
        if (renderer.IsActiveAndEnabled() && target->CatchesPointerAt(point))
            hits.push_back(HitOn(renderer.GetNode(), &renderer, true));
    }
    for (const Collider* collider : Physics::CollidersAt(point))
        hits.push_back(HitOn(collider->GetNode(), PictureOf(collider->GetNode()), false));
    std::erase_if(hits, [&](const Hit& hit) { return !camera.Draws(hit.node->Layer()); });
    std::ranges::stable_sort(hits, std::greater(), &Hit::rank);
    return hits;
}

} // namespace

std::vector<Node*> Picking::NodesAt(Vec2 pixel) {
    const std::vector<PointerTarget*> targets = Node::FindComponents<PointerTarget>();
    std::vector<Node*> nodes;
    for (const Camera* camera : Camera::OnScreen() | std::views::reverse) {
        for (const Hit& hit : HitsThrough(*camera, pixel, targets)) {
            // A node can be hit by its widget, by several colliders and through several cameras;
            // its front-most place is the one that stays.
            if (std::ranges::find(nodes, hit.node) == nodes.end())
                nodes.push_back(hit.node);
        }
    }
    return nodes;
}

std::optional<Vec2> Picking::WorldPoint(const Node& node, Vec2 pixel) {
    for (const Camera* camera : Camera::OnScreen() | std::views::reverse) {
        if (camera->Draws(node.Layer()))
            return camera->ScreenToWorld(pixel);
    }
    return std::nullopt;
}

std::optional<Vec2> Picking::LocalPoint(const Node& node, Vec2 pixel) {
    const std::optional<Vec2> point = WorldPoint(node, pixel);
    return point ? std::optional(node.LocalToWorld().InversePoint(*point)) : std::nullopt;
}

} // namespace zavvo
