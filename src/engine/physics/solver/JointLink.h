#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/solver/Actor.h"

namespace zavvo {

/// A `Joint`'s counterpart in Box2D, made anew whenever the bodies or what Box2D cannot change in place differ.
class JointLink {
public:
    explicit JointLink(Joint& joint) : joint(&joint) {}

    /// Null once it is destroyed.
    Joint* Described() const { return joint; }

    /// With the actors that the joint ties at present, or nulls while it does nothing.
    void Update(Actor* own, Actor* connected);
    /// To be called before an actor retires, which takes its joints with it.
    void Release(const Actor& actor);

private:
    struct Frame {
        Actor* own = nullptr;
        Actor* connected = nullptr;
        Vec2 anchor{0};
        bool collide = false;

        bool operator==(const Frame&) const = default;
    };

    void Build();
    void Dismantle();
    void Tune();

    Handle<Joint> joint;
    Frame frame;
    b2Joint* built = nullptr;
};

} // namespace zavvo
