/*
 * Offers a fixed list of explosions and other bursts that can repeat. The constructor hands the
 * list to the base class, and BehaviorSetup declares the entries and makes the first effect; the
 * repeating itself is left to ParticleRepeatingGroupBehavior.
 */
#include "behaviours/particles/groups/ZParticleExplosionsGroupBehavior.h"

namespace zavvo {
namespace {

// The left text is what "Effect" holds and is looked up as it stands, so renaming an entry breaks
// the choice in games that hold the old name.
constexpr NamedEffect Explosions[] = {
    {"Rainbow Confetti", "Effects/ConfettiBlastRainbow"},
    {"Red Confetti", "Effects/ConfettiBlastRed"},
    {"Blue Confetti", "Effects/ConfettiBlastBlue"},
    {"Dust Poof", "Effects/DustDirtyPoof"},
    {"Gun Fire", "Effects/GunFireYellow"},
    {"Mystic Explosion", "Effects/MysticExplosionOrange"},
    {"Nova Explosion", "Effects/ExplosionNovaFire"},
    {"Fire Explosion", "Effects/ExplosionRoundFire"},
    {"Soul Explosion", "Effects/SoulExplosionOrange"},
    {"Tall Explosion", "Effects/TallExplosionFire"},
    {"BalloonPop", "Effects/BalloonPopExplosion"},
    {"Flash Bomb", "Effects/FlashBomb"},
    {"Stun Explosion", "Effects/StunExplosion"},
    {"Blue Firework", "Effects/FireworkBlue"},
    {"Green Firework", "Effects/FireworkGreen"},
    {"Purple Firework", "Effects/FireworkPurple"},
    {"White Smoke", "Effects/SmokeExplosionWhite"},
    {"Bubble Blast", "Effects/BubbleBlastUnderwater"},
};

} // namespace

ZParticleExplosionsGroupBehavior::ZParticleExplosionsGroupBehavior() : ParticleRepeatingGroupBehavior(Explosions) {}

void ZParticleExplosionsGroupBehavior::BehaviorSetup() {
    ZParticleBaseBehavior::BehaviorSetup();
    IdentifyEffect();

    AddFrame();
    AddSize();
    // The base class reads "Frequency" whenever the effect is switched, so this entry has to be
    // declared.
    AddFrequency();
    AddSortOrder();

    CreateFirstEffect();
}

} // namespace zavvo
