/*
 * Passes the user's "Frequency" on as the length of the effect's cycle. A change made while
 * looping restarts the effect at once, and a newly switched effect gets the length through
 * EffectSwitched.
 */
#include "behaviours/particles/groups/ParticleRepeatingGroupBehavior.h"

#include "runtime/scene/ZGroupBehavior.h"

namespace zavvo {
namespace {

/// Seconds. A shorter cycle is ignored while the effect loops.
constexpr float ShortestCycle = 1;

} // namespace

void ParticleRepeatingGroupBehavior::AddFrequency() {
    AddProperty("Frequency", NumberField("lbl_dsp_frequency", 3.f));
    AddAction("SetFrequency", NumberField("lbl_dsp_set_frequency", 3.f), &ParticleRepeatingGroupBehavior::SetFrequency);
}

void ParticleRepeatingGroupBehavior::PropertyUpdated(Symbol name) {
    ParticleGroupBehavior::PropertyUpdated(name);
    if (name == "Size")
        PlayEffect();
    else if (name == "Frequency" && Get("Looping").ToBool() && Get(name).ToFloat() >= ShortestCycle)
        RestartWithDuration(Get(name).ToFloat(), true);
}

void ParticleRepeatingGroupBehavior::UpdateFreqency() {
    const float seconds = Get("Frequency").ToFloat();
    // While looping, 0.5 is skipped and 1 passes; without looping, 0.5 passes too. A node with a
    // ZGroupBehavior is left alone.
    if (!GetNode().GetComponent<ZGroupBehavior>() && (!Get("Looping").ToBool() || seconds >= ShortestCycle))
        RestartWithDuration(seconds, false);
}

} // namespace zavvo
