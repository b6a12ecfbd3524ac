#pragma once

#include "behaviours/particles/groups/ParticleRepeatingGroupBehavior.h"

namespace zavvo {

/// Ten shapes in four colours.
class ZParticleTouchGroupBehavior final : public ParticleRepeatingGroupBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{"ZParticleTouchGroupBehavior", BehaviorKind::Effect,
                                                     "Behaviors/b_touchEffect.png"};

    ZParticleTouchGroupBehavior();

    void PropertyUpdated(Symbol name) override;
    void RuntimeToggledLogic() override;

private:
    void BehaviorSetup() override;
    bool HasChoice() const override;
    std::string ChosenTemplate() const override;
};

} // namespace zavvo
