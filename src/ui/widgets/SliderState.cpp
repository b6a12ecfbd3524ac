/*
 * Holds a number between two bounds and the text that shows it. Dragging, stepping and new bounds
 * all lead to `Set`, the one place that limits and rounds the value and tells listeners.
 */
#include "ui/widgets/SliderState.h"

#include "engine/math/Math.h"
#include "engine/values/Numbers.h"

namespace zavvo {

float SliderState::GetValue() const {
    return wholeNumbers ? RoundToDecimals(value, 0) : value;
}

// The value is limited first and rounded second: with bounds 0 and 10, 12.4 gives 10. NaN fails
// both comparisons and gives the minimum.
void SliderState::Set(float input, bool sendCallback) {
    // The bounds are set one at a time, so they may be the wrong way round.
    input = input > maxValue && input >= minValue ? maxValue : input >= minValue ? input : minValue;
    if (wholeNumbers)
        input = RoundToDecimals(input, 0);
    if (!Change(value, input))
        return;
    const Handle<SliderState> self = this;
    if (sendCallback)
        onValueChanged(input);
    // Reads `value` and not `input`, since a listener may have set another number meanwhile. 2.9
    // is written as "2".
    if (self && autoUpdateValueText)
        SetValueText(QString(stringFormat).replace("{0}", QString::number(TruncateToInt(value))));
}

float SliderState::NormalizedValue() const {
    return qFuzzyCompare(minValue, maxValue) ? 0 : Clamp01((GetValue() - minValue) / (maxValue - minValue));
}

void SliderState::SetNormalizedValue(float fraction) {
    Set(Lerp(minValue, maxValue, fraction));
}

void SliderState::SetMinValue(float bound) {
    if (Change(minValue, bound))
        Set(value);
}

void SliderState::SetMaxValue(float bound) {
    if (Change(maxValue, bound))
        Set(value);
}

// Rounding is final: 2.4 becomes 2 and stays 2 when whole numbers are turned off again.
void SliderState::SetWholeNumbers(bool whole) {
    if (Change(wholeNumbers, whole))
        Set(value);
}

// The fraction counts from the minimum in every direction, so a reversed face must flip it
// beforehand.
void SliderState::DragTo(float fraction) {
    if (TakesInput())
        SetNormalizedValue(fraction);
}

// On a reversed slider, right or up lowers the value.
void SliderState::Move(int sign) {
    const float step = wholeNumbers ? 1 : (maxValue - minValue) / 10;
    if (TakesInput())
        Set(GetValue() + step * static_cast<float>(IsReversed() ? -sign : sign));
}

} // namespace zavvo
