/*
 * Tells the physics world when a collider comes, goes or changes its shape.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/solver/PhysicsWorld.h"
#include "engine/scene/Node.h"

namespace zavvo {

void Collider::SetPickOnly(bool value) {
    // `Reshape` would not do, as it ignores pick-only colliders and so would miss the switch to
    // pick-only.
    if (std::exchange(pickOnly, value) != value && IsActiveAndEnabled())
        PhysicsWorld::Get().Invalidate(GetNode());
}

void Collider::Reshape() {
    if (IsActiveAndEnabled() && !pickOnly)
        PhysicsWorld::Get().Invalidate(GetNode());
}

Affine Collider::ShapeToWorld() const {
    Affine map = GetNode().LocalToWorld();
    map.origin = map.Point(offset);
    return map;
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

} // namespace zavvo
