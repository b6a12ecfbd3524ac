#pragma once

#include "behaviours/particles/groups/ZParticleGroupBehavior.h"

namespace zavvo {

/// A collection of bursts that come again every "Frequency" seconds while they loop.
class ZParticleRepeatingGroupBehavior : public ZParticleGroupBehavior {
public:
    void PropertyUpdated(Symbol name) override;

protected:
    using ZParticleGroupBehavior::ZParticleGroupBehavior;

    void AddFrequency();

private:
    void EffectSwitched() override { UpdateFreqency(); }
    void UpdateFreqency();
    void SetFrequency(int seconds) { SetProperty("Frequency", seconds); }
};

} // namespace zavvo
