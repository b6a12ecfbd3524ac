#pragma once

#include "engine/math/Color.h"
#include "engine/particles/Ramp.h"

namespace zavvo {

/// Each particle draws its own value from between the two.
struct Spread {
    Spread(float value = 0) : from(value), to(value) {}
    Spread(float from, float to) : from(from), to(to) {}

    float from;
    float to;
};

/// When particles are born, in seconds of the system's cycle.
struct ParticleEmission {
    float duration = 1;
    bool loop = true;
    /// While it is off the cycle goes on, and nothing is born.
    bool enabled = true;
    /// Particles a second.
    float rate = 0;
    /// Particles at once.
    int burst = 0;
    /// The time from one burst to the next; 0 for one burst in each cycle.
    float every = 0;
    /// Births begin this far into the cycle, and go on for `window` or until the cycle ends.
    float delay = 0;
    float window = INFINITY;
};

/// Where on the emitter's plane particles are born, and which way they set off.
struct ParticleShape {
    /// The middle of it all.
    Vec2 offset{0};
    /// A particle starts anywhere in this box, moved by `radius` along its heading.
    Vec2 box{0};
    Spread radius;
    /// Multiplies the box.
    Vec2 scale{1};
    /// Headings lie in an arc of so many degrees around `direction`, which counts from the plane's first axis.
    float direction = 90;
    float arc = 360;
    /// The particles of a burst share the arc evenly.
    bool even = false;
    /// The plane is spanned by the emitter's x and z axes instead of x and y, so it must be tilted to be seen.
    bool alongZ = false;
};

/// What a particle is born with. Angles are degrees.
struct ParticleStart {
    Spread lifetime = 1;
    Spread speed;
    Spread size = 1;
    Spread angle;
    /// Degrees a second.
    Spread spin;
    /// One is picked; never empty.
    std::vector<Color> colors{Color::White()};
};

struct ParticleMotion {
    /// Particles stay behind when the emitter moves. Otherwise they keep to its plane, and so does `force`.
    bool inWorld = false;
    /// An acceleration.
    Vec2 force{0};
    /// Speed falls by the factor e in 1 / `drag` seconds.
    float drag = 0;
    /// Multiplies the way that a particle covers, but not its age.
    float speedMultiplier = 1;
    /// Degrees a second round the emitter's middle; not for particles in the world.
    float orbit = 0;
    /// How far a particle swings off its way, about once in two seconds.
    Vec2 sway{0};
};

/// How a particle looks as it ages. Its picture and blending are the renderer's material.
struct ParticleLook {
    /// These multiply the size and the colour that it was born with.
    Ramp<float> size{1.f};
    Ramp<Color> color{Color::White()};
    Ramp<float> opacity{1.f};
    /// Width divided by height; the size is the height.
    float aspect = 1;
    /// The top of the picture points the way it flies.
    bool headFirst = false;
    /// A head-first particle grows longer by the way that it covers in so many seconds.
    float stretch = 0;
    /// How often in a second it turns over like a scrap of paper, and how often it dims and brightens.
    float flutter = 0;
    float twinkle = 0;
};

/// Lengths are world units when the system's scale is 1.
struct ParticleSettings {
    ParticleEmission emission;
    ParticleShape shape;
    ParticleStart start;
    ParticleMotion motion;
    ParticleLook look;
    /// Multiplies the system's scale.
    float zoom = 1;
};

} // namespace zavvo
