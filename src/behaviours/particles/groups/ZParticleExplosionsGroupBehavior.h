#pragma once

#include "behaviours/particles/groups/ZParticleRepeatingGroupBehavior.h"

namespace zavvo {

/// Confetti, explosions, fireworks, smoke and bubbles.
class ZParticleExplosionsGroupBehavior final : public ZParticleRepeatingGroupBehavior {
public:
    ZParticleExplosionsGroupBehavior();

private:
    void BehaviorSetup() override;
};

} // namespace zavvo
