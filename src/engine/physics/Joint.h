#pragma once

#include "engine/physics/RigidBody.h"

namespace zavvo {

/// Ties the origin of its node to a point of another body. It does nothing while either body is missing or disabled,
/// or both are the same.
class Joint : public Component {
public:
    RigidBody* ConnectedBody() const { return connected; }
    /// Also sets the connected anchor to where this node's origin is now.
    void Connect(RigidBody* body);

    /// In the connected body's local space.
    Vec2 ConnectedAnchor() const { return connectedAnchor; }
    void SetConnectedAnchor(Vec2 value);

    /// Whether the two bodies collide with each other; at first they do not.
    bool CollideConnected() const { return collideConnected; }
    void SetCollideConnected(bool value) { collideConnected = value; }

    /// How far the connected body has turned counter-clockwise against this one since `Connect`, in (-180, 180].
    float Angle() const;

protected:
    Joint() = default;

private:
    void OnEnable() final;
    float AngleBetweenBodies() const;

    Handle<RigidBody> connected;
    Vec2 connectedAnchor{0};
    float restAngle = 0;
    bool collideConnected = false;
};

} // namespace zavvo
