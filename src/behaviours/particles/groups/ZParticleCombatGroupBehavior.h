/*
 * Declares the combat collection, which differs from its base class only in its list of effects
 * and its entries. It overrides neither PropertyUpdated nor EffectSwitched, so a new effect object
 * gets no further settings from this class before it plays.
 */
#pragma once

#include "behaviours/particles/groups/ParticleGroupBehavior.h"

namespace zavvo {

/// Hits, punches and splats.
class ZParticleCombatGroupBehavior final : public ParticleGroupBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZParticleCombatGroupBehavior",
                                                     .name = "Combat Effects",
                                                     .version = {2, 0, 0},
                                                     .attributes = Effects | AdditionalFunctionality,
                                                     .kind = BehaviorKind::Effect,
                                                     .icon = "Behaviors/b_combat.png",
                                                     .shelf = {.category = "Bangs and Hits", .name = "Hits"}};

    ZParticleCombatGroupBehavior();

private:
    void BehaviorSetup() override;
};

} // namespace zavvo
