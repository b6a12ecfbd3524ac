/*
 * Draws a particle system as one batch of quads. Each draw works out every particle's place, size,
 * heading and colour from its state and the system's settings, and writes the corners straight
 * into the draw list. Nothing is kept from one draw to the next but a table of directions, and a
 * system that has gone is treated as one without particles.
 */
#include "engine/particles/ParticleRenderer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace zavvo {
namespace {

/// Unit vectors all the way round. Thousands of sines would cost more than all the rest of the drawing.
class Compass {
public:
    Compass() {
        for (std::size_t i = 0; i < Points; ++i)
            directions[i] = Direction(360.f * static_cast<float>(i) / Points);
    }

    // Points is a power of two, so the mask wraps whole turns: 1.25 turns is 1280, which becomes
    // 256, a quarter. It works for negative turns too: -0.25 becomes 768, three quarters.
    Vec2 operator()(float turns) const { return directions[static_cast<std::int64_t>(turns * Points) & (Points - 1)]; }

private:
    static constexpr std::size_t Points = 1024;
    std::array<Vec2, Points> directions;
};

constexpr float SwaysPerSecond = 0.5f;

} // namespace

ParticleRenderer::ParticleRenderer(ParticleSystem& system) : system(&system) {}

Rect ParticleRenderer::Bounds() const {
    return system ? system->Bounds() : Rect::Around(GetNode().Position(), {0, 0});
}

bool ParticleRenderer::Restless() const {
    const bool has = system && !system->Particles().empty();
    // Stores the new answer and returns the old one, which gives the one extra true after the last
    // particle. Each call uses that up, so a second caller would take it from the first.
    return std::exchange(hadParticles, has) || has;
}

void ParticleRenderer::Draw(DrawList& list) {
    if (!system || system->Particles().empty())
        return;
    static const Compass Directions;
    const std::span<const Particle> particles = system->Particles();
    const ParticleLook& look = system->settings.look;
    const Affine toWorld = system->ParticlesToWorld();
    const float toSize = system->SizeToWorld();
    const Vec2 sway = system->settings.motion.sway * (system->settings.motion.inWorld ? system->Scale() : 1);
    const bool sways = sway != Vec2(0);
    const float planeAngle = AngleOf(toWorld.xAxis) / 360;
    const Color tint = GetMaterial().tint;

    list.Use(GetMaterial().texture, GetMaterial().blend);
    // There is room for four corners per particle, so the loop must write all four for each and
    // skip none.
    Vertex* corner = list.AddQuads(particles.size()).data();
    for (const Particle& particle : particles) {
        const float life = particle.age * particle.pace;
        // Each has a rhythm of its own, a little faster or slower than its neighbours'.
        const auto wave = [&](float perSecond) {
            // A phase of 0 runs at 0.7 times the rate and a phase of 1 at 1.3 times.
            return Directions(particle.age * perSecond * (0.7f + 0.6f * particle.phase) + 7 * particle.phase).x;
        };

        Vec2 position = particle.position;
        if (sways)
            position += sway * Vec2(wave(SwaysPerSecond), wave(1.4f * SwaysPerSecond));
        const Vec2 center = toWorld.Point(position);

        float height = particle.size * look.size.At(life) * toSize;
        float width = height * look.aspect;
        if (look.flutter != 0)
            width *= wave(look.flutter);
        // Angles here are in turns. The quarter makes up point along the plane's second axis when
        // the rest is 0.
        Vec2 up = Directions(planeAngle + 0.25f + particle.angle + particle.spin * particle.age);
        if (look.headFirst) {
            const Vec2 velocity = toWorld.Vector(particle.velocity);
            // Below this speed there is no clear heading, so the particle keeps its own angle and
            // the division stays away from zero.
            if (const float speed = glm::length(velocity); speed > 1e-4f) {
                up = velocity / speed;
                // The width is already set, so only the length grows: speed 4 with a stretch of
                // 0.5 adds 2.
                height += speed * look.stretch;
            }
        }

        Color color = particle.color * look.color.At(life) * tint;
        color.a *= look.opacity.At(life);
        // Swings between 0.2 and 1, so a twinkling particle never vanishes by this alone.
        if (look.twinkle != 0)
            color.a *= 0.6f + 0.4f * wave(look.twinkle);
        const Pixel pixel = ToPixel(color);

        const Vec2 toTop = up * (height / 2), toRight = Vec2(up.y, -up.x) * (width / 2);
        *corner++ = {center - toRight - toTop, {0, 0}, pixel};
        *corner++ = {center + toRight - toTop, {1, 0}, pixel};
        *corner++ = {center + toRight + toTop, {1, 1}, pixel};
        *corner++ = {center - toRight + toTop, {0, 1}, pixel};
    }
}

} // namespace zavvo
