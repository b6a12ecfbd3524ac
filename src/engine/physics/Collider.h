#pragma once

#include "engine/math/Rect.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/Component.h"

namespace zavvo {

class ShapeSink;

/// A shape in its node's local space, scaled and mirrored with the node. It is part of the `RigidBody` on the same
/// node, and acts like a kinematic body where there is none. A shape that is empty, tiny or not finite touches nothing.
///
/// Resizing a collider or replacing it with another keeps the node's contacts; disabling its last one ends them.
class Collider : public Component {
public:
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value) { Change(offset, value); }

    /// A trigger reports contacts and is found by rays, but stops nothing.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value) { Change(trigger, value); }

    const PhysicsMaterial& Material() const { return material; }
    void SetMaterial(const PhysicsMaterial& value) { Change(material, value); }

    /// Such a collider is found by `Physics::CollidersAt` and by nothing else, and costs the steps nothing.
    bool IsPickOnly() const { return pickOnly; }
    void SetPickOnly(bool value);

    /// The world rectangle around the shape as it stands now, enabled or not.
    virtual Rect Bounds() const = 0;
    /// Pure geometry, enabled or not.
    virtual bool Contains(Vec2 worldPoint) const = 0;

protected:
    template <class T> void Change(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        Reshape();
    }
    void Reshape();

    /// Takes the shape's own space, in which the offset is the origin, to the world.
    Affine ShapeToWorld() const;

private:
    friend class Actor;
    friend class PhysicsWorld;

    /// Hands over the shape in convex parts, in its own space.
    virtual void Describe(ShapeSink& sink) const = 0;

    void OnEnable() final;
    void OnDisable() final;

    Vec2 offset{0};
    bool trigger = false;
    bool pickOnly = false;
    /// Where it stands in the world's list of enabled colliders.
    std::size_t listIndex = 0;
    PhysicsMaterial material;
};

} // namespace zavvo
