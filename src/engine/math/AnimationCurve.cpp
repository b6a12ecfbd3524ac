/*
 * Evaluates a curve from the two keys around a time. The constructor sorts the keys, and the
 * search in Evaluate relies on that order.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>

namespace zavvo {

AnimationCurve::AnimationCurve(std::vector<Key> unsorted) : keys(std::move(unsorted)) {
    std::ranges::stable_sort(keys, {}, &Key::time);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return AnimationCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

// Tangents left at 0 make both ends level: a quarter of the way from 0 to 1 the value is 0.15625.
AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return AnimationCurve({{startTime, startValue}, {endTime, endValue}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    // Finds the first key later than the time, so the span below is above zero even when keys
    // share a time; the last of those then counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;

    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outTangent * rest - next->inTangent * t);
}

} // namespace zavvo
