/*
 * Turns a saved filter name into an enum, limits motion to the axes it allows, and eases angles
 * and velocities frame by frame. The easing reads the frame's delta, so it belongs in code that
 * runs once a frame.
 */
#include "behaviours/motion/Steering.h"

#include "engine/Time.h"
#include "engine/scene/Node.h"

namespace zavvo {
namespace {

/// In the order of `DirectionFilter`.
constexpr std::array<std::string_view, 4> FilterNames{"All Directions", "Up/Down, Left/Right", "Left & Right",
                                                      "Up & Down"};

} // namespace

TextList DirectionFilterNames() {
    return {FilterNames.begin(), FilterNames.end()};
}

DirectionFilter ToDirectionFilter(const Value& name) {
    const std::string* text = name.As<std::string>();
    const auto found = text ? std::ranges::find(FilterNames, *text) : FilterNames.end();
    // The position in FilterNames becomes the enum value: "Left & Right" at index 2 is Horizontal.
    return found == FilterNames.end() ? DirectionFilter::All : DirectionFilter(found - FilterNames.begin());
}

Vec2 Filtered(Vec2 motion, DirectionFilter filter) {
    if (filter == DirectionFilter::All)
        return motion;
    // With LargerAxis, (3, -4) becomes (0, -4), because sizes are compared without their signs.
    const bool horizontal = filter == DirectionFilter::LargerAxis ? std::abs(motion.x) > std::abs(motion.y)
                                                                  : filter == DirectionFilter::Horizontal;
    return horizontal ? Vec2(motion.x, 0) : Vec2(0, motion.y);
}

void TurnToFace(Node& node, Vec2 motion, float speed) {
    constexpr float TurnRate = 10;
    // No motion has no direction, so the angle stays. At speed 2.5 and a frame of 0.02 seconds the
    // share is 0.5; the clamp stops a long frame from turning too far.
    if (!IsNearlyZero(motion))
        node.SetAngle(NlerpAngle(node.Angle(), FacingAngle(motion), Clamp01(Time::Delta() * speed * TurnRate)));
}

float Brake::Slow(float velocity) {
    constexpr float Seconds = 1;
    // `rate` carries over from call to call, so each velocity needs a Brake of its own.
    return SmoothDamp(velocity, 0, rate, Seconds, Time::Delta());
}

} // namespace zavvo
