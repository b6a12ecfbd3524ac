#pragma once

#include "behaviours/particles/groups/ParticleGroupBehavior.h"

namespace zavvo {

/// A collection of bursts that come again every "Frequency" seconds while they loop.
class ParticleRepeatingGroupBehavior : public ParticleGroupBehavior {
public:
    void PropertyUpdated(Symbol name) override;

protected:
    using ParticleGroupBehavior::ParticleGroupBehavior;

    void AddFrequency();

private:
    void EffectSwitched() override { UpdateFreqency(); }
    void UpdateFreqency();
    void SetFrequency(int seconds) { SetProperty("Frequency", seconds); }
};

} // namespace zavvo
