/*
 * Offers a fixed list of hits and splats as choices of one behaviour. The constructor hands the
 * list to the base class, and BehaviorSetup declares the entries and makes the first effect;
 * changes after that are handled by the base classes.
 */
#include "behaviours/particles/groups/ZParticleCombatGroupBehavior.h"

namespace zavvo {
namespace {

// The left text is the value of "Effect", the right one its template. They may differ, as
// "SoftFightHeavy" and "Effects/SoftPunchHeavy" do.
constexpr NamedEffect Hits[] = {
    {"BloodDrip", "Effects/BloodDripping2D"},
    {"BloodExplosion", "Effects/BloodExplosion2D"},
    {"BloodSplat", "Effects/BloodSplatCritical2D"},
    {"RoundHitRed", "Effects/RoundHitRed"},
    {"RoundHitBlue", "Effects/RoundHitBlue"},
    {"RoundHitYellow", "Effects/RoundHitYellow"},
    {"SwordHitBlue", "Effects/SwordHitBlue"},
    {"SwordHitBlueCritical", "Effects/SwordHitBlueCritical"},
    {"SwordHitYellow", "Effects/SwordHitYellow"},
    {"SwordHitYellowCritical", "Effects/SwordHitYellowCritical"},
    {"BodySlam", "Effects/CartoonyBodySlam"},
    {"CartoonPunchMedium", "Effects/CartoonyPunchMedium"},
    {"CartoonPunchHeavy", "Effects/CartoonyPunchHeavy"},
    {"CartoonPunchExtreme", "Effects/CartoonyPunchExtreme"},
    {"SoftFightAction", "Effects/SoftFightAction"},
    {"SoftFightHeavy", "Effects/SoftPunchHeavy"},
    {"SoftFightExtreme", "Effects/SoftPunchExtreme"},
    {"MetalHit", "Effects/MetalHit2D"},
};

} // namespace

ZParticleCombatGroupBehavior::ZParticleCombatGroupBehavior() : ParticleGroupBehavior(Hits) {}

void ZParticleCombatGroupBehavior::BehaviorSetup() {
    ZParticleBaseBehavior::BehaviorSetup();
    IdentifyEffect();

    AddFrame();
    AddSize();
    AddSortOrder();

    // Comes last, when all entries above are declared.
    CreateFirstEffect();
}

} // namespace zavvo
