#pragma once

#include "behaviours/particles/ParticlePresetBehavior.h"

namespace zavvo {

/// The one preset that lights every one of its systems when it runs, and whose preview stays on its own object.
class ZParticleFireBehavior final : public ParticlePresetBehavior {
public:
    using ParticlePresetBehavior::ParticlePresetBehavior;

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
