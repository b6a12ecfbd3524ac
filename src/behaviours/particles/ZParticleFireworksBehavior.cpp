/*
 * Keeps the child that sets off the bursts in step with the base class's running and stopping, and
 * passes on the sorting order for bursts to come. Set-up looks the child up once the effect object
 * exists; without it, only the base behaviour remains.
 */
#include "behaviours/particles/ZParticleFireworksBehavior.h"

namespace zavvo {

void ZParticleFireworksBehavior::BehaviorSetup() {
    ZParticleBaseBehavior::BehaviorSetup();
    IdentifyEffect();

    AddActive();
    AddSize();
    AddSortOrder();

    FindOrCreateEffectObject(TemplatePath);
    fireworkChild = effectObject ? effectObject->FindChild("Firework_Show_Looper_1") : nullptr;
}

void ZParticleFireworksBehavior::UpdateSortOrderFromSprite() {
    ZParticleBaseBehavior::UpdateSortOrderFromSprite();
    // A "SortOrder" that names no side leaves the former order in place.
    sr = EffectSortOrder().value_or(sr);
}

void ZParticleFireworksBehavior::RunParticleSystemRecursively() {
    ZParticleBaseBehavior::RunParticleSystemRecursively();
    // The base method does not tell whether it played, so its conditions are tested again. An
    // owner that applies to its members must not start bursts of its own.
    if (fireworkChild && CanPlay() && !AppliesToMembers())
        fireworkChild->SetActive(true);
}

void ZParticleFireworksBehavior::StopParticleSystemRecursively() {
    ZParticleBaseBehavior::StopParticleSystemRecursively();
    if (fireworkChild)
        fireworkChild->SetActive(false);
}

} // namespace zavvo
