/*
 * Plays bodies, colliders and joints through fixed physics steps, fifty to a second, and compares
 * where they end up. The fixture's things are placed and measured in metres, while velocities,
 * forces and node positions use scene units, ten to a metre. A thing is kinematic until Dynamic is
 * called, whose argument is its gravity scale. The log of a thing writes a contact's begin, stay
 * and end as "+", "=" and "-". At the end a crowd suffers random changes, twice from the same
 * seed, and both runs must give the same record.
 */
#include "PhysicsTest.h"
#include "engine/math/Random.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/SpringJoint.h"
#include "support/LogCapture.h"

namespace zavvo {
namespace {

class Bodies : public PhysicsTest {};

} // namespace

TEST_F(Bodies, TravelFiftyMetresInASecond) {
    // One dynamic body without gravity, one kinematic and one whose collider is off must all
    // travel alike: 500 units a second are 50 metres.
    const Thing things[] = {Ball({0, 0}).Dynamic(0), Ball({0, 5}), Ball({0, 10})};
    things[2].collider.SetEnabled(false);
    Steps();
    for (const Thing& thing : things)
        thing.body.SetVelocity({500, 0});
    Steps(50);
    for (const Thing& thing : things)
        EXPECT_NEAR(thing.At().x, 50, 0.001);
}

TEST_F(Bodies, FallComeToRestAndWakeWhenTheGroundIsMoved) {
    const Thing ground = Ground();
    const Thing box = Box({0.123f, 10}).Dynamic();
    Steps(50);
    // One second of gravity at 9.81 metres per second squared is 98.1 units a second.
    EXPECT_THAT(box.body.Velocity(), IsNear(0, -98.1, 0.01));
    Steps(150);
    EXPECT_THAT(box.At(), IsNear(0.123, 0.5, 0.003));
    // Exactly zero, not just slow: the box has come to rest, and moving the ground away must start
    // it falling again.
    EXPECT_EQ(box.body.Velocity(), Vec2(0));
    // The ground's top was at 0 with its centre at -0.5, so it is now at -3 and the box, half a
    // metre high from its centre, rests at -2.5.
    ground.MoveTo({0, -3.5f});
    Steps(100);
    EXPECT_NEAR(box.At().y, -2.5, 0.003);
}

TEST_F(Bodies, KeepTheirMassThroughChangesOfShapeAndType) {
    const Thing box = Box({0, 0});
    box.body.SetMass(4);
    // A mass of zero is ignored, so the 4 set before must survive this as well as the later
    // changes of type, angle and scale.
    box.body.SetMass(0);
    box.body.SetAngularDrag(0);
    Steps();
    box.Dynamic(0).node.SetLocalAngle(90);
    Steps();
    box.node.SetLocalScale({3, 3, 1});
    // The body is turned by 90 degrees, so its own up is world -x and the forces add up to -200.
    // They act for one step only: 200 / 4 * 0.02 gives a speed of 1, which the two further steps
    // must not raise.
    box.body.AddRelativeForce({0, 150});
    box.body.AddForce({-50, 0});
    // A torque of 600 on an inertia of 600 for 0.02 seconds gives 0.02 radians a second.
    box.body.AddTorque(600);
    Steps(3);
    EXPECT_THAT(box.body.Velocity(), IsNear(-1, 0, 1e-4));
    // The inertia of a square of 30 units is 4 * 30 * 30 / 6.
    EXPECT_NEAR(box.body.AngularVelocity(), 0.02 * RadiansToDegrees, 1e-3);
}

TEST_F(Bodies, HoldALockedAxisAgainstAHeavyBlow) {
    const Thing post = Box({0.3f, 0}).Dynamic(0);
    post.body.SetLocks({.x = true, .rotation = true});
    // The lock must cancel the 30 along x but leave the 1 along y, which carries the post up by at
    // most a tenth of a metre.
    post.body.SetVelocity({30, 1});
    const Thing ram = Ball({-3, 0.3f}).Dynamic(0);
    ram.body.SetMass(10);
    ram.body.SetVelocity({50, 0});
    const Thing pinned = Box({0, 10}).Dynamic();
    pinned.body.SetLocks({.x = true, .y = true});
    pinned.body.SetAngularVelocity(90);
    Steps(50);
    EXPECT_NEAR(post.At().x, 0.3, 1e-6);
    EXPECT_GT(post.At().y, 0.03);
    EXPECT_EQ(post.node.Angle(), 0);
    // The post's left face is at -0.2, so the ram must have been stopped in front of it and not
    // have pushed it or gone through.
    EXPECT_LT(ram.At().x, -0.6);
    EXPECT_THAT(pinned.At(), IsNear(0, 10, 1e-5));
    // A second at 90 degrees a second, less a little for the angular drag.
    EXPECT_NEAR(pinned.node.Angle(), 88, 1);

    // Locks bind the simulation, not the node: the pinned body may be placed elsewhere and is then
    // held there.
    pinned.MoveTo({4, 12});
    Steps(5);
    EXPECT_THAT(pinned.At(), IsNear(4, 12, 1e-5));
}

TEST_F(Bodies, MoveToAPoseInOneStepWhateverTheirVelocity) {
    for (const Thing& thing : {Box({0, 0}), Box({0, 0}).Dynamic(0)}) {
        thing.collider.SetTrigger(true);
        // The offset moves the collider's centre away from the node's origin, so a turn also has
        // to shift that centre for the node to end at the requested place.
        thing.collider.SetOffset({0.5f, 0});
        for (const auto& [position, angle] : {std::pair(Vec2(3, 4), 350.f), {Vec2(-700, 20), 160.f}}) {
            thing.body.SetGravityScale(1);
            thing.body.MovePosition(position);
            thing.body.MoveRotation(angle);
            // Set after the move was requested, and must not cancel it.
            thing.body.SetVelocity({0, 0});
            Steps();
            // With gravity off again, the two extra steps show that neither the speed of the move
            // nor a gain from gravity is left over.
            thing.body.SetGravityScale(0);
            Steps(2);
            EXPECT_THAT(thing.node.Position(), IsNear(position.x, position.y, 0.001));
            EXPECT_NEAR(thing.node.Angle(), angle, 0.001);
        }
    }
}

TEST_F(Bodies, CarryKinematicChildrenAndLeaveDynamicOnesToThemselves) {
    const Thing loose = Ball({0, -5}).Dynamic(0);
    const Thing rider = Box({0, 1});
    const Thing carrier = Box({0, 0}).Dynamic(0);
    const Thing gate = Box({4, 2});
    // The scaled carrier reaches up to its rider, so without this the rider's log could hold more
    // than its passage through the gate.
    Physics::IgnoreCollision(carrier.node, rider.node, root);
    carrier.node.SetLocalScale({-2, 2, 1});
    loose.node.SetParent(&carrier.node);
    // Keeping the local pose lets the carrier's scale of 2 lift the rider from 10 to 20 units, the
    // height of the gate. The loose ball keeps its world pose instead.
    rider.node.SetParent(&carrier.node, Node::Keep::LocalPose);
    gate.collider.SetTrigger(true);
    carrier.body.SetVelocity({80, 0});
    loose.body.SetVelocity({0, -10});
    Steps(50);
    EXPECT_THAT(rider.node.Position(), IsNear(80, 20, 0.01));
    // The dynamic child ignores its parent's motion and only follows its own velocity, from -50
    // down to -60.
    EXPECT_THAT(loose.node.Position(), IsNear(0, -60, 0.01));
    EXPECT_EQ(rider.log.events, "+=-");
}

TEST_F(Bodies, BounceByTheirMaterial) {
    Ground();
    const Thing ball = Ball({0, 2}).Dynamic(0);
    ball.collider.SetMaterial({.bounciness = 0.5f});
    ball.body.SetVelocity({0, -500});
    Steps(10);
    // Half of the 500 comes back, although only the ball was given a bounciness.
    EXPECT_THAT(ball.body.Velocity(), IsNear(0, 250, 0.1));
    EXPECT_EQ(ball.log.events, "+-");
}

TEST_F(Bodies, PassUpThroughAOneWayPlatformAndLandOnIt) {
    for (const float angle : {0.f, 180.f}) {
        const Thing platform = Box({angle, 2}, {4, 0.3f});
        platform.node.SetLocalAngle(angle);
        // The second platform is upside down. Turning the one-way direction back by the same angle
        // makes it point up in the world again.
        platform.body.SetOneWay(true, -angle);
        const Thing high = Box({angle - 1, 0}).Dynamic();
        const Thing low = Box({angle + 1, 0}).Dynamic();
        // Nine metres a second lift a box by about 4.1 metres, well past the platform. Seven lift
        // it by 2.5, which leaves its lower side at 2.0, below the platform's top at 2.15, so it
        // must fall back.
        high.body.SetVelocity({0, 90});
        low.body.SetVelocity({0, 70});
        Steps(150);
        // The platform's top at 2.15 plus half a box.
        EXPECT_NEAR(high.At().y, 2.65, 0.01);
        // The first contact comes while passing through from below, and it is reported like one
        // with a trigger.
        EXPECT_TRUE(high.log.first->trigger);
        EXPECT_LT(low.At().y, 0);
    }
}

TEST_F(Bodies, AOneWayPlatformStaysOneWayWhileOthersComeAndGo) {
    const Thing platform = Box({0, 2}, {10, 0.3f});
    const Thing other = Box({20, 2}, {4, 0.3f});
    other.body.SetOneWay(true);
    Steps(1);
    platform.body.SetOneWay(true);
    // After each change a box passes up through the platform and lands on it, beside those before.
    float x = -3;
    // The first change destroys other, so the later ones must not use it. Raising the collider by
    // 0.01 lifts the resting height to 2.66, which the tolerance below allows for.
    for (const auto& change : std::initializer_list<std::function<void()>>{
             [&] { other.node.Destroy(); },
             [&] { platform.body.SetOneWay(false), Steps(1), platform.body.SetOneWay(true); },
             [&] {
                 platform.collider.SetOffset({0, 0.01f});
             },
             [&] {
                 Box({20, 2}, {4, 0.3f}).body.SetOneWay(true);
             },
         }) {
        change();
        Steps(1);
        const Thing box = Box({x, 0}).Dynamic();
        box.body.SetVelocity({0, 90});
        Steps(150);
        EXPECT_NEAR(box.At().y, 2.65, 0.02) << x;
        x += 2;
    }
}

TEST_F(Bodies, HaveNoShapeAtASenselessSize) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Thing wall = Box({0, 0}, {5, 5});
    for (const float size : {0.f, -1.f, 1e-6f, nan, 1e30f, std::numeric_limits<float>::infinity()}) {
        // A triangle with a negative height would be a proper shape, so max flattens -1 to 0. NaN
        // passes through, because comparing it with 0 is false and max then returns its first
        // argument.
        const Thing things[] = {Box({0, 0}, {size, size}), Box({0, 0}, {size, 1}), Ball({0, 0}, size),
                                Add<PolygonCollider>({0, 0}, Outline{{{0, 0}, {1, 0}, {0, std::max(size, 0.f)}}})};
        for (const Thing& thing : things)
            thing.Dynamic(0);
        Steps(2);
        // The wall must be the only collider found, although bodies of every senseless size were
        // put at the same place.
        EXPECT_THAT(Physics::OverlapCircle({0, 0}, 100), testing::ElementsAre(&wall.collider)) << size;
    }
    Box({0, 0}).Dynamic().node.SetLocalScale({1, 0, 1});
    Steps(2);
    EXPECT_EQ(wall.log.events, "");
}

namespace {

/// A crowd to which anything may be done at any time, also from inside a contact.
class Mayhem : public PhysicsTest {
public:
    // Lets the class be made as a plain object. GoogleTest then calls neither SetUp nor TearDown,
    // so what Play needs must come from construction.
    void TestBody() override {}

    // Makes six changes before each step. The record gathers contact points and query counts along
    // the way and the final poses at the end, so a difference anywhere in the run is likely to
    // show in it.
    std::vector<float> Play(std::uint64_t seed) {
        random.Seed(seed);
        Ground();
        for (int step = 0; step < 400; ++step) {
            for (int i = 0; i < 6; ++i)
                Meddle();
            Steps();
        }
        for (const RigidBody* body : root.GetComponentsInTree<RigidBody>())
            EXPECT_TRUE(IsFinite(body->Velocity())) << seed;
        for (const Node* node : root.Children())
            record.insert(record.end(), {node->Position().x, node->Position().y, node->Angle()});
        return record;
    }

private:
    float Number() {
        // One number in ten is taken from these eight; the upper index of 7 below must follow the
        // length of the list.
        constexpr float Odd[] = {0, -1, 1e-6f, 1e-3f, 1e4f, -1e9f, 3e38f, std::numeric_limits<float>::quiet_NaN()};
        return random.Between(0, 9) == 0 ? Odd[random.Between(0, 7)] : random.Range(-1, 3);
    }
    // Braces evaluate their parts from left to right, which fixes the order of the two draws;
    // parentheses would leave it to the compiler.
    Vec2 Pair() { return Vec2{Number(), Number()}; }

    void Spawn() {
        const Vec2 place = Pair();
        const int shape = random.Between(0, 2);
        const Thing thing = shape == 0 ? Box(place, Pair())
                            : shape == 1
                                ? Ball(place, Number())
                                : Add<PolygonCollider>(place, Outline{{Pair(), Pair(), Pair(), Pair(), Pair()}});
        // One contact in ten changes the crowd from inside its own callback, while the physics
        // step is still reporting.
        thing.log.onBegin = [this](const Contact& contact) {
            record.push_back(contact.point.x);
            if (random.Between(0, 9) == 0)
                Meddle();
        };
        nodes.emplace_back(&thing.node);
    }

    void Meddle() {
        // Dead handles must go first, since the picks below dereference what they find. The
        // spawning that follows keeps at least 25 entries, so the remainder is never taken by
        // zero.
        std::erase_if(nodes, [](const Handle<Node>& node) { return !node; });
        if (nodes.size() < 25)
            return Spawn();
        Node& node = *nodes[random.Next() % nodes.size()];
        // May be the same node as the first pick, so a node is at times asked to be its own parent
        // or tied to itself by a joint.
        Node& other = *nodes[random.Next() % nodes.size()];
        // Relies on each spawned thing having a body and a collider, and so the deed that destroys
        // the collider adds another at once.
        RigidBody& body = *node.GetComponent<RigidBody>();
        Collider& collider = *node.GetComponent<Collider>();
        // True three times in four, so that things are mostly switched on and the crowd stays
        // busy.
        const bool mostly = random.Between(0, 3) > 0;
        const auto tie = [&](auto& joint) -> auto& {
            return joint.Connect(other.GetComponent<RigidBody>()), joint;
        };
        const std::function<void()> deeds[] = {
            [&] { node.Destroy(); },
            [&] { node.SetActive(mostly); },
            [&] {
                node.SetLocalPosition({Pair(), 0});
            },
            [&] {
                node.SetLocalScale({Pair(), 1});
            },
            [&] { node.SetLocalAngle(Number() * 100); },
            [&] { node.SetParent(mostly ? &root : &other); },
            [&] { body.SetKinematic(!mostly); },
            [&] { body.SetEnabled(mostly); },
            [&] { body.SetMass(Number()), body.SetLinearDrag(Number()), body.SetGravityScale(Number()); },
            [&] { body.SetVelocity(Pair() * 20.f), body.SetAngularVelocity(Number() * 100); },
            [&] { body.AddForce(Pair() * 100.f), body.AddTorque(Number()); },
            [&] { body.MovePosition(Pair() * 10.f), body.MoveRotation(Number() * 100); },
            [&] {
                body.SetLocks({!mostly, Number() < 0, Number() < 0});
            },
            [&] { body.SetOneWay(!mostly, Number()); },
            [&] { collider.SetEnabled(mostly); },
            [&] { collider.SetTrigger(!mostly), collider.SetOffset(Pair()); },
            [&] { collider.Destroy(), node.AddComponent<BoxCollider>(Pair()); },
            [&] { tie(node.GetOrAddComponent<HingeJoint>()).SetUseMotor(mostly); },
            [&] { tie(node.GetOrAddComponent<SpringJoint>()).SetDistance(Number()); },
            [&] { Physics::IgnoreCollision(node, other, root, mostly); },
            [&] { record.push_back(static_cast<float>(Physics::OverlapCircle(Vec2(0), Number() * 10).size())); },
            [&] { record.push_back(static_cast<float>(Physics::RaycastAll(Vec2(0), Pair(), 100).size())); },
        };
        deeds[random.Next() % std::size(deeds)]();
    }

    Random random;
    // Handles, because nodes may be destroyed by a deed, by their parent's end or inside a
    // contact.
    std::vector<Handle<Node>> nodes;
    std::vector<float> record;
};

} // namespace

TEST(BodiesUnderAbuse, NeverAbortAndPlayTheSameEveryTime) {
    const LogCapture log;
    for (std::uint64_t seed = 0; seed < 10; ++seed) {
        // The temporary is destroyed at the end of this statement, so the two runs with one seed
        // don't overlap.
        const std::vector<float> first = Mayhem().Play(seed);
        // Treats NaN as equal to NaN, which an ordinary comparison of floats would not.
        EXPECT_THAT(Mayhem().Play(seed), testing::Pointwise(testing::NanSensitiveFloatEq(), first)) << seed;
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

} // namespace zavvo
