/*
 * Stores what a game asks of a body and leaves the work to the solver's Actor, which picks it up
 * at the next step. Setters limit their values and raise settingsChanged or motionChanged, while
 * forces gather in sums that the step empties. Changes that need another solver body, or one where
 * there was none, invalidate the node in PhysicsWorld.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/solver/PhysicsWorld.h"
#include "engine/scene/Node.h"

namespace zavvo {
namespace {

// Far beyond what a game can use, and far enough from the limits of a float for the solver to multiply them.
constexpr float Largest = 1e6f;
constexpr float LargestForce = 1e10f;
constexpr float SmallestMass = 1e-4f;

} // namespace

void RigidBody::SetKinematic(bool value) {
    if (std::exchange(kinematic, value) == value)
        return;
    if (kinematic) {
        // A velocity left here would go on driving the body, as kinematic bodies move by it too.
        velocity = force = Vec2(0);
        angularVelocity = torque = 0;
    }
    if (IsActiveAndEnabled())
        PhysicsWorld::Get().Invalidate(GetNode());
}

void RigidBody::SetMass(float value) {
    // Only values above 0 go on to be clamped: 0 leaves the mass alone, while 0.00001 becomes
    // SmallestMass.
    if (value > 0)
        Configure(mass, value, SmallestMass, Largest);
}

void RigidBody::SetLinearDrag(float value) {
    Configure(linearDrag, value, 0, Largest);
}

void RigidBody::SetAngularDrag(float value) {
    Configure(angularDrag, value, 0, Largest);
}

void RigidBody::SetGravityScale(float value) {
    Configure(gravityScale, value, -Largest, Largest);
}

void RigidBody::SetLocks(Locks value) {
    if (std::exchange(locks, value) != value)
        settingsChanged = true;
}

void RigidBody::SetVelocity(Vec2 value) {
    if (value == velocity || !IsFinite(value))
        return;
    velocity = glm::clamp(value, -Largest, Largest);
    NoteMotion();
}

void RigidBody::SetAngularVelocity(float value) {
    if (value == angularVelocity || !std::isfinite(value))
        return;
    angularVelocity = std::clamp(value, -Largest, Largest);
    NoteMotion();
}

void RigidBody::AddForce(Vec2 value) {
    // The sum is clamped, not the single value: two forces of 8e9 along one axis give 1e10.
    if (!kinematic && IsActiveAndEnabled() && IsFinite(value))
        force = glm::clamp(force + value, -LargestForce, LargestForce);
}

void RigidBody::AddRelativeForce(Vec2 value) {
    AddForce(Rotate(value, GetNode().Angle()));
}

void RigidBody::AddTorque(float value) {
    if (!kinematic && IsActiveAndEnabled() && std::isfinite(value))
        torque = std::clamp(torque + value, -LargestForce, LargestForce);
}

void RigidBody::MovePosition(Vec2 position) {
    if (!IsActiveAndEnabled() || !IsFinite(position))
        return;
    targetPosition = position;
    NoteMotion();
}

void RigidBody::MoveRotation(float degrees) {
    if (!IsActiveAndEnabled() || !std::isfinite(degrees))
        return;
    targetAngle = WrapAngle(degrees);
    NoteMotion();
}

void RigidBody::SetOneWay(bool value, float topAngle) {
    oneWay = value;
    oneWayAngle = std::isfinite(topAngle) ? WrapAngle(topAngle) : 0;
    // A body that is not simulated has nothing to rebuild; the setting is read when an Actor takes
    // it on.
    if (simulated)
        PhysicsWorld::Get().Invalidate(GetNode());
}

void RigidBody::OnEnable() {
    PhysicsWorld::Get().Invalidate(GetNode());
}

// Drops what was meant for the next step, so that it does not act after a later enabling. The
// velocity stays.
void RigidBody::OnDisable() {
    force = Vec2(0);
    torque = 0;
    targetPosition.reset();
    targetAngle.reset();
    PhysicsWorld::Get().Invalidate(GetNode());
}

void RigidBody::Configure(float& setting, float value, float lowest, float highest) {
    // Compares before clamping, so a value beyond the limits raises the flag again at each call,
    // even if the stored result is the same.
    if (value == setting || !std::isfinite(value))
        return;
    setting = std::clamp(value, lowest, highest);
    settingsChanged = true;
}

void RigidBody::NoteMotion() {
    motionChanged = true;
    // A resting kinematic body without colliders gets no Actor, so its first motion has to ask for
    // one.
    if (!simulated && IsActiveAndEnabled())
        PhysicsWorld::Get().Invalidate(GetNode());
}

} // namespace zavvo
