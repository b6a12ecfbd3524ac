#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace zavvo {

/// Lets the physics steps move its node, with the colliders on that same node as its shape.
///
/// The node holds the pose, and may be moved, scaled or given another parent at any time. Lengths are world units,
/// angles degrees, masses kilograms. Numbers that are not finite are ignored.
class RigidBody final : public Component {
public:
    static constexpr float DefaultMass = 1;
    static constexpr float DefaultAngularDrag = 0.05f;

    /// What a dynamic body may not change, along the world's axes. The rotation lock holds for a kinematic body too.
    struct Locks {
        bool x = false;
        bool y = false;
        bool rotation = false;

        bool operator==(const Locks&) const = default;
    };

    /// A kinematic body, as a new one is, moves only as it is told; a dynamic one falls and is pushed. Becoming
    /// kinematic stops the body.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);

    /// Whatever the colliders are. A mass of 0 or less is ignored.
    float Mass() const { return mass; }
    void SetMass(float value);
    /// The share of its speed that the body loses per second.
    float LinearDrag() const { return linearDrag; }
    void SetLinearDrag(float value);
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value);
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float value);

    Locks GetLocks() const { return locks; }
    void SetLocks(Locks value);
    bool FreezeRotation() const { return locks.rotation; }
    void SetFreezeRotation(bool value) { SetLocks({locks.x, locks.y, value}); }

    /// Steps move a body by 1,000 units and 4,500 degrees a second at most.
    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 value);
    float AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(float value);

    /// Forces and torques add up, act on a dynamic body during the next step, and are then forgotten.
    void AddForce(Vec2 value);
    /// Along the node's own axes.
    void AddRelativeForce(Vec2 value);
    /// Counter-clockwise.
    void AddTorque(float value);

    /// Travels to a world position during the next step, colliding on the way. Gravity, forces and the body's own
    /// velocity have no part in that step, and the velocity is afterwards what it was.
    void MovePosition(Vec2 position);
    /// The same for the world angle, by the shortest turn.
    void MoveRotation(float degrees);

    /// A one-way platform stops only what lands on its top, the side that faces the node's up turned by `topAngle`.
    bool IsOneWay() const { return oneWay; }
    void SetOneWay(bool value, float topAngle = 0);

private:
    friend class Actor;

    void OnEnable() override;
    void OnDisable() override;
    void Configure(float& setting, float value, float lowest, float highest);
    void NoteMotion();
    bool IsMoving() const { return velocity != Vec2(0) || angularVelocity != 0 || targetPosition || targetAngle; }

    bool kinematic = true;
    /// The solver has a body for this one.
    bool simulated = false;
    bool settingsChanged = false;
    bool motionChanged = false;
    bool oneWay = false;
    Locks locks;
    Vec2 velocity{0};
    float angularVelocity = 0;
    std::optional<Vec2> targetPosition;
    std::optional<float> targetAngle;
    Vec2 force{0};
    float torque = 0;
    float mass = DefaultMass;
    float linearDrag = 0;
    float angularDrag = DefaultAngularDrag;
    float gravityScale = 1;
    float oneWayAngle = 0;
};

} // namespace zavvo
