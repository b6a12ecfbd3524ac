/*
 * Keeps a number within two bounds, optionally whole. Pointer, keyboard and changes of the bounds
 * all end in `Set`, which limits, rounds, stores and announces the value, in that order.
 */
#include "ui/widgets/NB_Slider.h"

#include "engine/math/Math.h"
#include "engine/values/Numbers.h"

namespace zavvo {

// Rounds here too, because `SetWholeNumbers` announces the new mode before `Set` has rounded the
// stored value.
float NB_Slider::GetValue() const {
    return wholeNumbers ? RoundToDecimals(value, 0) : value;
}

void NB_Slider::Set(float input, bool sendCallback) {
    // The bounds are set one at a time, so they may be the wrong way round.
    input = input > maxValue && input >= minValue ? maxValue : input >= minValue ? input : minValue;
    if (wholeNumbers)
        input = RoundToDecimals(input, 0);
    if (!Change(value, input))
        return;
    // A listener may destroy the slider; the handle then turns empty and the text is left alone.
    const Handle<NB_Slider> self = this;
    if (sendCallback)
        onValueChanged(input);
    if (self && autoUpdateValueText)
        SetValueText(QString(stringFormat).replace("{0}", QString::number(TruncateToInt(value))));
}

float NB_Slider::NormalizedValue() const {
    // Equal bounds would divide by zero. The clamp matters when rounding passes a bound: a maximum
    // of 2.6 lets 2.6 become 3.
    return qFuzzyCompare(minValue, maxValue) ? 0 : Clamp01((GetValue() - minValue) / (maxValue - minValue));
}

void NB_Slider::SetNormalizedValue(float fraction) {
    Set(Lerp(minValue, maxValue, fraction));
}

void NB_Slider::SetMinValue(float bound) {
    if (Change(minValue, bound))
        Set(value);
}

void NB_Slider::SetMaxValue(float bound) {
    if (Change(maxValue, bound))
        Set(value);
}

void NB_Slider::SetWholeNumbers(bool whole) {
    if (Change(wholeNumbers, whole))
        Set(value);
}

void NB_Slider::DragTo(float fraction) {
    if (TakesInput())
        SetNormalizedValue(fraction);
}

void NB_Slider::Move(int sign) {
    // Between 0 and 5 a step is 0.5, or 1 with whole numbers.
    const float step = wholeNumbers ? 1 : (maxValue - minValue) / 10;
    if (TakesInput())
        Set(GetValue() + step * static_cast<float>(IsReversed() ? -sign : sign));
}

} // namespace zavvo
