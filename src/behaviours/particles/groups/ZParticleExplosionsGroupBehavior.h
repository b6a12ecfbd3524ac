#pragma once

#include "behaviours/particles/groups/ParticleRepeatingGroupBehavior.h"

namespace zavvo {

/// Confetti, explosions, fireworks, smoke and bubbles.
class ZParticleExplosionsGroupBehavior final : public ParticleRepeatingGroupBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{"ZParticleExplosionsGroupBehavior", BehaviorKind::Effect,
                                                     "Behaviors/b_explo.png"};

    ZParticleExplosionsGroupBehavior();

private:
    void BehaviorSetup() override;
};

} // namespace zavvo
