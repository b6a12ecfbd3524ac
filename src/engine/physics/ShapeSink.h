#pragma once

#include "engine/math/Math.h"

#include <span>

namespace zavvo {

/// Receives the convex parts of a collider.
class ShapeSink {
public:
    static constexpr std::size_t MaxCorners = 8;

    /// Counter-clockwise.
    virtual void AddPolygon(std::span<const Vec2> corners) = 0;
    /// Around the origin of the collider's space, but with a radius in world units.
    virtual void AddCircle(float worldRadius) = 0;

protected:
    ~ShapeSink() = default;
};

} // namespace zavvo
