#pragma once

#include "behaviours/particles/ParticleChoiceBehavior.h"

namespace zavvo {

/// An impact: a short burst that is fired at play start or by an action, and never loops.
class ZParticleBangBehavior final : public ParticleChoiceBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{"ZParticleBangBehavior", BehaviorKind::Effect,
                                                     "Behaviors/b_impact.png"};

    ZParticleBangBehavior();

    void PropertyUpdated(Symbol name) override;
    void RuntimeToggledLogic() override;

private:
    void BehaviorSetup() override;
    void OnObjectSelected() override { PlayParticleSystemRecursivelyOnce(); }
    void OnObjectDeselected() override { StopParticleSystemRecursively(); }
};

} // namespace zavvo
