#pragma once

#include <string_view>

/// The curves that shape fades, transitions and tweens. Saved games move along exactly these, so their constants stay
/// as they are. A style that a function does not know is the straight line.
namespace zavvo::Easing {

/// Rises to 1, and then bounces three times.
float BounceLogic(float p);
/// A bounce with jumps in it, which goes above 1.
float ElasticLogic(float p);

/// These two give the share of the start value when `remaining` of the time is left.
float Fade(float remaining, bool swing);
/// An entrance bounces on arrival, an exit before it leaves.
float Transition(float remaining, std::string_view style, bool isEntrance);

/// The share of the end value, which "Elastic" takes outside 0 to 1.
float Tween(float elapsed, std::string_view style, bool isReverse);

} // namespace zavvo::Easing
