/*
 * Declares the settings for random draws and decides during play when one is due; the concrete
 * kind makes the draw in `RandomGenerate`. "IsRandom" is the master switch here: with it off,
 * neither the frame update nor a use in a sentence draws.
 */
#include "runtime/globals/RandomVariableBehavior.h"

#include "engine/Time.h"

namespace zavvo {

void RandomVariableBehavior::BehaviorSetup() {
    VariableBehavior::BehaviorSetup();
    AddProperty("IsRandom", Toggle("lbl_randomize", false));
    AddProperty("RandomGenerationAtStart", Toggle("lbl_dsp_random_gen_at_start", true));
    AddProperty("RandomGenerationEveryFrame", Toggle("lbl_dsp_random_gen_every_frame", false));
    AddProperty("RandomGenerationEveryXSeconds", Toggle("lbl_dsp_random_gen_every_x_seconds", false));
    AddProperty("RandomGenerationFrequency", NumberField("lbl_dsp_random_gen_frequency", 0.f));
    AddProperty("RandomGenerationAtEventUse", Toggle("lbl_dsp_random_gen_event_use", false));
}

void RandomVariableBehavior::OnFrame() {
    // At time scale 0 neither the draws nor the interval clock advance.
    if (!behaviorRunning || Time::Scale() == 0 || !IsRandom())
        return;
    if (IsRandomGenerationEveryFrame())
        RandomGenerate();
    if (IsRandomGenerationEveryXSeconds()) {
        elapsedTimeSinceLastRandomGen += Time::Delta();
        // The clock restarts from 0, so overshoot is dropped: with a frequency of 1 and frames of
        // 0.4 s, draws come at 1.2 s and 2.4 s. A frequency of 0 draws in every such frame.
        if (elapsedTimeSinceLastRandomGen >= GetRandomGenerationFrequency()) {
            RandomGenerate();
            elapsedTimeSinceLastRandomGen = 0;
        }
    }
}

void RandomVariableBehavior::GenerateForEventUse() {
    if (IsRandom() && IsRandomGenerationAtEventUse())
        RandomGenerate();
}

} // namespace zavvo
