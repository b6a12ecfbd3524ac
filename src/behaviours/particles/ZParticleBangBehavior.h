/*
 * Declares the impact behaviour, which adds its own set-up, property handling and play-start logic
 * to the choice of an effect, and swaps the base class's selection preview for a single timed
 * burst.
 */
#pragma once

#include "behaviours/particles/ParticleChoiceBehavior.h"

namespace zavvo {

/// An impact: a short burst that is fired at play start or by an action, and never loops.
class ZParticleBangBehavior final : public ParticleChoiceBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZParticleBangBehavior",
                                                     .name = "IMPACT Particle Effect",
                                                     .version = {2, 0, 0},
                                                     .attributes = Effects | AdditionalFunctionality,
                                                     .kind = BehaviorKind::Effect,
                                                     .icon = "Behaviors/b_impact.png",
                                                     .shelf = {.category = "Bangs and Hits", .name = "Impact"}};

    ZParticleBangBehavior();

    void PropertyUpdated(Symbol name) override;
    void RuntimeToggledLogic() override;

private:
    void BehaviorSetup() override;
    // Unlike the base version, this neither asks for "Active" nor switches the root's emission on.
    // Outside play, the burst is stopped after PreviewSeconds.
    void OnObjectSelected() override { PlayParticleSystemRecursivelyOnce(); }
    // The base version would also switch the root's emission off, and so undo what "Active On
    // Start" has set.
    void OnObjectDeselected() override { StopParticleSystemRecursively(); }
};

} // namespace zavvo
