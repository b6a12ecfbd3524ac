/*
 * Declares the collection of explosions on top of the repeating base class, which restarts the
 * effect when "Frequency" changes and plays it again when "Size" does. Only the list of effects
 * and the order of the entries belong to this class, so it overrides nothing but BehaviorSetup.
 */
#pragma once

#include "behaviours/particles/groups/ParticleRepeatingGroupBehavior.h"

namespace zavvo {

/// Confetti, explosions, fireworks, smoke and bubbles.
class ZParticleExplosionsGroupBehavior final : public ParticleRepeatingGroupBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZParticleExplosionsGroupBehavior",
                                                     .name = "Explosion Effects",
                                                     .version = {2, 0, 0},
                                                     .attributes = Effects | AdditionalFunctionality,
                                                     .kind = BehaviorKind::Effect,
                                                     .icon = "Behaviors/b_explo.png",
                                                     .shelf = {.category = "Bangs and Hits", .name = "Explosions"}};

    ZParticleExplosionsGroupBehavior();

private:
    void BehaviorSetup() override;
};

} // namespace zavvo
