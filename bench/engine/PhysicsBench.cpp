/*
 * Measures what the engine's physics costs: beside Box2D alone on the same heap of balls, for many
 * kinematic boxes moved in different ways, and for objects whose colliders are off. Each benchmark
 * builds a stage whose root node is scaled, adds bodies under it in metres, and then steps the
 * engine by a fixed time. The comparison keeps a second, bare Box2D world with matching shapes and
 * positions, and steps both worlds in each round.
 */
#include "engine/Engine.h"
#include "engine/World.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"

#include <ctime>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

namespace zavvo {
namespace {

constexpr int Count = 1000;
constexpr double StepTime = 0.02;

/// Every object of a game listens.
class Listener final : public Component, public ContactListener {
    void OnContactBegin(const Contact&) override { ++heard; }
    void OnContactStay(const Contact&) override { ++heard; }
    void OnContactEnd(const Contact&) override { ++heard; }

    std::size_t heard = 0;
};

/// Local lengths are metres, as in a game.
struct Stage {
    // One local metre becomes ten world units, so a value given in world units must be ten times
    // the one in metres.
    Stage() { root.SetLocalScale({10, 10, 1}); }

    template <class Shape, class Size> RigidBody& Add(Vec2 position, Size size) {
        Node& node = Node::Create("thing", &root);
        node.SetLocalPosition({position, 0});
        node.AddComponent<Shape>(size);
        node.AddComponent<Listener>();
        return node.AddComponent<RigidBody>();
    }

    // The engine must be declared before the root, since members are made in this order and the
    // node needs an engine.
    Engine engine;
    Node& root = Node::Create("Root");
};

// Rows of 40: index 41 with a spacing of 0.6 is column 1, row 1, at (0.6, 0.6).
Vec2 GridPlace(int index, float spacing) {
    return Vec2(index % 40, index / 40) * spacing;
}

// std::clock counts the processor time of the whole process, so time spent waiting is left out.
template <class Work> double ProcessorSeconds(Work work) {
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

/// The first ten seconds of a heap of balls, stepped by turns in the engine and in Box2D alone.
void CirclesInABox(benchmark::State& state) {
    constexpr float Radius = 0.25f;
    Stage stage;
    b2World bare({0, -9.81f});
    const auto addBare = [&](b2BodyType type, Vec2 position, const b2Shape& shape) {
        b2BodyDef body;
        body.type = type;
        body.position = {position.x, position.y};
        body.angularDamping = 0.05f;
        // The density is one over the ball's area, about 5.09 for a radius of 0.25, which gives
        // each ball a mass of 1. The kinematic walls have no mass, whatever their density.
        bare.CreateBody(&body)->CreateFixture(&shape, 1 / (Pi * Radius * Radius))->SetFriction(0.4f);
    };
    // A floor with its top at y = -1 and two walls, 26 m apart inside. The balls start between
    // them, with centres from x = 0 to about 23.5.
    for (const Rect wall : {Rect{-2, -2, 28, 1}, Rect{-2, -1, 1, 40}, Rect{25, -1, 1, 40}}) {
        stage.Add<BoxCollider>(wall.Center(), wall.Size());
        b2PolygonShape box;
        // Box2D takes half the width and half the height.
        box.SetAsBox(wall.width / 2, wall.height / 2);
        addBare(b2_kinematicBody, wall.Center(), box);
    }
    Random random;
    for (int i = 0; i < Count; ++i) {
        // The random shift keeps the columns from standing exactly upright. It must stay below
        // 0.1: balls 0.5 wide and 0.6 apart are still at least 0.51 apart after a shift of 0.09.
        const Vec2 position = GridPlace(i, 0.6f) + Vec2(random.Range(0, 0.09f), 0);
        stage.Add<CircleCollider>(position, Radius).SetKinematic(false);
        b2CircleShape circle;
        circle.m_radius = Radius;
        addBare(b2_dynamicBody, position, circle);
    }

    double ours = 0;
    double theirs = 0;
    // Stepping both worlds in the same round exposes them alike to changes in the machine's speed.
    for (auto _ : state) {
        ours += ProcessorSeconds([&] { stage.engine.Step(StepTime); });
        // 8 velocity and 3 position iterations.
        theirs += ProcessorSeconds([&] { bare.Step(World::PhysicsStep, 8, 3); });
    }
    state.counters["engine_ms"] = {ours * 1000, benchmark::Counter::kAvgIterations};
    state.counters["bare_ms"] = {theirs * 1000, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = ours / theirs;
}
// 500 steps of 0.02 s are the ten seconds; more rounds would time a heap that has settled further.
BENCHMARK(CirclesInABox)->Iterations(500)->Unit(benchmark::kMillisecond);

enum class Motion { Resting, ByPose, ByVelocity, ByPoseWithoutColliders };

/// Boxes that cross each other at 2 m/s and turn back every two seconds, in a world that also has a falling ball.
void KinematicBoxes(benchmark::State& state, Motion motion) {
    Stage stage;
    // The ball starts 50 m to the left of the grid, which spans x from 0 to 78, and so falls clear
    // of the boxes.
    stage.Add<CircleCollider>({-50, 0}, 0.5f).SetKinematic(false);
    Random random;
    std::vector<std::pair<RigidBody*, Vec2>> boxes;
    for (int i = 0; i < Count; ++i) {
        RigidBody& body = stage.Add<BoxCollider>(GridPlace(i, 2), Vec2(1));
        body.GetNode().GetComponent<Collider>()->SetEnabled(motion != Motion::ByPoseWithoutColliders);
        boxes.emplace_back(&body, Direction(random.Range(0, 360)) * 2.f);
    }
    // An untimed first step keeps the cost of first taking in the new bodies out of the result.
    stage.engine.Step(StepTime);

    int step = 0;
    for (auto _ : state) {
        // 100 steps of 0.02 s are two seconds: steps 0 to 99 go forward, 100 to 199 back, and so
        // on, so the boxes do not drift away.
        const float sense = step++ / 100 % 2 ? -1 : 1;
        for (const auto& [body, velocity] : boxes) {
            Node& node = body->GetNode();
            // A velocity is in world units, hence the factor of 10; the pose below is local and
            // stays in metres.
            if (motion == Motion::ByVelocity)
                body->SetVelocity(velocity * sense * 10.f);
            else if (motion != Motion::Resting)
                node.SetLocalPosition(node.LocalPosition() + Vec3(velocity * sense * World::PhysicsStep, 0));
        }
        stage.engine.Step(StepTime);
    }
}
BENCHMARK_CAPTURE(KinematicBoxes, Resting, Motion::Resting)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KinematicBoxes, ByPose, Motion::ByPose)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KinematicBoxes, ByVelocity, Motion::ByVelocity)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KinematicBoxes, WithoutColliders, Motion::ByPoseWithoutColliders)->Unit(benchmark::kMillisecond);

/// The making, first step and end of an object that takes no part in physics.
void IdleObjectLife(benchmark::State& state) {
    Stage stage;
    for (auto _ : state) {
        Node& node = Node::Create("thing", &stage.root);
        // Both colliders are turned off before the first step, so the step meets a body without an
        // active shape.
        node.AddComponent<BoxCollider>().SetEnabled(false);
        node.AddComponent<BoxCollider>().SetEnabled(false);
        node.AddComponent<RigidBody>();
        stage.engine.Step(StepTime);
        node.Destroy();
    }
}
BENCHMARK(IdleObjectLife);

} // namespace
} // namespace zavvo
