/*
 * Angle helpers in degrees, and a spring step. Differences are wrapped first, so angles may be
 * several turns apart.
 */
#include "engine/math/Math.h"

namespace zavvo {

float DeltaAngle(float fromDegrees, float toDegrees) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20. An exact half turn stays
    // 180.
    const float delta = WrapAngle(toDegrees - fromDegrees);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float fromDegrees, float toDegrees, float t) {
    return fromDegrees + DeltaAngle(fromDegrees, toDegrees) * Clamp01(t);
}

float NlerpAngle(float fromDegrees, float toDegrees, float t) {
    // Halving the turn keeps the two vectors at most 90 degrees apart, so their blend can't shrink
    // to zero.
    const Vec2 halfTurn = Lerp(Vec2(1, 0), Direction(DeltaAngle(fromDegrees, toDegrees) / 2), t);
    return fromDegrees + 2 * AngleOf(halfTurn);
}

Vec2 Direction(float degrees) {
    const float angle = WrapAngle(degrees);
    const int quarter = static_cast<int>(angle / 90);
    const float rest = (angle - static_cast<float>(quarter) * 90) * DegreesToRadians;
    const float cos = std::cos(rest);
    const float sin = std::sin(rest);
    switch (quarter) {
    // Subtracting from 0 instead of negating avoids a negative zero at exact quarter turns.
    case 1: return {0 - sin, cos};
    case 2: return {-cos, 0 - sin};
    case 3: return {sin, -cos};
    default: return {cos, sin};
    }
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float distance = current - target;
    const float push = (velocity + omega * distance) * deltaTime;
    velocity = (velocity - omega * push) * decay;
    const float result = target + (distance + push) * decay;
    // Once the step reaches or passes the target, it lands there and the velocity is cleared:
    // going from 0 to 10, a result of 10.2 becomes 10.
    if ((target - current > 0) != (result > target))
        return result;
    velocity = 0;
    return target;
}

} // namespace zavvo
