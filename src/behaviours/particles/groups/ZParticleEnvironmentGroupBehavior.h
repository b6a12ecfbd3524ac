#pragma once

#include "behaviours/particles/groups/ZParticleGroupBehavior.h"

namespace zavvo {

/// Dust, fog, lava, water, leaves and stars, which can be sped up and turned.
class ZParticleEnvironmentGroupBehavior final : public ZParticleGroupBehavior {
public:
    ZParticleEnvironmentGroupBehavior();

    void PropertyUpdated(Symbol name) override;

private:
    void BehaviorSetup() override;
    void EffectSwitched() override;
    void UpdateIntensity();
};

} // namespace zavvo
