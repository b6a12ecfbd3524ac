/*
 * Maps a share of time to a share of movement, with a curve chosen by its style name. Fade and
 * Transition take the share that is left, Tween the share that has passed. Each clamps its input
 * to 0 to 1 first, so a last step beyond the end counts as the end.
 */
#include "behaviours/display/animation/Easing.h"

#include "engine/math/Math.h"

#include <array>

namespace zavvo::Easing {
namespace {

/// A fall that ends at `landings[0]`, and three rebounds.
struct Bounces {
    struct Arc {
        float middle;
        float height;
    };
    std::array<float, 3> landings;
    std::array<Arc, 3> arcs;
    float steepness;

    float operator()(float p) const {
        constexpr float Gravity = 7.5625f;
        if (p < landings[0])
            return Gravity * p * p;
        // Each rebound is a parabola around its middle. For Bounce, 0.5 falls in the first one:
        // 7.5625 * 0.045454² + 0.75 is about 0.766. The steepness acts on the rebounds, not on the
        // first fall.
        const Arc& arc = arcs[p < landings[1] ? 0 : p < landings[2] ? 1 : 2];
        return steepness * Gravity * (p - arc.middle) * (p - arc.middle) + arc.height;
    }
};

constexpr Bounces Bounce{
    {0.363636f, 0.727272f, 0.90909f}, {{{0.545454f, 0.75f}, {0.818181f, 0.9375f}, {0.9545454f, 0.984375f}}}, 1};
constexpr Bounces ElasticBounce{
    Bounce.landings, {{{0.445454f, 0.75f}, {0.658181f, 0.9375f}, {0.7545454f, 0.984375f}}}, 1.2f};
constexpr Bounces TweenBounce{{1 / 2.75f, 2 / 2.75f, 2.5f / 2.75f},
                              {{{1.5f / 2.75f, 0.75f}, {2.25f / 2.75f, 0.9375f}, {2.625f / 2.75f, 0.984375f}}},
                              1};

float Square(float x) {
    return x * x;
}

float Strong(float f) {
    return f - std::sin(2 * Pi * f) / (2 * Pi);
}

// Eases the Strong curve once more on both sides of the middle: 0.25 becomes about 0.09 in Strong
// and 0.017 here, while 0, 0.5 and 1 stay put.
float Back(float f) {
    const float x = 2 * Strong(f) - 1;
    return (x >= 0 ? 1.f : -1.f) * (1 - Square(1 - std::abs(x))) * 0.5f + 0.5f;
}

float TweenCurve(float a, std::string_view style) {
    if (style == "SpeedDown")
        return 1 - Square(1 - a) * (1 - a);
    if (style == "SpeedUp")
        return a * a * a;
    // The ends are returned as they are, because the formula only comes near them, with about
    // 0.002 at 0 and 0.995 at 1.
    if (style == "Elastic")
        return a == 0 || a == 1 ? a : -std::exp2(7.8f * a - 7.8f) * std::sin((9.6f * a - 4.3f) * 2.0943952f);
    if (style == "Bounce")
        return TweenBounce(a);
    if (style == "Smooth")
        return (a < 0.5f ? 1 - std::sqrt(1 - Square(2 * a)) : std::sqrt(1 - Square(2 - 2 * a)) + 1) * 0.5f;
    return a;
}

} // namespace

float BounceLogic(float p) {
    return Bounce(p);
}

float ElasticLogic(float p) {
    return ElasticBounce(p);
}

float Fade(float remaining, bool swing) {
    // "None" matches no style in Transition, so without the swing the fade is linear.
    return Transition(remaining, swing ? "Bouncy" : "None", true);
}

float Transition(float remaining, std::string_view style, bool isEntrance) {
    const float r = Clamp01(remaining);
    // An entrance runs the curve on the time that has passed and turns the result over: with half
    // the time left it gives about 0.234, an exit 0.766.
    if (style == "Bouncy")
        return isEntrance ? 1 - BounceLogic(1 - r) : BounceLogic(r);
    if (style == "Elastic")
        return isEntrance ? 1 - ElasticLogic(1 - r) : ElasticLogic(r);
    if (style == "Back")
        return Back(r);
    return style == "Strong" ? Strong(r) : r;
}

float Tween(float elapsed, std::string_view style, bool isReverse) {
    const float e = Clamp01(elapsed);
    // Reversing mirrors the curve but still runs from 0 to 1: "SpeedUp" at 0.25 gives 1 - 0.75³,
    // about 0.578, the same as "SpeedDown".
    return isReverse ? 1 - TweenCurve(1 - e, style) : TweenCurve(e, style);
}

} // namespace zavvo::Easing
