/*
 * Handles "Effect" and "Looping" for collections of stock effects. Choosing an effect replaces the
 * object if needed, gives the derived class its turn in EffectSwitched and then plays the result.
 * A change of "Looping" reaches each particle system before the replay.
 */
#include "behaviours/particles/groups/ZParticleGroupBehavior.h"

namespace zavvo {

void ZParticleGroupBehavior::AddFrame() {
    AddActive();
    AddLooping();
    AddRunEffect();
    AddOffset();
    AddEffectChoice();
}

void ZParticleGroupBehavior::PropertyUpdated(Symbol name) {
    ZParticleBaseBehavior::PropertyUpdated(name);
    if (name == "Effect") {
        UpdateEffect();
    } else if (name == "Looping") {
        isLooping = Get(name).ToBool();
        ForEachSystem([&](ParticleSystem& system) { system.settings.emission.loop = isLooping; });
        PlayEffect();
    }
}

void ZParticleGroupBehavior::UpdateEffect() {
    if (!HasChoice())
        return;
    // EffectSwitched runs only for a new object; the effect is played in either case.
    if (ShowChosenEffect())
        EffectSwitched();
    PlayEffect();
}

void ZParticleGroupBehavior::RuntimeToggledLogic() {
    if (!IsEffectActive()) {
        ForEachSystem([](ParticleSystem& system) {
            system.Stop();
            system.Clear();
        });
    }
    SwitchEffect(behaviorRunning && IsEffectActive());
}

} // namespace zavvo
