#pragma once

#include "behaviours/particles/groups/ZParticleGroupBehavior.h"

namespace zavvo {

/// Hits, punches and splats.
class ZParticleCombatGroupBehavior final : public ZParticleGroupBehavior {
public:
    ZParticleCombatGroupBehavior();

private:
    void BehaviorSetup() override;
};

} // namespace zavvo
