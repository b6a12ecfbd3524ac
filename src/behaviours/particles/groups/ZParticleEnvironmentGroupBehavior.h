/*
 * Declares the nature collection, which adds "Intensity" and a duration to the shared entries.
 * Both must reach the effect in two ways: through PropertyUpdated when the user changes them, and
 * through EffectSwitched when the effect object is replaced.
 */
#pragma once

#include "behaviours/particles/groups/ParticleGroupBehavior.h"

namespace zavvo {

/// Dust, fog, lava, water, leaves and stars, which can be sped up and turned.
class ZParticleEnvironmentGroupBehavior final : public ParticleGroupBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{
        .className = "ZParticleEnvironmentGroupBehavior",
        .name = "Environmental Effects",
        .version = {2, 0, 0},
        .attributes = Effects | AdditionalFunctionality,
        .kind = BehaviorKind::Effect,
        .icon = "Behaviors/b_enviromental.png",
        .shelf = {.category = "Weather and Nature", .name = "Nature Effects", .id = "effect-nature"}};

    ZParticleEnvironmentGroupBehavior();

    void PropertyUpdated(Symbol name) override;

private:
    void BehaviorSetup() override;
    void EffectSwitched() override;
    void UpdateIntensity();
};

} // namespace zavvo
