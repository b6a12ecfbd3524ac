/*
 * Works in the shape's own space, where the box is centred on the origin, and treats a box without
 * area as empty.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/ShapeSink.h"

namespace zavvo {

Rect BoxCollider::Bounds() const {
    return Rect::Around(Vec2(0), HasArea() ? size : Vec2(0)).Mapped(ShapeToWorld());
}

bool BoxCollider::Contains(Vec2 worldPoint) const {
    const Affine map = ShapeToWorld();
    // A node scaled to 0 has no inverse.
    return HasArea() && map.Determinant() != 0 && Rect::Around(Vec2(0), size).Contains(map.InversePoint(worldPoint));
}

void BoxCollider::Describe(ShapeSink& sink) const {
    const Vec2 half = size / 2.f;
    if (HasArea())
        sink.AddPolygon(std::array{-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)});
}

} // namespace zavvo
