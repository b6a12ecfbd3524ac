/*
 * Wraps angles into one turn whenever a sentence or a random draw sets them. Arithmetic from the
 * numeric vocabulary comes back through `SetValue`, and so do the draws of `RandomGenerate`.
 */
#include "runtime/globals/ZGlobalAngleBehavior.h"

#include "engine/math/Random.h"

namespace zavvo {

void ZGlobalAngleBehavior::BehaviorSetup() {
    RandomVariableBehavior::BehaviorSetup();
    AddNumericVocabulary(
        [](VariableBehavior& self, float degrees) { static_cast<ZGlobalAngleBehavior&>(self).SetValue(degrees); });
    AddProperty("RandomMinValue", NumberField("lbl_dsp_def_min_val", 1.f));
    AddProperty("RandomMaxValue", NumberField("lbl_dsp_def_max_val", 360.f));
    AddProperty("RandomUsing4Directions", Toggle("lbl_dsp_random_using_4_dir", false));
}

void ZGlobalAngleBehavior::SetValue(float degrees) {
    const float rest = std::fmod(degrees, 360.f);
    // `fmod` keeps the sign, so one added turn is enough: 370 gives 10, -90 gives 270, and both 0
    // and 720 give 360.
    SetProperty("CurrentValue", rest > 0 ? rest : rest + 360);
}

float ZGlobalAngleBehavior::Limit(Symbol property) const {
    const float degrees = Get(property).ToFloat();
    // Takes off a single turn and rounds to a whole degree: 400.4 becomes 40, while 360 stays 360.
    return std::nearbyint(degrees > 360 ? degrees - 360 : degrees);
}

Value ZGlobalAngleBehavior::RawValue() {
    GenerateForEventUse();
    return CurrentValue();
}

void ZGlobalAngleBehavior::RandomGenerate() {
    Random& random = Random::Game();
    // With four directions the draw is a multiple of 90, and a drawn 0 is stored as 360.
    // "RandomMinValue" and "RandomMaxValue" are ignored then.
    SetValue(IsUsing4Directions() ? random.Between(0, 3) * 90.f : random.Range(RandomMinValue(), RandomMaxValue()));
}

} // namespace zavvo
