#pragma once

#include "behaviours/particles/ZParticleBaseBehavior.h"

namespace zavvo {

/// "Particles": an emitter whose rate, speed, sizes and colours the user sets, each in percent of a fixed maximum.
class ZParticleParameterizableBehavior final : public ZParticleBaseBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZParticleParameterizableBehavior",
                                                     .name = "Particles",
                                                     .version = {2, 0, 0},
                                                     .attributes = Effects | AdditionalFunctionality,
                                                     .kind = BehaviorKind::Effect,
                                                     .icon = "Behaviors/b_particles.png",
                                                     .shelf = {.category = "Sparkles and Trails"}};

    /// What the inspector compares "Ending Color" with.
    Color GetStartingColor() const;
    /// While this is on, as it is at first, a new "Color" holds from birth to death.
    void SetEndingColorSameAsStartingColor(bool same);

    void PropertyUpdated(Symbol name) override;

private:
    static constexpr std::string_view TemplatePath = "Particles/Prefabs/Particles_Effect";
    /// Particles a second, seconds, and world units a second.
    static constexpr float MaxParticles = 300;
    static constexpr float MaxParticleLifeTime = 5;
    static constexpr float MaxParticleSpeed = 20;
    static constexpr Color DefaultColor{0, 0, 1, 1};

    void BehaviorSetup() override;

    bool endingColorSameAsStartingColor = true;
};

} // namespace zavvo
