/*
 * Offers effects of weather and nature whose speed, duration and direction the user can change.
 * PropertyUpdated lets the base class react first and then applies "Intensity" or "Duration" to
 * the current effect.
 */
#include "behaviours/particles/groups/ZParticleEnvironmentGroupBehavior.h"

namespace zavvo {
namespace {

constexpr NamedEffect Surroundings[] = {
    {"Dust", "Effects/DustMotesLively"}, {"Heavy Fog", "Effects/FogHeavy"},        {"Lively Fog", "Effects/FogLively"},
    {"Lava", "Effects/LavaBoiling"},     {"WaterFall", "Effects/WaterFall2D"},     {"Rain", "Effects/Rain2D"},
    {"Leaves", "Effects/BlowingLeaves"}, {"Starfield", "Effects/StarFieldSimple"},
};

} // namespace

ZParticleEnvironmentGroupBehavior::ZParticleEnvironmentGroupBehavior() : ParticleGroupBehavior(Surroundings) {}

void ZParticleEnvironmentGroupBehavior::BehaviorSetup() {
    ZParticleBaseBehavior::BehaviorSetup();
    IdentifyEffect();

    AddFrame();
    AddSize();
    AddProperty("Intensity", Slider("lbl_dsp_intencity", 1.f));
    AddAction("SetIntensity", Slider("lbl_dsp_set_intencity"), Sets("Intensity"));
    AddDuration();
    AddFlowDirection();
    AddSortOrder();

    CreateFirstEffect();
}

void ZParticleEnvironmentGroupBehavior::PropertyUpdated(Symbol name) {
    ParticleGroupBehavior::PropertyUpdated(name);
    if (name == "Intensity")
        UpdateIntensity();
    else if (name == "Duration")
        UpdateDuration();
}

// A new effect object doesn't have the user's values yet, so they are laid on it again here. The
// base class calls this before it plays the effect.
void ZParticleEnvironmentGroupBehavior::EffectSwitched() {
    UpdateDuration();
    UpdateIntensity();
    ResetFlowDirection();
}

void ZParticleEnvironmentGroupBehavior::UpdateIntensity() {
    // The initial 1 gives a multiplier of 0.5, and 2 gives 1. It is written into each system of
    // the effect, so all its parts change speed together.
    const float multiplier = Get("Intensity").ToFloat() * 0.5f;
    ForEachSystem([&](ParticleSystem& system) { system.settings.motion.speedMultiplier = multiplier; });
}

} // namespace zavvo
