/*
 * Runs particle systems frame by frame and checks how many particles are born, when they end,
 * which space they move in, that a seed repeats them and which vertices they become. Playing
 * starts a system on a node of its own, and what a test sets between that and the first Step still
 * counts for the first burst. The tests then read the particles directly, or record a picture of
 * them.
 */
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "support/EngineTest.h"

namespace zavvo {
namespace {

using namespace testing;

class Particles : public EngineTest {
protected:
    static ParticleSystem& Playing(ParticleSettings settings) {
        ParticleSystem& system = Node::Create("Particles").AddComponent<ParticleSystem>(std::move(settings));
        system.Play();
        return system;
    }
    // Needs at least one live particle, as front() has no meaning on an empty list.
    static Vec2 PlaceOfOldest(const ParticleSystem& system) {
        return system.ParticlesToWorld().Point(system.Particles().front().position);
    }
};

TEST_F(Particles, AreBornAsTheCycleSaysAtAnyFrameRate) {
    // The counts are for 2.5 seconds and fit a cycle of one second. A burst of 5 comes at 0, 1 and
    // 2, which makes 15; with a delay of 0.75 it comes at 0.75 and 1.75, but not yet at 2.75. A
    // burst of 2 repeated every 0.25 within 0.6 comes at 0, 0.25 and 0.5, which makes 6.
    const std::pair<ParticleEmission, int> cases[] = {
        {{.loop = false, .rate = 20.5f}, 21},
        {{.rate = 0}, 0},
        {{.rate = -5}, 0},
        {{.enabled = false, .rate = 20, .burst = 5}, 0},
        {{.loop = false, .burst = 5}, 5},
        {{.burst = 5}, 15},
        {{.burst = 1, .delay = 0.75f}, 2},
        {{.loop = false, .burst = 2, .every = 0.25f, .window = 0.6f}, 6},
        {{.duration = -1, .loop = false, .burst = 3}, 3},
        {{.rate = 1e30f}, ParticleSystem::MaxParticles},
    };
    for (const int framesPerSecond : {4, 30}) {
        for (const auto& [emission, born] : cases) {
            // The long lifetime keeps the particles alive to the end, so the count is one of
            // births.
            ParticleSystem& system = Playing({.emission = emission, .start = {.lifetime = 100}});
            Step(framesPerSecond * 5 / 2, 1.0 / framesPerSecond);
            EXPECT_THAT(system.Particles(), SizeIs(born)) << "at " << framesPerSecond;
            EXPECT_EQ(system.IsPlaying(), emission.loop);
        }
    }
}

TEST_F(Particles, PlayingTwiceDoesNotRestartAndStoppingLetsThemFinish) {
    ParticleSystem& system = Playing({.emission = {.duration = 0.5f, .burst = 4}});
    Step(3);
    system.Play();
    Step(3);
    // The cycle loops every 0.5 seconds, so without this another burst would join the four.
    system.Stop();
    Step(20);
    EXPECT_THAT(system.Particles(), SizeIs(4));
    Step(5);
    EXPECT_THAT(system.Particles(), IsEmpty());

    system.Play();
    Step();
    EXPECT_THAT(system.Particles(), SizeIs(4));
    system.GetNode().SetActive(false);
    system.Play();
    EXPECT_THAT(system.Particles(), IsEmpty());
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(Particles, FollowTheirEmitterUnlessTheyAreInTheWorld) {
    for (const bool inWorld : {false, true}) {
        ParticleSystem& system = Playing({.emission = {.loop = false, .burst = 1},
                                          .shape = {.direction = 0, .arc = 0},
                                          .start = {.lifetime = 5, .speed = 3},
                                          .motion = {.inWorld = inWorld, .speedMultiplier = 0.5f}});
        // Speed 3, halved by the multiplier and doubled by the node's scale, is 3 units a second,
        // turned from x to y by the angle.
        system.scaling = ParticleSystem::Scaling::Local;
        system.GetNode().SetLocalScale(Vec3(2));
        system.GetNode().SetAngle(90);
        Step(15);
        system.GetNode().SetPosition(Vec2(10, 0));
        Step(15);
        EXPECT_THAT(PlaceOfOldest(system), IsNear(inWorld ? 0 : 10, 3, 0.01));
    }
}

TEST_F(Particles, RepeatWithTheirSeedAndLeaveTheGamesNumbersAlone) {
    Random untouched = Random::Game();
    std::vector<Vec2> places;
    for (const int seed : {7, 7, 8}) {
        ParticleSystem& system = Playing({.emission = {.burst = 1}, .start = {.speed = {1, 9}}});
        // Must come before the first Step, when the burst draws its speeds.
        system.Seed(seed);
        Step(5);
        places.push_back(PlaceOfOldest(system));
    }
    EXPECT_EQ(places[0], places[1]);
    EXPECT_NE(places[0], places[2]);
    EXPECT_EQ(Random::Game().Next(), untouched.Next());
}

TEST_F(Particles, AreDrawnInOneBatchWithinTheirBoundsAndChangeWithAge) {
    Node::Create("Camera").AddComponent<Camera>();
    ParticleSystem& system = Playing({
        .emission = {.burst = 50},
        .start = {.speed = 4, .size = 2, .angle = {0, 360}},
        .motion = {.sway = {1, 1}},
        .look = {.size = {1.f, 3.f}, .color = {Color::White(), Color{1, 0, 0}}, .opacity = {1.f, 0.4f, 0.f}},
    });
    auto& renderer = system.GetNode().AddComponent<ParticleRenderer>(system);
    renderer.GetMaterial().blend = Blend::Additive;
    // The expected values are those of half a life: size 2 times the middle of 1 and 3 is 4, white
    // halfway to red is 255, 128, 128, and the middle opacity 0.4 is 102 of 255.
    Step(2, 0.25);

    Picture picture;
    RenderSystem::Current().Record(picture, 100, 100);
    ASSERT_THAT(picture.batches, SizeIs(1));
    EXPECT_EQ(picture.batches[0].blend, Blend::Additive);
    ASSERT_THAT(picture.vertices, SizeIs(200));
    EXPECT_NEAR(glm::distance(picture.vertices[0].position, picture.vertices[1].position), 4, 0.01);
    EXPECT_EQ(picture.vertices[0].color, (Pixel{255, 128, 128, 102}));
    for (const Vertex& vertex : picture.vertices)
        EXPECT_TRUE(renderer.Bounds().Contains(vertex.position));
}

} // namespace
} // namespace zavvo
