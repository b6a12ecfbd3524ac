#pragma once

#include "engine/math/Math.h"

namespace zavvo {

/// Maps the points of one plane onto another: where its unit axes and its origin land.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }

    /// Negative when the mapping mirrors, zero when it flattens the plane.
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// The vector that `Vector` maps to `v`; zero when the plane is flattened.
    Vec2 InverseVector(Vec2 v) const {
        const double determinant = double(xAxis.x) * yAxis.y - double(xAxis.y) * yAxis.x;
        if (determinant == 0)
            return {0, 0};
        return {(double(v.x) * yAxis.y - double(v.y) * yAxis.x) / determinant,
                (double(v.y) * xAxis.x - double(v.x) * xAxis.y) / determinant};
    }
    Vec2 InversePoint(Vec2 p) const { return InverseVector(p - origin); }

    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};

} // namespace zavvo
