/*
 * Describes seven effects as constant presets and registers them together with the effect
 * behaviours that have classes of their own. A preset joins a declaration to a template path, the
 * settings on offer and their scale factors. RegisterPreset turns such a constant into a factory
 * that passes it to the new component, so most presets need no class. RegisterParticleBehaviors is
 * the single entry point and registers the templates before the behaviours.
 */
#include "behaviours/particles/ParticleBehaviors.h"

#include "behaviours/particles/ZParticleBangBehavior.h"
#include "behaviours/particles/ZParticleFireBehavior.h"
#include "behaviours/particles/ZParticleFireworksBehavior.h"
#include "behaviours/particles/ZParticleParameterizableBehavior.h"
#include "behaviours/particles/ZTrailEffectBehavior.h"
#include "behaviours/particles/groups/ZParticleCombatGroupBehavior.h"
#include "behaviours/particles/groups/ZParticleEnvironmentGroupBehavior.h"
#include "behaviours/particles/groups/ZParticleExplosionsGroupBehavior.h"
#include "behaviours/particles/groups/ZParticleShiningGroupBehavior.h"
#include "behaviours/particles/groups/ZParticleTouchGroupBehavior.h"
#include "behaviours/particles/templates/EffectTemplates.h"
#include "engine/resources/Templates.h"
#include "runtime/behaviour/ComponentHelper.h"

namespace zavvo {
namespace {

using enum ParticlePreset::Setting;

// The one preset here with a behaviour class of its own, ZParticleFireBehavior, whose constructor
// must accept the preset. It offers Width but not Size, and so gives a sliderMultiplier and leaves
// sizeScale at its default.
constexpr ParticlePreset Fire{
    .declaration = {.className = "ZParticleFireBehavior",
                    .name = "Fire Particle Effect",
                    .version = {2, 0, 0},
                    .attributes = ZBehavior::Effects | ZBehavior::AdditionalFunctionality,
                    .kind = BehaviorKind::Effect,
                    .icon = "Behaviors/b_fire.png",
                    .shelf = {.category = "Fire and Smoke", .name = "Fire"}},
    .templatePath = "Particles/Prefabs/Fire_1",
    .settings = Offset | FlowDirection | Width | Glow,
    .sliderMultiplier = 12,
};
// Offers both a width and a size, so it is the only preset here to set both factors. It uses
// ShapeWidth where Fire and Steam use Width. Its className is just text: the component that gets
// added is a ParticlePresetBehavior.
constexpr ParticlePreset Smoke{
    .declaration = {.className = "ZParticleSmokeBehavior",
                    .name = "Smoke Particle Effect",
                    .version = {2, 0, 0},
                    .attributes = ZBehavior::Effects | ZBehavior::AdditionalFunctionality,
                    .kind = BehaviorKind::Effect,
                    .icon = "Behaviors/b_smoke.png",
                    .shelf = {.category = "Fire and Smoke", .name = "Smoke"}},
    .templatePath = "Particles/Prefabs/Smoke_1",
    .settings = Offset | FlowDirection | ShapeWidth | Size,
    .sizeScale = 0.02f,
    .sliderMultiplier = 50,
};
// Differs from Fire's settings only in offering StartColor instead of Glow, but its
// sliderMultiplier is five times as large, 60 against 12, so the factor cannot be shared between
// the two.
constexpr ParticlePreset Steam{
    .declaration = {.className = "ZParticleSteamBehavior",
                    .name = "Steam Particle Effect",
                    .version = {2, 0, 0},
                    .attributes = ZBehavior::Effects | ZBehavior::AdditionalFunctionality,
                    .kind = BehaviorKind::Effect,
                    .icon = "Behaviors/b_steam.png",
                    .shelf = {.category = "Fire and Smoke", .name = "Steam"}},
    .templatePath = "Particles/Prefabs/Steam_1",
    .settings = Offset | FlowDirection | Width | StartColor,
    .sliderMultiplier = 60,
};
// The only preset here with CoarseOffset instead of Offset. Without a width setting it leaves
// sliderMultiplier at its default.
constexpr ParticlePreset RocketFire{
    .declaration = {.className = "ZParticleRocketFireBehavior",
                    .name = "Rocket Fire Particle Effect",
                    .version = {2, 0, 0},
                    .attributes = ZBehavior::Effects | ZBehavior::AdditionalFunctionality,
                    .kind = BehaviorKind::Effect,
                    .icon = "Behaviors/b_rocket.png",
                    .shelf = {.category = "Fire and Smoke", .name = "Rocket Fire"}},
    .templatePath = "Particles/Prefabs/Rocket_1",
    .settings = CoarseOffset | FlowDirection | Size,
    .sizeScale = 0.02f,
};
// Offers neither a flow direction nor a width. Its sizeScale is half that of Smoke and Rocket
// Fire, 0.01 against 0.02.
constexpr ParticlePreset StarTrail{
    .declaration = {.className = "ZParticleStarTrailBehavior",
                    .name = "Star Trail Effect",
                    .version = {2, 0, 0},
                    .attributes = ZBehavior::Effects | ZBehavior::AdditionalFunctionality,
                    .kind = BehaviorKind::Effect,
                    .icon = "Behaviors/b_star.png",
                    .shelf = {.category = "Sparkles and Trails", .name = "Star Trail"}},
    .templatePath = "Particles/Prefabs/Star_Trail_1",
    .settings = Offset | Glow | Size,
    .sizeScale = 0.01f,
};
// Has no offset or flow settings, unlike the presets above it that can be shifted. Only this
// preset and Rain set keepsTemplateLayer.
constexpr ParticlePreset Snow{
    .declaration = {.className = "ZParticleSnowBehavior",
                    .name = "Snow Particle Effect",
                    .version = {2, 0, 0},
                    .attributes = ZBehavior::Effects | ZBehavior::AdditionalFunctionality,
                    .kind = BehaviorKind::Effect,
                    .icon = "Behaviors/b_snow.png",
                    .shelf = {.category = "Weather and Nature", .name = "Snow"}},
    .templatePath = "Particles/Prefabs/Snow_1",
    .settings = StartColor | NumberOfParticles | Size,
    .sizeScale = 0.01f,
    .keepsTemplateLayer = true,
};
// Matches Snow in settings, sizeScale and layer flag, and differs only in declaration and
// template. A change meant for both has to be made twice.
constexpr ParticlePreset Rain{
    .declaration = {.className = "ZParticleRainBehavior",
                    .name = "Rain Drops Effect",
                    .version = {2, 0, 0},
                    .attributes = ZBehavior::Effects | ZBehavior::AdditionalFunctionality,
                    .kind = BehaviorKind::Effect,
                    .icon = "Behaviors/b_rain.png",
                    .shelf = {.category = "Weather and Nature", .name = "Rain"}},
    .templatePath = "Particles/Prefabs/Rain_Drops_Effect_1",
    .settings = StartColor | NumberOfParticles | Size,
    .sizeScale = 0.01f,
    .keepsTemplateLayer = true,
};

// Taking the preset as a template argument gives each one its own lambda without a capture, which
// can convert to a plain function pointer; a function parameter would have to be captured. A
// reference argument needs an object with static storage, as the constants above have. They also
// last as long as the program, so a component may keep the reference.
template <const ParticlePreset& Preset, class Behavior = ParticlePresetBehavior> void RegisterPreset() {
    ComponentHelper::Register(Preset.declaration,
                              [](Node& node) -> ZBehavior& { return node.AddComponent<Behavior>(Preset); });
}

} // namespace

// A new preset needs a line here as well as its constant, since nothing else registers it.
// Behaviours with their own class are registered by type alone.
void RegisterParticleBehaviors() {
    RegisterEffectTemplates();
    Templates::Register("Materials/Trail", &ZTrailEffectBehavior::BuildTrail);

    // The presets follow their shelf categories: Fire and Smoke here, then Sparkles and Trails,
    // then Weather and Nature at the end.
    RegisterPreset<Fire, ZParticleFireBehavior>();
    RegisterPreset<Smoke>();
    RegisterPreset<Steam>();
    RegisterPreset<RocketFire>();
    ComponentHelper::Register<ZParticleBangBehavior>();
    ComponentHelper::Register<ZParticleExplosionsGroupBehavior>();
    ComponentHelper::Register<ZParticleCombatGroupBehavior>();
    ComponentHelper::Register<ZParticleFireworksBehavior>();
    ComponentHelper::Register<ZParticleShiningGroupBehavior>();
    ComponentHelper::Register<ZParticleTouchGroupBehavior>();
    RegisterPreset<StarTrail>();
    ComponentHelper::Register<ZTrailEffectBehavior>();
    ComponentHelper::Register<ZParticleParameterizableBehavior>();
    RegisterPreset<Snow>();
    RegisterPreset<Rain>();
    ComponentHelper::Register<ZParticleEnvironmentGroupBehavior>();
}

} // namespace zavvo
