/*
 * Fires a short impact that is chosen from a fixed list. Set-up declares the properties and then
 * creates the first effect object. After that, a new "Effect" swaps the object and plays it, while
 * "Active On Start" drives the root's emission both on an edit and when play starts.
 */
#include "behaviours/particles/ZParticleBangBehavior.h"

namespace zavvo {
namespace {

// Static storage keeps the list alive for the span that each behaviour holds.
constexpr NamedEffect Impacts[] = {
    {"Bang", "Particles/Prefabs/Impact_Bang_1"},     {"Poof", "Particles/Prefabs/Impact_Poof_1"},
    {"Splat", "Particles/Prefabs/Impact_Splat_1"},   {"Zap", "Particles/Prefabs/Impact_Zap_1"},
    {"Splash", "Particles/Prefabs/Impact_Splash_1"},
};

} // namespace

ZParticleBangBehavior::ZParticleBangBehavior() : ParticleChoiceBehavior(Impacts) {
    sizeScale = 0.01f;
}

void ZParticleBangBehavior::BehaviorSetup() {
    ZParticleBaseBehavior::BehaviorSetup();
    IdentifyEffect();

    AddProperty("Active On Start", Toggle("lbl_dsp_active_start", false));
    AddRunEffect();
    AddOffset();
    AddEffectChoice();
    AddSize();
    AddSortOrder();

    CreateFirstEffect();
}

void ZParticleBangBehavior::PropertyUpdated(Symbol name) {
    ZParticleBaseBehavior::PropertyUpdated(name);
    if (name == "Active On Start" && RootSystem()) {
        SetRootEmission(Get(name).ToBool());
        if (Get(name).ToBool())
            RunParticleSystemRecursively();
    } else if (name == "Effect" && !Get(name).IsNull() && ShowChosenEffect()) {
        // ShowChosenEffect leaves a new object idle, so it is started here. A null "Effect" or an
        // unchanged choice does not fire again.
        RunParticleSystemRecursively();
    }
}

void ZParticleBangBehavior::RuntimeToggledLogic() {
    // At the end of play only the emission goes off; the systems are not stopped or cleared here.
    if (!behaviorRunning)
        return SetRootEmission(false);
    const bool fires = Get("Active On Start").ToBool();
    SwitchEffect(fires);
    // Loading a game switches to the saved impact, which fires it.
    if (!fires)
        ForEachSystem(std::mem_fn(&ParticleSystem::Clear));
}

} // namespace zavvo
