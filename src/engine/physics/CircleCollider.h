#pragma once

#include "engine/physics/Collider.h"

namespace zavvo {

/// A circle around the offset. It stays round on a stretched node, where the greater scale counts.
class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : radius(radius) {}

    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }

    Rect Bounds() const override;
    bool Contains(Vec2 worldPoint) const override;

private:
    void Describe(ShapeSink& sink) const override;
    float WorldRadius() const;

    float radius;
};

} // namespace zavvo
