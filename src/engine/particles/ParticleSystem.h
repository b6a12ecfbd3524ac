#pragma once

#include "engine/math/Random.h"
#include "engine/math/Rect.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/scene/Component.h"

#include <optional>
#include <span>

namespace zavvo {

struct Particle {
    /// In the space that `ParticleSystem::ParticlesToWorld` maps.
    Vec2 position;
    Vec2 velocity;
    float size;
    /// Seconds.
    float age;
    /// One over its lifetime.
    float pace;
    /// At birth, in turns; and turns a second.
    float angle;
    float spin;
    /// From 0 to 1; keeps neighbours from swaying and twinkling in step.
    float phase;
    Color color;
};

/// Gives birth to particles at its node and moves them, in scaled time, whether or not a game is playing. A
/// `ParticleRenderer` on the same node shows them. It rests until it is played, and again once its node is deactivated.
class ParticleSystem final : public Component {
public:
    /// Whatever the rate; it may come from a stranger's game.
    static constexpr std::size_t MaxParticles = 5000;
    static constexpr float ShortestDuration = 0.05f;

    /// What the node's scale does to the system.
    enum class Scaling {
        None,
        /// Its x scale in the world widens the shape's box, and a wider box emits more to stay filled.
        Width,
        /// Its own x scale, without its parents', scales everything.
        Local,
    };

    /// Seeds for all that only decorates: the same series in every engine, apart from the game's own numbers.
    static std::uint64_t NextSeed();

    explicit ParticleSystem(ParticleSettings settings = {}) : settings(std::move(settings)) {}

    void Seed(std::uint64_t seed) { random.Seed(seed); }

    /// Starts the cycle. Does nothing while playing, or on an inactive node.
    void Play();
    /// Ends the births; the live particles finish.
    void Stop() { playing = false; }
    void Clear() { particles.clear(); }
    /// From `Play` until `Stop`, or until the end of a cycle that does not loop.
    bool IsPlaying() const { return playing; }

    /// The engine calls this in each frame.
    void Simulate(float seconds);

    /// The oldest first.
    std::span<const Particle> Particles() const { return particles; }
    Affine ParticlesToWorld() const { return settings.motion.inWorld ? Affine() : PlaneToWorld(); }
    /// World units to one unit of the settings.
    float Scale() const;
    /// World units to one unit of a particle's size.
    float SizeToWorld() const { return settings.motion.inWorld ? 1 : std::abs(Scale()); }
    /// In the world; holds the whole of every particle.
    Rect Bounds() const;

    /// The rotation about z, then x, then y by these angles.
    static glm::mat3 Turned(Vec3 degrees);

    ParticleSettings settings;
    Scaling scaling = Scaling::None;
    /// The emitter's axes in those of its node, which itself turns about z only.
    glm::mat3 tilt{1};

private:
    /// What all the births of one frame share.
    struct Nursery;

    void OnLateFrame() override;
    void OnDisable() override;
    FrameOrder Order() const override { return FrameOrder::Presentation; }

    Affine PlaneToWorld() const;
    void Move(float seconds);
    void RunCycle(float seconds);
    void Emit(const Nursery& nursery, float until, float laterSeconds);
    void Spawn(const Nursery& nursery, float age, float placeInArc);
    void Measure();

    std::vector<Particle> particles;
    Random random{NextSeed()};
    bool playing = false;
    /// How far into the cycle it is.
    float time = 0;
    int burstsFired = 0;
    /// The part of a particle that the rate has built up.
    float owed = 0;
    /// Where the emitter was in the frame before, so that a fast one leaves no gaps.
    std::optional<Vec2> lastOrigin;

    /// Of the live particles, in their own space.
    Rect extent;
    float largestSize = 0;
    float largestSpeed = 0;
};

} // namespace zavvo
