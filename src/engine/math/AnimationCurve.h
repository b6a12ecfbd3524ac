#pragma once

#include <vector>

namespace zavvo {

/// A value over time: cubic Hermite pieces between keys, level before the first key and after the last.
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// Slopes, in value per unit of time, on arriving at the key and on leaving it.
        float inTangent = 0;
        float outTangent = 0;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);

    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

} // namespace zavvo
