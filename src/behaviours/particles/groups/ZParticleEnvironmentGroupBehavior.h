#pragma once

#include "behaviours/particles/groups/ParticleGroupBehavior.h"

namespace zavvo {

/// Dust, fog, lava, water, leaves and stars, which can be sped up and turned.
class ZParticleEnvironmentGroupBehavior final : public ParticleGroupBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{"ZParticleEnvironmentGroupBehavior", BehaviorKind::Effect,
                                                     "Behaviors/b_enviromental.png"};

    ZParticleEnvironmentGroupBehavior();

    void PropertyUpdated(Symbol name) override;

private:
    void BehaviorSetup() override;
    void EffectSwitched() override;
    void UpdateIntensity();
};

} // namespace zavvo
