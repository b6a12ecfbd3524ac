#pragma once

#include "engine/World.h"
#include "engine/math/Math.h"

#include <box2d/box2d.h>

namespace zavvo {

/// Box2D is tuned for metres: in world units its limit on a step's travel would cap speeds at 10 m/s.
/// No body stands farther out and no shape is larger, in metres, so that Box2D's products stay finite.
constexpr float WorldReach = 1e5f;

inline b2Vec2 ToMetres(Vec2 units) {
    const Vec2 metres = glm::clamp(units / World::UnitsPerMetre, -WorldReach, WorldReach);
    return {metres.x, metres.y};
}

inline Vec2 ToVec2(b2Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 ToUnits(b2Vec2 metres) {
    return ToVec2(metres) * World::UnitsPerMetre;
}

} // namespace zavvo
