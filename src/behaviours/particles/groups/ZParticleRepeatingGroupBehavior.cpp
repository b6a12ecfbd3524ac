/*
 * Turns the "Frequency" entry into the cycle length of a repeating effect. PropertyUpdated applies
 * it when the user changes it during looping, and UpdateFreqency applies it to an effect object
 * that has just been switched in.
 */
#include "behaviours/particles/groups/ZParticleRepeatingGroupBehavior.h"

#include "runtime/scene/ZGroupBehavior.h"

namespace zavvo {
namespace {

/// Seconds. A shorter cycle is ignored while the effect loops.
constexpr float ShortestCycle = 1;

} // namespace

void ZParticleRepeatingGroupBehavior::AddFrequency() {
    AddProperty("Frequency", NumberField("lbl_dsp_frequency", 3.f));
    AddAction("SetFrequency", NumberField("lbl_dsp_set_frequency", 3.f),
              &ZParticleRepeatingGroupBehavior::SetFrequency);
}

void ZParticleRepeatingGroupBehavior::PropertyUpdated(Symbol name) {
    ZParticleGroupBehavior::PropertyUpdated(name);
    if (name == "Size")
        PlayEffect();
    else if (name == "Frequency" && Get("Looping").ToBool() && Get(name).ToFloat() >= ShortestCycle)
        RestartWithDuration(Get(name).ToFloat(), true);
}

void ZParticleRepeatingGroupBehavior::UpdateFreqency() {
    const float seconds = Get("Frequency").ToFloat();
    // A looping effect needs at least 1 second, so 0.5 is left out; one that plays once takes 0.5
    // as well. Nothing happens on a node with a ZGroupBehavior.
    if (!GetNode().GetComponent<ZGroupBehavior>() && (!Get("Looping").ToBool() || seconds >= ShortestCycle))
        RestartWithDuration(seconds, false);
}

} // namespace zavvo
