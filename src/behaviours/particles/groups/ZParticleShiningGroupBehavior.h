/*
 * Declares the collection of lights and magic, which adds a duration and its own lookup of the
 * chosen template to the shared frame.
 */
#pragma once

#include "behaviours/particles/groups/ParticleGroupBehavior.h"

namespace zavvo {

/// Stars, lights, sparkles, portals and magic.
class ZParticleShiningGroupBehavior final : public ParticleGroupBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{
        .className = "ZParticleShiningGroupBehavior",
        .name = "Shiny Effects",
        .version = {2, 0, 0},
        .attributes = Effects | AdditionalFunctionality,
        .kind = BehaviorKind::Effect,
        .icon = "Behaviors/b_shine.png",
        .shelf = {.category = "Sparkles and Trails", .id = "effect-shiny"}};

    ZParticleShiningGroupBehavior();

    void PropertyUpdated(Symbol name) override;

private:
    void BehaviorSetup() override;
    std::string ChosenTemplate() const override;
    // The duration has to be applied again to each new effect object, and the base class calls
    // this before playing it.
    void EffectSwitched() override { UpdateDuration(); }
};

} // namespace zavvo
