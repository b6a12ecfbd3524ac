/*
 * Stores a box's local size, whose changes go through `Change` so that the collider is reshaped.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace zavvo {

/// A rectangle around the offset.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}) : size(size) {}

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { Change(size, value); }

    Rect Bounds() const override;
    bool Contains(Vec2 worldPoint) const override;

private:
    void Describe(ShapeSink& sink) const override;
    // A size that fails this is still stored, but contains nothing.
    bool HasArea() const { return IsFinite(size) && size.x > 0 && size.y > 0; }

    Vec2 size;
};

} // namespace zavvo
