/*
 * Records how two bodies stand when they are connected, and measures their later turn against
 * that.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/solver/PhysicsWorld.h"
#include "engine/scene/Node.h"

namespace zavvo {

void Joint::Connect(RigidBody* body) {
    connected = body;
    if (connected)
        SetConnectedAnchor(body->GetNode().LocalToWorld().InversePoint(GetNode().Position()));
    // Must follow the assignment of `connected`, without which the angle is 0.
    restAngle = AngleBetweenBodies();
}

void Joint::SetConnectedAnchor(Vec2 value) {
    if (IsFinite(value))
        connectedAnchor = value;
}

float Joint::Angle() const {
    // Connected at 10 and 30 degrees, now at 10 and 50, gives 20.
    return connected ? DeltaAngle(restAngle, AngleBetweenBodies()) : 0;
}

void Joint::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

float Joint::AngleBetweenBodies() const {
    return connected ? connected->GetNode().Angle() - GetNode().Angle() : 0;
}

} // namespace zavvo
