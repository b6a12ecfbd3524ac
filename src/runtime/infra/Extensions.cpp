/*
 * Finds nodes by name in different search orders and converts world bounds to screen rectangles.
 */
#include "runtime/infra/Extensions.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"

namespace zavvo {

Node* Extensions::Search(Node& start, std::string_view name) {
    return start.FindInTree([&](const Node& node) { return node.Name() == name; });
}

Rect Extensions::ToScreenSpace(const Rect& bounds, const Camera& camera) {
    const Vec2 topLeft = camera.WorldToScreen({bounds.Min().x, bounds.Max().y});
    const Vec2 bottomRight = camera.WorldToScreen({bounds.Max().x, bounds.Min().y});
    // WorldToScreen counts y upwards, the result downwards. On a screen 1080 high, edges at y 900
    // and 700 give a top of 180 and a height of 200.
    return {topLeft.x, Screen::Size().y - topLeft.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
}

Node* TransformDeepChildExtension::FindDeepChild(const Node& parent, std::string_view name) {
    if (Node* child = parent.FindChild(name))
        return child;
    // Each child's whole subtree is searched before the next child's, so a match deep under the
    // first child wins over a grandchild under the second.
    for (const Node* child : parent.Children()) {
        if (Node* found = FindDeepChild(*child, name))
            return found;
    }
    return nullptr;
}

std::vector<Node*> FindAllChildren(const Node& parent, std::string_view name,
                                   const std::function<void(Node&)>& action) {
    std::vector<Node*> found = parent.Children();
    std::erase_if(found, [&](const Node* child) { return child->Name() != name; });
    if (action) {
        for (Node* child : found)
            action(*child);
    }
    return found;
}

} // namespace zavvo
