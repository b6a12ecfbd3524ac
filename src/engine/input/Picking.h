#pragma once

#include "engine/math/Math.h"

#include <optional>
#include <vector>

namespace zavvo {

class Node;

/// For a renderer that can be pressed without having a collider.
class PointerTarget {
public:
    virtual bool CatchesPointerAt(Vec2 worldPoint) const = 0;

protected:
    ~PointerTarget() = default;
};

/// What lies under a pixel of the screen.
namespace Picking {

/// The nodes of the colliders and pointer targets there, each once, front to back as the cameras draw them. A collider
/// counts as being where its node's picture is, and behind everything when there is none.
std::vector<Node*> NodesAt(Vec2 pixel);

/// The point of the world there, as the front-most camera that draws the node sees it; nothing when none does.
std::optional<Vec2> WorldPoint(const Node& node, Vec2 pixel);
/// That point in the node's own space.
std::optional<Vec2> LocalPoint(const Node& node, Vec2 pixel);

} // namespace Picking
} // namespace zavvo
