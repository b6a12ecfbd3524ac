#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Material.h"

#include <span>

namespace zavvo {

class DrawList;

/// A band with smooth edges along a path. Width and colour change evenly with the distance from the start, and the
/// material's texture is stretched from the start (its left edge) to the end.
struct Ribbon {
    /// In world units, whatever the node's scale; the sign does not matter.
    float startWidth = 1;
    float endWidth = 1;
    Color startColor;
    Color endColor;
    /// Whether the last point is joined to the first.
    bool loop = false;

    /// `path` is in the world.
    void Draw(DrawList& list, std::span<const Vec2> path, const Material& material) const;
    /// `path` must not be empty.
    Rect Bounds(std::span<const Vec2> path) const;
};

} // namespace zavvo
