/*
 * Holds one Box2D joint to the state that its `Joint` describes. Each `Update` works out the frame
 * that is wanted, rebuilds the joint if that differs from the present one, and then tunes motor or
 * spring in place. The frame holds bare pointers to actors, so `Release` must clear it before
 * either actor loses its body.
 */
#include "engine/physics/solver/JointLink.h"

#include "engine/World.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/SpringJoint.h"

namespace zavvo {
namespace {

/// In newton metres; far more than it takes to lift the heaviest body of a game on a long arm.
constexpr float MotorTorque = 10000;
// At this speed a hinge turns by `b2_maxRotation`, the most that Box2D lets a body turn in a step.
constexpr float FastestMotor = b2_maxRotation / World::PhysicsStep;

// Negative values and NaN both fail the comparison and give 0, while infinity gives `highest`.
float Limited(float value, float highest) {
    return value > 0 ? std::min(value, highest) : 0;
}

void TuneHinge(b2RevoluteJoint& built, const HingeJoint& hinge) {
    built.EnableMotor(hinge.UseMotor());
    built.SetMotorSpeed(std::clamp(hinge.MotorSpeed() * DegreesToRadians, -FastestMotor, FastestMotor));
}

void TuneSpring(b2DistanceJoint& built, const SpringJoint& spring, float massA, float massB) {
    // Two bodies swing with their reduced mass: 2 and 6 give 12 / 8 = 1.5. A mass of 0 means a
    // body that cannot be pushed, and then the sum is simply the mass of the other.
    const float mass = massA > 0 && massB > 0 ? massA * massB / (massA + massB) : massA + massB;
    const float omega = 2 * Pi * Limited(spring.Frequency(), 1000);
    const float stiffness = mass * omega * omega;
    // Box2D raises a shorter length to `b2_linearSlop` itself. Without the same floor here, a
    // distance of 0 would differ from `GetLength` at every step and keep both bodies awake.
    const float length = std::max(Limited(spring.Distance() / World::UnitsPerMetre, WorldReach), b2_linearSlop);
    if (length != built.GetLength() || stiffness != built.GetStiffness()) {
        built.SetLength(length);
        built.SetStiffness(stiffness);
        built.GetBodyA()->SetAwake(true);
        built.GetBodyB()->SetAwake(true);
    }
    built.SetDamping(2 * mass * Limited(spring.DampingRatio(), 1000) * omega);
}

} // namespace

void JointLink::Update(Actor* own, Actor* connected) {
    Frame wanted;
    if (own && connected) {
        const Vec2 anchor = ToVec2(connected->ToBody(joint->ConnectedAnchor()));
        // NaN is unequal to itself, so such an anchor would have the joint rebuilt at every
        // update. The empty frame takes the joint down instead.
        if (IsFinite(anchor))
            wanted = {own, connected, anchor, joint->CollideConnected()};
    }
    if (wanted != frame) {
        Dismantle();
        frame = wanted;
        if (frame.own)
            Build();
    }
    if (built)
        Tune();
}

void JointLink::Release(const Actor& actor) {
    if (frame.own == &actor || frame.connected == &actor)
        Dismantle();
}

void JointLink::Build() {
    const auto create = [&](auto definition) {
        definition.bodyA = &frame.own->Body();
        definition.bodyB = &frame.connected->Body();
        definition.localAnchorB = {frame.anchor.x, frame.anchor.y};
        definition.collideConnected = frame.collide;
        return definition.bodyA->GetWorld()->CreateJoint(&definition);
    };
    if (dynamic_cast<HingeJoint*>(joint.Get())) {
        b2RevoluteJointDef hinge;
        hinge.maxMotorTorque = MotorTorque;
        built = create(hinge);
    } else {
        b2DistanceJointDef spring;
        // Far beyond the `WorldReach` to which `TuneSpring` limits the rest length, so that the
        // spring and not this limit holds the bodies.
        spring.maxLength = 4 * WorldReach;
        built = create(spring);
    }
    frame.own->Refilter();
    frame.connected->Refilter();
}

void JointLink::Dismantle() {
    if (!built)
        return;
    frame.own->Body().GetWorld()->DestroyJoint(std::exchange(built, nullptr));
    frame.own->Refilter();
    // An empty frame makes the next `Update` with two actors build the joint again.
    frame = {};
}

void JointLink::Tune() {
    const auto* hinge = dynamic_cast<HingeJoint*>(joint.Get());
    const bool motorised = hinge && hinge->UseMotor();
    // The definitions leave the first anchor at the origin of the own body, hence the zeros.
    frame.own->ExpectJointAt({0, 0}, motorised);
    frame.connected->ExpectJointAt({frame.anchor.x, frame.anchor.y}, motorised);
    if (hinge)
        TuneHinge(static_cast<b2RevoluteJoint&>(*built), *hinge);
    else if (const auto* spring = dynamic_cast<SpringJoint*>(joint.Get()))
        TuneSpring(static_cast<b2DistanceJoint&>(*built), *spring, frame.own->Mass(), frame.connected->Mass());
}

} // namespace zavvo
