#pragma once

#include "behaviours/particles/groups/ParticleGroupBehavior.h"

namespace zavvo {

/// Stars, lights, sparkles, portals and magic.
class ZParticleShiningGroupBehavior final : public ParticleGroupBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{"ZParticleShiningGroupBehavior", BehaviorKind::Effect,
                                                     "Behaviors/b_shine.png"};

    ZParticleShiningGroupBehavior();

    void PropertyUpdated(Symbol name) override;

private:
    void BehaviorSetup() override;
    std::string ChosenTemplate() const override;
    void EffectSwitched() override { UpdateDuration(); }
};

} // namespace zavvo
