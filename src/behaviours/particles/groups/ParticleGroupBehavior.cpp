/*
 * Reacts to the settings that the collections share. A new "Effect" swaps the effect object, lets
 * the derived class adjust it through EffectSwitched, and then plays it. "Looping" is written into
 * each particle system before the effect is played again.
 */
#include "behaviours/particles/groups/ParticleGroupBehavior.h"

namespace zavvo {

void ParticleGroupBehavior::AddFrame() {
    AddActive();
    AddLooping();
    AddRunEffect();
    AddOffset();
    AddEffectChoice();
}

void ParticleGroupBehavior::PropertyUpdated(Symbol name) {
    ZParticleBaseBehavior::PropertyUpdated(name);
    if (name == "Effect") {
        UpdateEffect();
    } else if (name == "Looping") {
        isLooping = Get(name).ToBool();
        ForEachSystem([&](ParticleSystem& system) { system.settings.emission.loop = isLooping; });
        PlayEffect();
    }
}

void ParticleGroupBehavior::UpdateEffect() {
    if (!HasChoice())
        return;
    // A true result means there is a new object without the member's settings, so these go on
    // before it plays.
    if (ShowChosenEffect())
        EffectSwitched();
    PlayEffect();
}

void ParticleGroupBehavior::RuntimeToggledLogic() {
    if (!IsEffectActive()) {
        ForEachSystem([](ParticleSystem& system) {
            system.Stop();
            system.Clear();
        });
    }
    SwitchEffect(behaviorRunning && IsEffectActive());
}

} // namespace zavvo
