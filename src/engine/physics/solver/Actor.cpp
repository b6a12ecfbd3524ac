/*
 * Ties a node to one Box2D body and carries state both ways around a step. TakeNodePose moves the
 * body if the node has left the pose both last agreed on, BeginStep hands over settings, motion
 * and forces, and EndStep brings velocities and pose back. Rebuild must come first, since it fills
 * in the parts and builds the fixtures, and Retire ends the body's life. The flags moved and
 * disturbed record changes, and disturbed wakes the body at the next BeginStep.
 */
#include "engine/physics/solver/Actor.h"

#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/solver/Shapes.h"
#include "engine/scene/Guarded.h"

namespace zavvo {
namespace {

constexpr float SquareUnitsPerSquareMetre = World::UnitsPerMetre * World::UnitsPerMetre;
/// Box2D lets a body's angle grow for ever, and so lose precision. In radians.
constexpr float LargestAngle = 16 * Pi;

// A pose that went through the node's parent, or through a property and back, returns rounded. Taking that for a move
// would keep every body awake.
bool IsSamePosition(b2Vec2 a, b2Vec2 b) {
    // The allowance grows with the coordinates as float rounding does: 100 metres from the origin
    // it is 0.00006 metres.
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) <= 1e-5f + 5e-7f * (std::abs(a.x) + std::abs(a.y));
}

bool IsSameAngle(float radians, float otherDegrees) {
    return std::abs(DeltaAngle(radians * RadiansToDegrees, otherDegrees)) <= 1e-3f;
}

bool IsSameAxis(Vec2 a, Vec2 b) {
    // Both sides are squared, so the axes may differ by a ten-thousandth of their length.
    return glm::dot(a - b, a - b) <= 1e-8f * glm::dot(a, a);
}

} // namespace

// Takes the first active RigidBody and leaves out pick-only colliders, which the solver never
// sees.
Actor::Parts Actor::Parts::Of(const Node& node) {
    Parts parts;
    for (const auto& component : node.Components()) {
        if (!component->IsActiveAndEnabled())
            continue;
        if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && !collider->IsPickOnly())
            parts.colliders.push_back(collider);
        else if (!collider && !parts.body)
            parts.body = dynamic_cast<RigidBody*>(component.get());
    }
    return parts;
}

// A kinematic body that is at rest and has no colliders can neither move nor touch anything.
bool Actor::Parts::NeedActor() const {
    return !colliders.empty() || (body && (!body->kinematic || body->IsMoving()));
}

Actor::Actor(b2World& world, Node& node, std::uint32_t serial)
    : node(&node), poseVersion(node.PoseVersion()), serial(serial), agreedPosition(0, 0), agreedAngle(0),
      nodeHandle(&node), nodeId(node.InstanceId()) {
    b2BodyDef definition;
    definition.type = b2_kinematicBody;
    definition.awake = false;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body = world.CreateBody(&definition);
}

void Actor::Rebuild(Parts newParts) {
    // Cleared before the new body is marked, because both may be the same one. The handle is
    // tested since the old body may be gone.
    if (bodyHandle)
        bodyHandle->simulated = false;
    parts = std::move(newParts);
    bodyHandle = parts.body;
    dynamic = parts.body && !parts.body->kinematic;
    oneWayTop.reset();
    if (parts.body) {
        parts.body->simulated = true;
        if (const Vec2 top = Direction(90 + parts.body->oneWayAngle); parts.body->oneWay)
            oneWayTop.emplace(top.x, top.y);
    }

    body->SetType(dynamic ? b2_dynamicBody : b2_kinematicBody);
    body->SetLinearVelocity({0, 0});
    body->SetAngularVelocity(0);
    poseVersion = node->PoseVersion();
    // Has to come before BuildFixtures, which measures the node's axes against the body's
    // rotation.
    Place(ToMetres(node->Position()), node->Angle() * DegreesToRadians);
    ReleasePositionLocks();
    BuildFixtures();
}

void Actor::Retire() {
    if (bodyHandle)
        bodyHandle->simulated = false;
    // The post is a body of its own and would stay in the world after this one is destroyed.
    ReleasePositionLocks();
    body->GetWorld()->DestroyBody(body);
    body = nullptr;
    oneWayTop.reset();
}

void Actor::Refilter() {
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
        fixture->Refilter();
    moved = disturbed = true;
}

void Actor::TakeNodePose() {
    poseVersion = node->PoseVersion();
    const b2Vec2 position = ToMetres(node->Position());
    const float angle = node->Angle();
    if (!IsSamePosition(position, agreedPosition) || !IsSameAngle(agreedAngle, angle)) {
        Place(position, angle * DegreesToRadians);
        // The post still stands at the old centre and would pull the body back, so BeginStep is
        // made to set a new one.
        if (lockPost)
            parts.body->settingsChanged = true;
    }
    const Affine current = CurrentNodeToBody();
    // Turning the node alone does not get here, as the body turns along with it. A new scale or
    // skew does, because fixtures have it built in.
    if (!IsSameAxis(current.xAxis, nodeToBody.xAxis) || !IsSameAxis(current.yAxis, nodeToBody.yAxis))
        BuildFixtures();
}

void Actor::Place(b2Vec2 position, float radians) {
    // Scales that overflow leave a node nowhere.
    agreedPosition = position.IsValid() ? position : agreedPosition;
    agreedAngle = radians;
    body->SetTransform(agreedPosition, agreedAngle);
    moved = disturbed = true;
}

Affine Actor::CurrentNodeToBody() const {
    const b2Rot turn = body->GetTransform().q;
    // The cosine and negated sine turn a vector back by the body's angle. For a node turned by 90
    // degrees and scaled by 2, the x axis (0, 2) becomes (2, 0), which leaves only the scale.
    const Vec2 back(turn.c, -turn.s);
    const Affine& world = node->LocalToWorld();
    return {Rotate(world.xAxis, back), Rotate(world.yAxis, back)};
}

void Actor::BuildFixtures() {
    // Destroying a fixture takes it off the head of the list, so the loop ends when none is left.
    while (b2Fixture* fixture = body->GetFixtureList())
        body->DestroyFixture(fixture);
    nodeToBody = CurrentNodeToBody();
    for (Collider* collider : parts.colliders) {
        FixtureBuilder builder(*body, *collider, nodeToBody);
        collider->Describe(builder);
    }
    if (dynamic)
        unitMass = UnitMassOf(*body);
    // Box2D works out the mass anew when fixtures change, so BeginStep has to put the wanted mass
    // back.
    if (parts.body)
        parts.body->settingsChanged = true;
    moved = disturbed = true;
}

// Keeps the greatest demand of all joints until BeginStep collects it. An anchor 2 metres from the
// centre of mass asks for 4 with a motor and 0.004 without, each per kilogram.
void Actor::ExpectJointAt(b2Vec2 anchor, bool motorised) {
    // A small body on a long arm is made harder to turn, or the joint's equations drown in rounding. A motor needs
    // more: it turns the body about its centre and leaves the rest to the pin, which would lag so that no servo
    // settles.
    jointInertia = std::max(jointInertia, (motorised ? 1 : 1e-3f) * b2DistanceSquared(anchor, unitMass.center));
}

// True means that the step may change the velocity or pose, and is returned only with a RigidBody,
// which EndStep relies on.
bool Actor::BeginStep() {
    if (std::exchange(disturbed, false) && (dynamic || body->GetContactList() || body->GetJointList()))
        body->SetAwake(true);
    if (!parts.body)
        return false;

    RigidBody& wanted = *parts.body;
    // The demand starts from 0 for each step, so a joint that is gone stops counting. The mass is
    // set again only if the demand differs from the last one.
    if (const float asked = std::exchange(jointInertia, 0); std::exchange(lastJointInertia, asked) != asked)
        wanted.settingsChanged = true;
    if (std::exchange(wanted.settingsChanged, false)) {
        // ApplyMotion reads the rotation lock, so a change of settings must run it too.
        wanted.motionChanged = true;
        if (dynamic) {
            ApplyMass();
            ApplyPositionLocks();
            body->SetAwake(true);
        }
    }
    // A slow kinematic body would be put to sleep, and so stopped, if it were not told again.
    const bool driven = !dynamic && wanted.IsMoving();
    if (std::exchange(wanted.motionChanged, false) || driven)
        ApplyMotion();
    if (dynamic)
        ApplyForces();
    return dynamic || driven;
}

void Actor::ApplyMass() {
    const float mass = parts.body->mass;
    // Box2D expects the inertia about the body's origin and subtracts mass times the squared
    // distance of the centre. The lower bound makes up for that: with mass 2, a centre 3 metres
    // out, a unit inertia of 9.5 and a joint demand of 1, the result is 2 * 10 = 20, of which 2
    // remain about the centre.
    const float inertia = mass * std::max(unitMass.I, unitMass.center.LengthSquared() + lastJointInertia);
    // An inertia of 0 makes Box2D treat the body as impossible to turn.
    const b2MassData data{mass, unitMass.center, parts.body->locks.rotation ? 0 : inertia};
    body->SetMassData(&data);
}

void Actor::ApplyPositionLocks() {
    ReleasePositionLocks();
    const RigidBody::Locks locks = parts.body->locks;
    if (!locks.x && !locks.y)
        return;

    // With a joint the solver knows that the body will not give way. A wheel without a spring slides along one line.
    b2World& world = *body->GetWorld();
    // A body definition is static unless told otherwise, so the post does not move.
    b2BodyDef post;
    post.position = body->GetWorldCenter();
    lockPost = world.CreateBody(&post);
    // Joined at the centre of mass, both kinds of joint leave the rotation free, which has its own
    // lock in ApplyMass.
    if (locks.x && locks.y) {
        b2RevoluteJointDef pin;
        pin.Initialize(lockPost, body, post.position);
        world.CreateJoint(&pin);
    } else {
        b2WheelJointDef rail;
        // The axis is the direction that stays open: with x locked it is (0, 1), and the body can
        // only move up and down.
        rail.Initialize(lockPost, body, post.position, locks.x ? b2Vec2(0, 1) : b2Vec2(1, 0));
        world.CreateJoint(&rail);
    }
}

void Actor::ReleasePositionLocks() {
    // Destroying the post takes its joint along.
    if (lockPost)
        body->GetWorld()->DestroyBody(std::exchange(lockPost, nullptr));
}

void Actor::ApplyMotion() {
    RigidBody& wanted = *parts.body;
    // The lock wins over both a spin and a target angle, for a kinematic body as well.
    if (wanted.locks.rotation) {
        wanted.angularVelocity = 0;
        wanted.targetAngle.reset();
    }
    b2Vec2 velocity = ToMetres(wanted.velocity);
    float spin = wanted.angularVelocity * DegreesToRadians;

    // What lies beyond the reach of one step is skipped.
    if (wanted.targetAngle) {
        const float turn = DeltaAngle(body->GetAngle() * RadiansToDegrees, *wanted.targetAngle) * DegreesToRadians;
        // The excess is jumped at once and the rest swept: with a limit of 90 degrees, a turn of
        // 120 jumps 30 and sweeps 90.
        const float swept = std::clamp(turn, -b2_maxRotation, b2_maxRotation);
        if (swept != turn)
            body->SetTransform(body->GetPosition(), body->GetAngle() + turn - swept);
        spin = swept / World::PhysicsStep;
    }
    if (wanted.targetPosition) {
        // The solver moves the centre of mass, but the target is meant for the node's origin. So
        // the end point of the centre is found with the rotation the step will end in, which is
        // why the spin is settled first. With a local centre of (1, 0), a final angle of 90
        // degrees and a target of (5, 0), the centre must reach (5, 1).
        const b2Rot endTurn(body->GetAngle() + spin * World::PhysicsStep);
        const b2Vec2 endCenter = ToMetres(*wanted.targetPosition) + b2Mul(endTurn, body->GetLocalCenter());
        const b2Vec2 way = endCenter - body->GetWorldCenter();
        // A way within the limit is multiplied by 1, and a way of length 0 does not divide by 0.
        // With a limit of 2 metres, a way of 5 is scaled by 0.4 and the other 3 are jumped.
        const b2Vec2 swept = b2_maxTranslation / std::max(way.Length(), b2_maxTranslation) * way;
        if (swept != way)
            body->SetTransform(body->GetPosition() + (way - swept), body->GetAngle());
        velocity = 1 / World::PhysicsStep * swept;
    }
    body->SetLinearVelocity(velocity);
    body->SetAngularVelocity(spin);
}

void Actor::ApplyForces() {
    RigidBody& wanted = *parts.body;
    const bool freeToMove = !wanted.targetPosition;
    const bool freeToTurn = !wanted.targetAngle;
    // A target has to be reached exactly, so nothing else may change the speed during that step.
    body->SetGravityScale(freeToMove ? wanted.gravityScale : 0);
    body->SetLinearDamping(freeToMove ? wanted.linearDrag : 0);
    body->SetAngularDamping(freeToTurn ? wanted.angularDrag : 0);
    // Emptied even when a target keeps it from acting, or it would strike in a later step.
    if (const Vec2 force = std::exchange(wanted.force, Vec2(0)) / World::UnitsPerMetre; force != Vec2(0) && freeToMove)
        body->ApplyForceToCenter({force.x, force.y}, true);
    // A torque is a force times a length, and both are in world units, hence the square.
    if (const float torque = std::exchange(wanted.torque, 0); torque != 0 && freeToTurn)
        body->ApplyTorque(torque / SquareUnitsPerSquareMetre, true);
}

void Actor::EndStep() {
    RigidBody& wanted = *parts.body;
    // Comes before the velocity is read, so that stray speed along a locked axis does not end up
    // in the RigidBody.
    if (lockPost)
        HoldLockedAxes();
    // After a step with a target the solver holds the travelling speed, which must not replace the
    // velocity the game set.
    if (dynamic && !wanted.targetPosition)
        wanted.velocity = ToUnits(body->GetLinearVelocity());
    if (dynamic && !wanted.targetAngle)
        wanted.angularVelocity = body->GetAngularVelocity() * RadiansToDegrees;
    // Raised while the targets are still there, so that the next ApplyMotion puts the body's own
    // velocity back in place of the travelling speed.
    wanted.motionChanged = wanted.targetPosition || wanted.targetAngle;
    wanted.targetPosition.reset();
    wanted.targetAngle.reset();
    WritePose();
}

void Actor::HoldLockedAxes() {
    // Joints yield a little, and Box2D forgets them while it resolves a fast impact.
    const RigidBody::Locks locks = parts.body->locks;
    const auto onLockedAxes = [&](b2Vec2 v) { return b2Vec2(locks.x ? v.x : 0, locks.y ? v.y : 0); };
    if (const b2Vec2 drift = onLockedAxes(body->GetWorldCenter() - lockPost->GetPosition()); drift != b2Vec2(0, 0))
        body->SetTransform(body->GetPosition() - drift, body->GetAngle());
    if (const b2Vec2 stray = onLockedAxes(body->GetLinearVelocity()); stray != b2Vec2(0, 0))
        body->SetLinearVelocity(body->GetLinearVelocity() - stray);
}

void Actor::WritePose() {
    // Whole turns are taken off and the sign is kept, so the body faces the same way: 16 Pi + 1
    // becomes 1.
    if (std::abs(body->GetAngle()) > LargestAngle)
        body->SetTransform(body->GetPosition(), std::fmod(body->GetAngle(), 2 * Pi));
    const b2Vec2 position = body->GetPosition();
    const float angle = body->GetAngle();
    // The node's pose has changed since the last agreement, so the old values cannot be kept and
    // the whole pose of the body is written.
    const bool carriedOff = node->PoseVersion() != poseVersion;
    if (!carriedOff && position == agreedPosition && angle == agreedAngle)
        return;

    // What the step left alone is not converted back, which would round it.
    const Vec2 before = node->Position();
    const Vec2 after = ToUnits(position);
    // Each axis is judged alone: a body that slid along x keeps its y to the last bit.
    node->SetPosition(Vec2(carriedOff || position.x != agreedPosition.x ? after.x : before.x,
                           carriedOff || position.y != agreedPosition.y ? after.y : before.y));
    if (carriedOff || angle != agreedAngle)
        node->SetAngle(angle * RadiansToDegrees);
    agreedPosition = position;
    agreedAngle = angle;
    // Read after the node was written, or the next call would take this write for a change from
    // elsewhere.
    poseVersion = node->PoseVersion();
    moved = true;
}

void Actor::Notify(void (ContactListener::*hook)(const Contact&), const Contact& contact) {
    // The dynamic casts are repeated only when the node's components have changed, not for each
    // contact.
    if (listenersVersion != node->ComponentsVersion()) {
        listenersVersion = node->ComponentsVersion();
        listeners.clear();
        hearsEveryStay = false;
        for (const auto& component : node->Components()) {
            if (auto* hooks = dynamic_cast<ContactListener*>(component.get())) {
                listeners.push_back({component.get(), hooks});
                // One listener that wants every stay is enough to set this for the whole node.
                hearsEveryStay = hearsEveryStay || !hooks->HearsStaysOnlyAfterSwitches();
            }
        }
    }
    for (const Listener listener : listeners) {
        // A hook may disable a later listener or destroy the other side, so both are checked again
        // before each call.
        if (listener.component->IsActiveAndEnabled() && contact.other.IsAlive())
            Guarded(typeid(*listener.component), [&] { (listener.hooks->*hook)(contact); });
    }
}

} // namespace zavvo
