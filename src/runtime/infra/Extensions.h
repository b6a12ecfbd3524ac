#pragma once

#include "engine/math/Rect.h"

#include <functional>
#include <string_view>
#include <vector>

namespace zavvo {

class Camera;
class Node;

namespace Extensions {

/// Depth first, beginning with `start` itself.
Node* Search(Node& start, std::string_view name);
/// Where world bounds lie on the screen, in pixels from its top left corner.
Rect ToScreenSpace(const Rect& bounds, const Camera& camera);

} // namespace Extensions

namespace TransformDeepChildExtension {

/// Never `parent` itself, and a child of its own before any grandchild.
Node* FindDeepChild(const Node& parent, std::string_view name);

} // namespace TransformDeepChildExtension

/// The direct children of that name. `action` runs on each, and may move or destroy it.
std::vector<Node*> FindAllChildren(const Node& parent, std::string_view name,
                                   const std::function<void(Node&)>& action = {});

} // namespace zavvo
