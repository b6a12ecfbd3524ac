/*
 * Compares the cost of physics inside the game engine with the same scene in plain Box2D. Walls
 * and balls are added to both worlds from the same positions and sizes, and then each iteration
 * advances the game by three frames and the bare world by five steps, with separate clocks. Both
 * worlds carry on from one iteration to the next, so the balls fall and pile up over the whole
 * run.
 */
#include "behaviours/Behaviors.h"
#include "engine/Engine.h"
#include "engine/World.h"
#include "engine/math/Random.h"
#include "support/GameBuilder.h"

#include <ctime>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

namespace zavvo {
namespace {

/// The first ten seconds of a game of 1,000 balls in a box, played by turns with the same steps in Box2D alone.
void GameOfCirclesInABox(benchmark::State& state) {
    constexpr float Radius = 0.25f;
    RegisterBehaviors();
    Engine engine;
    GameBuilder game;
    b2World bare({0, -9.81f});
    // The density gives a ball the mass 1: its area is about 0.196 and the density about 5.09.
    // Box2D clones the shape, so a local one will do.
    const auto addBare = [&](b2BodyType type, Vec2 position, const b2Shape& shape) {
        b2BodyDef body;
        body.type = type;
        body.position = {position.x, position.y};
        body.angularDamping = 0.05f;
        bare.CreateBody(&body)->CreateFixture(&shape, 1 / (Pi * Radius * Radius))->SetFriction(0.4f);
    };

    for (const Rect wall : {Rect{-2, -2, 28, 1}, Rect{-2, -1, 1, 40}, Rect{25, -1, 1, 40}}) {
        game.Add("Wall", wall.Center(), wall.Size());
        b2PolygonShape box;
        // SetAsBox takes half sizes: the floor, 28 by 1, becomes 14 and 0.5.
        box.SetAsBox(wall.width / 2, wall.height / 2);
        addBare(b2_kinematicBody, wall.Center(), box);
    }
    Random random;
    for (int i = 0; i < 1000; ++i) {
        // Rows of forty: ball 85 starts at (3, 1.2) plus the shift. Centres in a row stay at least
        // 0.51 apart, more than the diameter of 0.5, so no balls overlap at the start.
        const Vec2 position = Vec2(i % 40, i / 40) * 0.6f + Vec2(random.Range(0, 0.09f), 0);
        ZSceneObject& ball = game.Add("Ball " + std::to_string(i), position, Vec2(2 * Radius));
        game.Set(ball, "Collider", "Circle");
        game.Set(ball, "Collider Radius", Radius);
        game.Give(ball, "ZPhysicsBehavior", {{"Mass", 10.f}});
        b2CircleShape circle;
        circle.m_radius = Radius;
        addBare(b2_dynamicBody, position, circle);
    }
    game.Play();

    double ours = 0;
    double theirs = 0;
    for (auto _ : state) {
        // Three frames hold five steps.
        const std::clock_t start = std::clock();
        game.Step(3);
        const std::clock_t middle = std::clock();
        for (int step = 0; step < 5; ++step)
            bare.Step(World::PhysicsStep, 8, 3);
        ours += middle - start;
        theirs += std::clock() - middle;
    }
    // Ticks become milliseconds for one of the three frames; kAvgIterations then divides by the
    // iterations.
    constexpr double MillisecondsPerFrame = 1000.0 / CLOCKS_PER_SEC / 3;
    state.counters["game_ms_per_frame"] = {ours * MillisecondsPerFrame, benchmark::Counter::kAvgIterations};
    state.counters["bare_ms_per_frame"] = {theirs * MillisecondsPerFrame, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = ours / theirs;
}
BENCHMARK(GameOfCirclesInABox)->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zavvo
