/*
 * Moves an emitter's particles and gives birth to new ones, one frame at a time. `Simulate` first
 * ages and moves the live particles, then runs the emission cycle, and last measures what `Bounds`
 * needs. Births come after the move because `Spawn` already advances each newborn to the end of
 * the frame. Positions are kept in the emitter's plane or in the world, as
 * `settings.motion.inWorld` says, and moving, spawning and measuring depend on that choice.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"

#include <glm/gtc/quaternion.hpp>

namespace zavvo {
namespace {

/// Settings come from strangers' games. Within this limit their products stay finite.
constexpr float Largest = 1e6f;

float Limited(float value) {
    // Comparisons with NaN are false, so `std::clamp` alone would let it through.
    return std::isnan(value) ? 0 : std::clamp(value, -Largest, Largest);
}

struct Seeds final : EngineSystem {
    Random random;
};

} // namespace

struct ParticleSystem::Nursery {
    Affine planeToWorld;
    float scale;
    Vec2 box;
    float rate;
    /// The emitter's own, in the world.
    Vec2 velocity;
};

std::uint64_t ParticleSystem::NextSeed() {
    return Engine::Get<Seeds>().random.Next();
}

glm::mat3 ParticleSystem::Turned(Vec3 degrees) {
    const Vec3 radians = degrees * DegreesToRadians;
    return glm::mat3_cast(glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
                          glm::angleAxis(radians.z, Vec3(0, 0, 1)));
}

void ParticleSystem::Play() {
    if (playing || !GetNode().IsActive())
        return;
    playing = true;
    time = 0;
    burstsFired = 0;
    // Even a slow rate shows its first particle at once.
    owed = 0.999f;
    // With no earlier origin the first frame has an emitter velocity of 0, so a move made while
    // stopped does not scatter the first births.
    lastOrigin.reset();
}

void ParticleSystem::OnLateFrame() {
    Simulate(Time::Delta());
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

float ParticleSystem::Scale() const {
    return settings.zoom * (scaling == Scaling::Local ? Limited(GetNode().LocalScale().x) : 1);
}

Affine ParticleSystem::PlaneToWorld() const {
    // Only x and y of a tilted axis are kept: turned 60 degrees about y, the x axis shrinks to
    // half.
    const Vec2 right = GetNode().Right() * Scale();
    Affine plane{Rotate(Vec2(tilt[0]), right), Rotate(Vec2(tilt[settings.shape.alongZ ? 2 : 1]), right),
                 GetNode().Position()};
    plane.origin = plane.Point(settings.shape.offset);
    return plane;
}

void ParticleSystem::Simulate(float seconds) {
    // The negated test also stops NaN, and a step of 0 would divide by zero in `RunCycle`.
    if (!(seconds > 0) || (!playing && particles.empty()))
        return;
    Move(seconds);
    if (playing)
        RunCycle(seconds);
    Measure();
}

void ParticleSystem::Move(float seconds) {
    const ParticleMotion& motion = settings.motion;
    // Velocities in the world are in world units, so the force is scaled here; in the plane,
    // `PlaneToWorld` scales it later.
    const Vec2 push = motion.force * seconds * (motion.inWorld ? std::abs(Scale()) : 1);
    // Two half steps multiply to the same factor as one whole step, so this decay does not depend
    // on the frame rate.
    const float kept = std::exp(-motion.drag * seconds);
    const float way = Limited(motion.speedMultiplier) * seconds;
    // The turn is about the origin of the particles' space, which is the emitter only when they
    // live in its plane.
    const bool orbits = motion.orbit != 0 && !motion.inWorld;
    const Vec2 turn = Direction(motion.orbit * seconds);

    // The survivors keep their order, or overlapping particles would flicker.
    auto survivor = particles.begin();
    for (Particle particle : particles) {
        particle.age += seconds;
        if (particle.age * particle.pace >= 1)
            continue;
        particle.velocity = particle.velocity * kept + push;
        particle.position += particle.velocity * way;
        if (orbits) {
            particle.position = Rotate(particle.position, turn);
            particle.velocity = Rotate(particle.velocity, turn);
        }
        *survivor++ = particle;
    }
    particles.erase(survivor, particles.end());
}

void ParticleSystem::RunCycle(float seconds) {
    const ParticleEmission& emission = settings.emission;
    const float width = scaling == Scaling::Width ? std::abs(Limited(GetNode().Scale().x)) : 1;
    const Affine plane = PlaneToWorld();
    // The rate grows with the root of the width: at width 4 the box is 4 times as wide and emits
    // twice as much.
    const Nursery nursery{
        .planeToWorld = plane,
        .scale = std::abs(Scale()),
        .box = settings.shape.box * Vec2(Limited(settings.shape.scale.x) * width, Limited(settings.shape.scale.y)),
        .rate = std::max(Limited(emission.rate), 0.f) * std::sqrt(std::max(width, 1.f)),
        .velocity = (plane.origin - lastOrigin.value_or(plane.origin)) / seconds,
    };
    lastOrigin = plane.origin;

    // The lower limit also bounds the loop below: a frame of 1 second runs through about 20 cycles
    // at most.
    const float duration = std::max(Limited(emission.duration), ShortestDuration);
    while (playing && seconds > 0) {
        // If the duration was shortened in mid-cycle, `time` may lie past it; the step is then 0
        // and the cycle ends at once.
        const float toEnd = std::max(duration - time, 0.f);
        const float step = std::min(seconds, toEnd);
        seconds -= step;
        // With duration 1, time 0.9 and 0.3 seconds to go, a looping system emits up to 1 with 0.2
        // left, then from 0 to 0.2. This must precede the change of `time`, where `Emit` starts.
        Emit(nursery, step == toEnd ? duration : time + step, seconds);
        time += step;
        if (step == toEnd) {
            playing = emission.loop;
            time = 0;
            burstsFired = 0;
        }
    }
}

/// The births from `time` until a later moment of the same cycle, after which the frame has `laterSeconds` to go.
void ParticleSystem::Emit(const Nursery& nursery, float until, float laterSeconds) {
    const ParticleEmission& emission = settings.emission;
    const float from = std::max(time, emission.delay);
    const float to = std::min(until, emission.delay + emission.window);
    if (to <= from)
        return;

    // Bursts are counted, so one on the border of two frames is neither lost nor repeated. Without
    // a positive `every` there is one a cycle.
    while (emission.burst > 0 && (burstsFired == 0 || emission.every > 0)) {
        const float moment = emission.delay + static_cast<float>(burstsFired) * emission.every;
        if (moment >= to)
            break;
        // Counted even while emission is disabled, so enabling it later does not release the
        // missed bursts.
        ++burstsFired;
        for (int i = 0; emission.enabled && i < emission.burst; ++i) {
            // An even burst of 4 gets 0.125, 0.375, 0.625 and 0.875, which on a full circle is 90
            // degrees apart.
            const float share = (static_cast<float>(i) + 0.5f) / static_cast<float>(emission.burst);
            Spawn(nursery, until - moment + laterSeconds, settings.shape.even ? share : random.Unit());
        }
    }

    if (!emission.enabled)
        return;
    owed += nursery.rate * (to - from);
    // With 2.7 owed, 2 are born and 0.7 waits. Births beyond `MaxParticles` are dropped, not owed.
    const float due = std::floor(owed);
    owed -= due;
    const float count = std::min(due, static_cast<float>(MaxParticles - particles.size()));
    for (int i = static_cast<int>(count); i > 0; --i) {
        // Starting from nothing owed, a rate of 10 over 0.25 seconds gives 2 births, 0.15 and 0.05
        // seconds before `to`, the older first.
        const float earlier = (static_cast<float>(i - 1) + owed) / (count + owed) * (to - from);
        Spawn(nursery, earlier + until - to + laterSeconds, random.Unit());
    }
}

void ParticleSystem::Spawn(const Nursery& nursery, float age, float placeInArc) {
    const auto pick = [&](Spread spread) { return Limited(random.Range(spread.from, spread.to)); };
    const ParticleShape& shape = settings.shape;
    const ParticleStart& start = settings.start;
    const float lifetime = pick(start.lifetime);
    // A particle that would die before the frame ends is not stored. The least lifetime keeps
    // `pace` finite.
    if (particles.size() >= MaxParticles || lifetime <= std::max(age, 1 / Largest))
        return;

    const Vec2 heading = Direction(shape.direction + (placeInArc - 0.5f) * std::clamp(shape.arc, -360.f, 360.f));
    const Vec2 inBox{random.Unit() - 0.5f, random.Unit() - 0.5f};
    Particle particle{
        .position = inBox * nursery.box + heading * pick(shape.radius),
        .velocity = heading * pick(start.speed),
        .size = pick(start.size),
        .age = age,
        .pace = 1 / lifetime,
        .angle = pick(start.angle) / 360,
        .spin = pick(start.spin) / 360,
        .phase = random.Unit(),
        .color = start.colors[random.Next() % start.colors.size()],
    };
    // The part of a frame since birth counts as straight flight; drag, force and orbit start with
    // the next `Move`.
    particle.position += particle.velocity * age * Limited(settings.motion.speedMultiplier);
    if (settings.motion.inWorld) {
        // Puts the birth where the emitter was then: at 10 units a second, a newborn aged 0.05
        // starts 0.5 behind.
        particle.position = nursery.planeToWorld.Point(particle.position) - nursery.velocity * age;
        particle.velocity = nursery.planeToWorld.Vector(particle.velocity);
        // `SizeToWorld` gives 1 for particles in the world, so their size takes the scale at
        // birth.
        particle.size *= nursery.scale;
    }
    particles.push_back(particle);
}

void ParticleSystem::Measure() {
    Vec2 min(INFINITY), max(-INFINITY), fastest(0);
    float size = 0;
    for (const Particle& particle : particles) {
        min = glm::min(min, particle.position);
        max = glm::max(max, particle.position);
        // Taken by component, so the length is never too small: velocities (3, 0) and (0, 4) give
        // 5.
        fastest = glm::max(fastest, glm::abs(particle.velocity));
        size = std::max(size, std::abs(particle.size));
    }
    extent = Rect::FromCorners(min, max);
    largestSize = size;
    largestSpeed = glm::length(fastest);
}

Rect ParticleSystem::Bounds() const {
    if (particles.empty())
        return Rect::Around(GetNode().Position(), {0, 0});
    const ParticleLook& look = settings.look;
    // The diagonal covers a particle at any angle.
    const float diagonal = largestSize * std::abs(Limited(look.size.Largest())) * std::hypot(1.f, look.aspect);
    const float across = (diagonal + largestSpeed * look.stretch) * SizeToWorld() +
                         2 * glm::length(settings.motion.sway) * std::abs(Scale());
    const Rect centers = extent.Mapped(ParticlesToWorld());
    return Rect::Around(centers.Center(), centers.Size() + across);
}

} // namespace zavvo
