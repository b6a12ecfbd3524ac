#pragma once

#include "behaviours/particles/groups/ParticleGroupBehavior.h"

namespace zavvo {

/// Hits, punches and splats.
class ZParticleCombatGroupBehavior final : public ParticleGroupBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{"ZParticleCombatGroupBehavior", BehaviorKind::Effect,
                                                     "Behaviors/b_combat.png"};

    ZParticleCombatGroupBehavior();

private:
    void BehaviorSetup() override;
};

} // namespace zavvo
