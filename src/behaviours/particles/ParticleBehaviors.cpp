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
    .className = "ZParticleFireBehavior",
    .name = "Fire Particle Effect",
    .icon = "Behaviors/b_fire.png",
    .templatePath = "Particles/Prefabs/Fire_1",
    .settings = Offset | FlowDirection | Width | Glow,
    .sliderMultiplier = 12,
};
constexpr ParticlePreset Smoke{
    .className = "ZParticleSmokeBehavior",
    .name = "Smoke Particle Effect",
    .icon = "Behaviors/b_smoke.png",
    .templatePath = "Particles/Prefabs/Smoke_1",
    .settings = Offset | FlowDirection | ShapeWidth | Size,
    .sizeScale = 0.02f,
    .sliderMultiplier = 50,
};
constexpr ParticlePreset Steam{
    .className = "ZParticleSteamBehavior",
    .name = "Steam Particle Effect",
    .icon = "Behaviors/b_steam.png",
    .templatePath = "Particles/Prefabs/Steam_1",
    .settings = Offset | FlowDirection | Width | StartColor,
    .sliderMultiplier = 60,
};
constexpr ParticlePreset RocketFire{
    .className = "ZParticleRocketFireBehavior",
    .name = "Rocket Fire Particle Effect",
    .icon = "Behaviors/b_rocket.png",
    .templatePath = "Particles/Prefabs/Rocket_1",
    .settings = CoarseOffset | FlowDirection | Size,
    .sizeScale = 0.02f,
};
constexpr ParticlePreset StarTrail{
    .className = "ZParticleStarTrailBehavior",
    .name = "Star Trail Effect",
    .icon = "Behaviors/b_star.png",
    .templatePath = "Particles/Prefabs/Star_Trail_1",
    .settings = Offset | Glow | Size,
    .sizeScale = 0.01f,
};
constexpr ParticlePreset Snow{
    .className = "ZParticleSnowBehavior",
    .name = "Snow Particle Effect",
    .icon = "Behaviors/b_snow.png",
    .templatePath = "Particles/Prefabs/Snow_1",
    .settings = StartColor | NumberOfParticles | Size,
    .sizeScale = 0.01f,
    .keepsTemplateLayer = true,
};
constexpr ParticlePreset Rain{
    .className = "ZParticleRainBehavior",
    .name = "Rain Drops Effect",
    .icon = "Behaviors/b_rain.png",
    .templatePath = "Particles/Prefabs/Rain_Drops_Effect_1",
    .settings = StartColor | NumberOfParticles | Size,
    .sizeScale = 0.01f,
    .keepsTemplateLayer = true,
};

template <const ParticlePreset& Preset, class Behavior = ZParticlePresetBehavior> void RegisterPreset() {
    ComponentHelper::Register(Preset.className,
                              [](Node& node) -> ZBehavior& { return node.AddComponent<Behavior>(Preset); });
}

} // namespace

void RegisterParticleBehaviors() {
    RegisterEffectTemplates();
    Templates::Register("Materials/Trail", &ZTrailEffectBehavior::BuildTrail);

    ComponentHelper::Register<ZParticleParameterizableBehavior>("ZParticleParameterizableBehavior");
    RegisterPreset<Fire, ZParticleFireBehavior>();
    RegisterPreset<Smoke>();
    RegisterPreset<Steam>();
    RegisterPreset<RocketFire>();
    RegisterPreset<StarTrail>();
    RegisterPreset<Snow>();
    RegisterPreset<Rain>();
    ComponentHelper::Register<ZParticleBangBehavior>("ZParticleBangBehavior");
    ComponentHelper::Register<ZParticleFireworksBehavior>("ZParticleFireworksBehavior");
    ComponentHelper::Register<ZParticleTouchGroupBehavior>("ZParticleTouchGroupBehavior");
    ComponentHelper::Register<ZParticleCombatGroupBehavior>("ZParticleCombatGroupBehavior");
    ComponentHelper::Register<ZParticleExplosionsGroupBehavior>("ZParticleExplosionsGroupBehavior");
    ComponentHelper::Register<ZParticleEnvironmentGroupBehavior>("ZParticleEnvironmentGroupBehavior");
    ComponentHelper::Register<ZParticleShiningGroupBehavior>("ZParticleShiningGroupBehavior");
    ComponentHelper::Register<ZTrailEffectBehavior>("ZTrailEffectBehavior");
}

} // namespace zavvo
