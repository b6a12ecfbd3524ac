#pragma once

#include "engine/math/Affine.h"

namespace zavvo {

/// An axis-aligned rectangle from (x, y) to (x + width, y + height).
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect Around(Vec2 center, Vec2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }

    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }

    /// Rectangles that only touch do not overlap.
    bool Overlaps(const Rect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }

    Rect United(const Rect& other) const {
        return FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }

    /// The smallest rectangle that holds this one once it is mapped.
    Rect Mapped(const Affine& map) const {
        return Around(map.Point(Center()), glm::abs(map.xAxis * width) + glm::abs(map.yAxis * height));
    }

    bool operator==(const Rect&) const = default;
};

} // namespace zavvo
