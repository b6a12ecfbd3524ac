#pragma once

#include "engine/values/Value.h"

// What the behaviours that steer an object have in common.
namespace zavvo {

class Node;

enum class DirectionFilter { All, LargerAxis, Horizontal, Vertical };

/// The filters as lists offer them and saved games hold them.
TextList DirectionFilterNames();
/// Any other value filters nothing.
DirectionFilter ToDirectionFilter(const Value& name);
/// Between two equal axes, `LargerAxis` keeps the vertical one.
Vec2 Filtered(Vec2 motion, DirectionFilter filter);

inline bool IsNearlyZero(Vec2 motion) {
    return glm::dot(motion, motion) < 1e-10f;
}

/// The angle at which an object's top points along `motion`.
inline float FacingAngle(Vec2 motion) {
    return AngleOf(motion) - 90;
}

/// One frame's share of the turn to `FacingAngle`. The higher the speed, in metres a second, the quicker the turn.
void TurnToFace(Node& node, Vec2 motion, float speed);

/// Lets a velocity die away over about a second.
class Brake {
public:
    float Slow(float velocity);

private:
    float rate = 0;
};

} // namespace zavvo
