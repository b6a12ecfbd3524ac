/*
 * Stores a number, whole or fractional, and reports changes to a listener. Sentence actions and
 * random draws pass through `SetValue`, whereas the reset at a runtime toggle writes the property
 * itself and so does not call `OnValueChange`.
 */
#include "runtime/globals/ZGlobalNumberBehavior.h"

#include "engine/math/Random.h"
#include "engine/values/Numbers.h"

namespace zavvo {

void ZGlobalNumberBehavior::BehaviorSetup() {
    RandomVariableBehavior::BehaviorSetup();
    AddNumericVocabulary(
        [](VariableBehavior& self, float value) { static_cast<ZGlobalNumberBehavior&>(self).SetValue(value); });
    AddProperty("IsInteger", Toggle("lbl_integer", false));
    AddProperty("RandomMinValue", NumberField("lbl_dsp_def_min_val", 0.f));
    AddProperty("RandomMaxValue", NumberField("lbl_dsp_def_max_val", 10.f));
}

Value ZGlobalNumberBehavior::Stored(float value) const {
    // The stored type changes as well as the value: 3.7 becomes the integer 3 when "IsInteger" is
    // on and stays a float otherwise.
    return IsInteger() ? Value(TruncateToInt(value)) : Value(value);
}

void ZGlobalNumberBehavior::SetValue(float value) {
    // Infinity and NaN leave the old value in place and notify nobody.
    if (!std::isfinite(value))
        return;
    SetProperty("CurrentValue", Stored(value));
    if (OnValueChange)
        OnValueChange(behaviorName, value);
}

Value ZGlobalNumberBehavior::RawValue() {
    GenerateForEventUse();
    // Converts again on reading, since "IsInteger" may have been switched on after the value was
    // stored.
    return Stored(currValue());
}

void ZGlobalNumberBehavior::RandomGenerate() {
    const float min = RandomMinValue();
    const float max = RandomMaxValue();
    if (!IsInteger())
        return SetValue(Random::Game().Range(min, max));
    // Rounds inwards so that the draw stays within the limits: 1.2 and 4.8 give 2 to 4, where
    // truncation alone would allow 1. `min` and `max` let the limits be given in either order.
    const int lowest = TruncateToInt(std::ceil(std::min(min, max)));
    const int highest = TruncateToInt(std::floor(std::max(min, max)));
    SetValue(static_cast<float>(Random::Game().Between(lowest, highest)));
}

} // namespace zavvo
