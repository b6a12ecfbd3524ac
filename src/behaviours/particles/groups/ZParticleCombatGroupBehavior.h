#pragma once

#include "behaviours/particles/groups/ZParticleGroupBehavior.h"

namespace zavvo {

/// Hits, punches and splats.
class ZParticleCombatGroupBehavior final : public ZParticleGroupBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{"ZParticleCombatGroupBehavior", BehaviorKind::Effect,
                                                     "Behaviors/b_combat.png"};

    ZParticleCombatGroupBehavior();

private:
    void BehaviorSetup() override;
};

} // namespace zavvo
