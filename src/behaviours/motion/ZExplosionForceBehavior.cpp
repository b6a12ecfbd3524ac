/*
 * Pushes nearby bodies away from the object when the "Explode" action runs, with a force that
 * fades with distance. Explode finds the colliders in a circle around the object and hands the
 * body of each to AddExplosionForce.
 */
#include "behaviours/motion/ZExplosionForceBehavior.h"

#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace zavvo {
namespace {

/// The push falls to nothing at the radius. A body that only reaches in from beyond it is pulled inwards.
void AddExplosionForce(RigidBody& body, float power, Vec3 centre, float radius) {
    const Vec3 away = body.GetNode().Position() - centre;
    // In newtons and metres, with power 500 and radius 5, a body 2 away gets 500 * (1 - 0.4) = 300
    // outwards, and one whose position is 6 away gets -100, which is inwards.
    body.AddForce(Normalized(away) * power * (1 - glm::length(away) / radius));
}

} // namespace

void ZExplosionForceBehavior::BehaviorSetup() {
    static const SharedTable Powers = SliderHints(1, 1000, 1, "N");
    static const SharedTable Radii = SliderHints(0.5f, 50, 0.5f, "m");

    IdentifyMotion();

    AddProperty("Power", Slider("lbl_dsp_power", 500.f).With(Powers));
    AddAction("SetPower", Slider("lbl_dsp_set_power", 500.f).With(Powers), Sets("Power"));
    AddCondition("IsPowerGreaterThan", Slider("lbl_dsp_is_power_gr").With(Powers), IsAbove("Power"));
    AddCondition("IsPowerLessThan", Slider("lbl_dsp_is_power_ls").With(Powers), IsBelow("Power"));

    AddProperty("Radius", Slider("lbl_dsp_rad", 5.f).With(Radii));
    AddAction("SetRadius", Slider("lbl_dsp_set_rad", 5.f).With(Radii), Sets("Radius"));
    AddCondition("IsRadiusGreaterThan", Slider("lbl_dsp_is_rad_gr").With(Radii), IsAbove("Radius"));
    AddCondition("IsRadiusLessThan", Slider("lbl_dsp_is_rad_ls").With(Radii), IsBelow("Radius"));

    AddAction("Explode", Plain("lbl_dsp_explode"), &ZExplosionForceBehavior::Explode);
}

void ZExplosionForceBehavior::Explode() {
    // Positions are in world units, so the radius has to be scaled before a distance is divided by
    // it.
    const float radius = Number("Radius") * World::UnitsPerMetre;
    const float power = Number("Power") * World::UnitsPerMetre;
    const Vec2 centre = GetNode().Position();
    for (Collider* collider : zavvo::Physics::OverlapCircle(centre, radius)) {
        // Colliders without a body on their own node are passed over.
        if (auto* body = collider->GetNode().GetComponent<RigidBody>())
            AddExplosionForce(*body, power, {centre, 0}, radius);
    }
}

} // namespace zavvo
