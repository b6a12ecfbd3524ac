#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>

namespace zavvo {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float DegreesToRadians = Pi / 180;
constexpr float RadiansToDegrees = 180 / Pi;

inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.f) : 0.f;
}

/// Goes from `from` to `to` as `t` goes from 0 to 1, and no further.
template <class T> T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

inline bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

inline bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// The vector at length 1, or zero when it is too short to have a direction.
template <class V> V Normalized(V v) {
    const float length = glm::length(v);
    return length > 1e-5f && std::isfinite(length) ? v / length : V(0);
}

/// The same angle in [0, 360).
inline float WrapAngle(float degrees) {
    if (degrees >= 0 && degrees < 360)
        return degrees;
    float wrapped = std::fmod(degrees, 360.f);
    if (wrapped < 0)
        wrapped += 360;
    return wrapped < 360 ? wrapped + 0.f : 0.f;
}

/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float fromDegrees, float toDegrees);

/// Interpolates along the shortest turn at an even rate.
float LerpAngle(float fromDegrees, float toDegrees, float t);

/// Interpolates along the shortest turn as normalised quaternions do: a little faster in the middle.
float NlerpAngle(float fromDegrees, float toDegrees, float t);

/// The unit vector at an angle counter-clockwise from +x. Exact at quarter turns.
Vec2 Direction(float degrees);

/// The angle of a vector, counter-clockwise from +x, in [-180, 180].
inline float AngleOf(Vec2 v) {
    return std::atan2(v.y, v.x) * RadiansToDegrees;
}

/// Turns `v` by the angle of the unit vector `direction`.
inline Vec2 Rotate(Vec2 v, Vec2 direction) {
    return {v.x * direction.x - v.y * direction.y, v.x * direction.y + v.y * direction.x};
}

inline Vec2 Rotate(Vec2 v, float degrees) {
    return Rotate(v, Direction(degrees));
}

/// One step of a critically damped spring that arrives in about `smoothTime` seconds without overshooting. The caller
/// keeps `velocity` between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

} // namespace zavvo
