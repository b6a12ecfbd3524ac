/*
 * Offers lights, sparkles and magic as choices of one behaviour, with a duration that the user can
 * set. BehaviorSetup declares the entries and makes the first effect, PropertyUpdated passes a new
 * "Duration" on, and ChosenTemplate turns the chosen name into a template path.
 */
#include "behaviours/particles/groups/ZParticleShiningGroupBehavior.h"

namespace zavvo {
namespace {

constexpr NamedEffect Lights[] = {
    {"Circling Stars", "Effects/StunnedCirclingStars"},
    {"Fire Flies", "Effects/FireFliesYellow"},
    {"Candle Light", "Effects/CandleLight"},
    {"Lightning Orb", "Effects/LightningOrbSharp"},
    {"Blue Item Sparkle", "Effects/ItemSparkleBlue"},
    {"Blue Charge", "Effects/MagicChargeBlue"},
    {"Blue Sphere", "Effects/MagicSphereBlue"},
    {"Bomb Fuse", "Effects/BombFuse2"},
    {"Blue Portal", "Effects/SpinPortalBlue"},
    {"Gold Portal", "Effects/SpinPortalGold"},
    {"Glowing Power Up", "Effects/PowerUpGlow1"},
    {"Blue Sparkle", "Effects/SparkleBlue"},
    {"Sparkly Loop", "Effects/SparkLoopBlue"},
    {"Bubble Stream", "Effects/BubbleStreamUnderwater"},
    {"Blue Magic", "Effects/MagicBuffBlue"},
    {"Blue Enchantment", "Effects/MagicEnchantBlue"},
    {"Blue Nova", "Effects/MagicNovaBlue"},
};

} // namespace

ZParticleShiningGroupBehavior::ZParticleShiningGroupBehavior() : ParticleGroupBehavior(Lights) {}

void ZParticleShiningGroupBehavior::BehaviorSetup() {
    ZParticleBaseBehavior::BehaviorSetup();
    IdentifyEffect();

    // The entries are added one by one, in the order of AddFrame, because "Offset" takes a
    // FineOffset here.
    AddProperty("Active", Toggle("lbl_dsp_active", true));
    AddLooping();
    AddRunEffect();
    AddProperty("Offset", FineOffset());
    AddEffectChoice();
    AddSize();
    AddDuration();
    AddSortOrder();

    CreateFirstEffect();
}

void ZParticleShiningGroupBehavior::PropertyUpdated(Symbol name) {
    ParticleGroupBehavior::PropertyUpdated(name);
    if (name == "Duration")
        UpdateDuration();
}

std::string ZParticleShiningGroupBehavior::ChosenTemplate() const {
    // Older games spell it this way, and keep their spelling.
    const std::string name = Get("Effect").ToText();
    // Both "Gold Protal" and "Gold Portal" lead to "Effects/SpinPortalGold". The stored value
    // isn't changed, so this mapping must stay for as long as such games are to work.
    return TemplateOf(name == "Gold Protal" ? "Gold Portal" : name);
}

} // namespace zavvo
