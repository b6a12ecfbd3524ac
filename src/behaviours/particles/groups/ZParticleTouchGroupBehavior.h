/*
 * Declares the collection of touch effects, in which two settings, not one, choose the template.
 */
#pragma once

#include "behaviours/particles/groups/ParticleRepeatingGroupBehavior.h"

namespace zavvo {

/// Ten shapes in four colours.
class ZParticleTouchGroupBehavior final : public ParticleRepeatingGroupBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{
        .className = "ZParticleTouchGroupBehavior",
        .name = "Touch Effects",
        .version = {2, 0, 0},
        .attributes = Effects | AdditionalFunctionality,
        .kind = BehaviorKind::Effect,
        .icon = "Behaviors/b_touchEffect.png",
        .shelf = {.category = "Sparkles and Trails", .id = "effect-touch"}};

    ZParticleTouchGroupBehavior();

    void PropertyUpdated(Symbol name) override;
    void RuntimeToggledLogic() override;

private:
    void BehaviorSetup() override;
    // Stricter than the base class, which asks only whether "Effect" is null: here an empty shape
    // or colour also counts as no choice.
    bool HasChoice() const override;
    std::string ChosenTemplate() const override;
};

} // namespace zavvo
