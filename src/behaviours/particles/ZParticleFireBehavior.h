#pragma once

#include "behaviours/particles/ZParticlePresetBehavior.h"

namespace zavvo {

/// The one preset that lights every one of its systems when it runs, and whose preview stays on its own object.
class ZParticleFireBehavior final : public ZParticlePresetBehavior {
public:
    using ZParticlePresetBehavior::ZParticlePresetBehavior;

private:
    void RunParticleSystemRecursively() override {
        ForEachSystem([](ParticleSystem& system) {
            system.settings.emission.enabled = true;
            system.Play();
        });
    }

    void OnObjectSelected() override {
        if (IsEffectActive())
            RunParticleSystemRecursively();
    }
};

} // namespace zavvo
