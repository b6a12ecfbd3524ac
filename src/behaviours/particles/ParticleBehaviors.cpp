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

constexpr ParticlePreset Fire{
    .declaration = {"ZParticleFireBehavior", BehaviorKind::Effect, "Behaviors/b_fire.png"},
    .name = "Fire Particle Effect",
    .templatePath = "Particles/Prefabs/Fire_1",
    .settings = Offset | FlowDirection | Width | Glow,
    .sliderMultiplier = 12,
};
constexpr ParticlePreset Smoke{
    .declaration = {"ZParticleSmokeBehavior", BehaviorKind::Effect, "Behaviors/b_smoke.png"},
    .name = "Smoke Particle Effect",
    .templatePath = "Particles/Prefabs/Smoke_1",
    .settings = Offset | FlowDirection | ShapeWidth | Size,
    .sizeScale = 0.02f,
    .sliderMultiplier = 50,
};
constexpr ParticlePreset Steam{
    .declaration = {"ZParticleSteamBehavior", BehaviorKind::Effect, "Behaviors/b_steam.png"},
    .name = "Steam Particle Effect",
    .templatePath = "Particles/Prefabs/Steam_1",
    .settings = Offset | FlowDirection | Width | StartColor,
    .sliderMultiplier = 60,
};
constexpr ParticlePreset RocketFire{
    .declaration = {"ZParticleRocketFireBehavior", BehaviorKind::Effect, "Behaviors/b_rocket.png"},
    .name = "Rocket Fire Particle Effect",
    .templatePath = "Particles/Prefabs/Rocket_1",
    .settings = CoarseOffset | FlowDirection | Size,
    .sizeScale = 0.02f,
};
constexpr ParticlePreset StarTrail{
    .declaration = {"ZParticleStarTrailBehavior", BehaviorKind::Effect, "Behaviors/b_star.png"},
    .name = "Star Trail Effect",
    .templatePath = "Particles/Prefabs/Star_Trail_1",
    .settings = Offset | Glow | Size,
    .sizeScale = 0.01f,
};
constexpr ParticlePreset Snow{
    .declaration = {"ZParticleSnowBehavior", BehaviorKind::Effect, "Behaviors/b_snow.png"},
    .name = "Snow Particle Effect",
    .templatePath = "Particles/Prefabs/Snow_1",
    .settings = StartColor | NumberOfParticles | Size,
    .sizeScale = 0.01f,
    .keepsTemplateLayer = true,
};
constexpr ParticlePreset Rain{
    .declaration = {"ZParticleRainBehavior", BehaviorKind::Effect, "Behaviors/b_rain.png"},
    .name = "Rain Drops Effect",
    .templatePath = "Particles/Prefabs/Rain_Drops_Effect_1",
    .settings = StartColor | NumberOfParticles | Size,
    .sizeScale = 0.01f,
    .keepsTemplateLayer = true,
};

template <const ParticlePreset& Preset, class Behavior = ParticlePresetBehavior> void RegisterPreset() {
    ComponentHelper::Register(Preset.declaration.className,
                              [](Node& node) -> ZBehavior& { return node.AddComponent<Behavior>(Preset); });
}

} // namespace

void RegisterParticleBehaviors() {
    RegisterEffectTemplates();
    Templates::Register("Materials/Trail", &ZTrailEffectBehavior::BuildTrail);

    ComponentHelper::Register<ZParticleParameterizableBehavior>();
    RegisterPreset<Fire, ZParticleFireBehavior>();
    RegisterPreset<Smoke>();
    RegisterPreset<Steam>();
    RegisterPreset<RocketFire>();
    RegisterPreset<StarTrail>();
    RegisterPreset<Snow>();
    RegisterPreset<Rain>();
    ComponentHelper::Register<ZParticleBangBehavior>();
    ComponentHelper::Register<ZParticleFireworksBehavior>();
    ComponentHelper::Register<ZParticleTouchGroupBehavior>();
    ComponentHelper::Register<ZParticleCombatGroupBehavior>();
    ComponentHelper::Register<ZParticleExplosionsGroupBehavior>();
    ComponentHelper::Register<ZParticleEnvironmentGroupBehavior>();
    ComponentHelper::Register<ZParticleShiningGroupBehavior>();
    ComponentHelper::Register<ZTrailEffectBehavior>();
}

} // namespace zavvo
