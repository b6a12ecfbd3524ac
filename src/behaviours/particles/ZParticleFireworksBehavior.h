#pragma once

#include "behaviours/particles/ZParticleBaseBehavior.h"

namespace zavvo {

/// A firework display: a fountain at the object, and a child that keeps setting off bursts around it.
class ZParticleFireworksBehavior final : public ZParticleBaseBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZParticleFireworksBehavior",
                                                     .name = "Fireworks Effect",
                                                     .version = {2, 0, 0},
                                                     .attributes = Effects | AdditionalFunctionality,
                                                     .kind = BehaviorKind::Effect,
                                                     .icon = "Behaviors/b_fireworks.png",
                                                     .shelf = {.category = "Bangs and Hits", .name = "Fireworks"}};

    /// The sorting order of the bursts to come.
    int sr = 0;

private:
    static constexpr std::string_view TemplatePath = "Particles/Prefabs/Firework_Effect_Show_1";

    void BehaviorSetup() override;
    void UpdateSortOrderFromSprite() override;
    void RunParticleSystemRecursively() override;
    void StopParticleSystemRecursively() override;

    /// Carries the `ParticleLooping`.
    Handle<Node> fireworkChild;
};

} // namespace zavvo
