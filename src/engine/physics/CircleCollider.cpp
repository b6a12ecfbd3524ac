/*
 * Derives the circle's world radius afresh on each call, for bounds, picking and the described
 * shape alike.
 */
#include "engine/physics/CircleCollider.h"

#include "engine/physics/ShapeSink.h"

namespace zavvo {

Rect CircleCollider::Bounds() const {
    return Rect::Around(ShapeToWorld().origin, Vec2(2 * WorldRadius()));
}

bool CircleCollider::Contains(Vec2 worldPoint) const {
    const float reach = WorldRadius();
    return reach > 0 && glm::distance(worldPoint, ShapeToWorld().origin) <= reach;
}

void CircleCollider::Describe(ShapeSink& sink) const {
    sink.AddCircle(WorldRadius());
}

float CircleCollider::WorldRadius() const {
    const Affine map = ShapeToWorld();
    // Lengths ignore mirroring: radius 0.5 under scale (-3, 2) gives 1.5.
    const float scaled = radius * std::max(glm::length(map.xAxis), glm::length(map.yAxis));
    return scaled > 0 && std::isfinite(scaled) ? scaled : 0;
}

} // namespace zavvo
