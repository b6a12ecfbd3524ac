#include "behaviours/motion/ZExplosionForceBehavior.h"

#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace zavvo {
namespace {

/// The push falls to nothing at the radius. A body that only reaches in from beyond it is pulled inwards.
void AddExplosionForce(RigidBody& body, float power, Vec3 centre, float radius) {
    const Vec3 away = body.GetNode().Position() - centre;
    body.AddForce(Normalized(away) * power * (1 - glm::length(away) / radius));
}

} // namespace

void ZExplosionForceBehavior::BehaviorSetup() {
    static const SharedTable powers = SliderHints(1, 1000, 1, "N");
    static const SharedTable radii = SliderHints(0.5f, 50, 0.5f, "m");

    IdentifyMotion("Explosion Force");

    AddProperty("Power", Slider("lbl_dsp_power", 500.f).With(powers));
    AddAction("SetPower", Slider("lbl_dsp_set_power", 500.f).With(powers), Sets("Power"));
    AddCondition("IsPowerGreaterThan", Slider("lbl_dsp_is_power_gr").With(powers), IsAbove("Power"));
    AddCondition("IsPowerLessThan", Slider("lbl_dsp_is_power_ls").With(powers), IsBelow("Power"));

    AddProperty("Radius", Slider("lbl_dsp_rad", 5.f).With(radii));
    AddAction("SetRadius", Slider("lbl_dsp_set_rad", 5.f).With(radii), Sets("Radius"));
    AddCondition("IsRadiusGreaterThan", Slider("lbl_dsp_is_rad_gr").With(radii), IsAbove("Radius"));
    AddCondition("IsRadiusLessThan", Slider("lbl_dsp_is_rad_ls").With(radii), IsBelow("Radius"));

    AddAction("Explode", Plain("lbl_dsp_explode"), &ZExplosionForceBehavior::Explode);
}

void ZExplosionForceBehavior::Explode() {
    const float radius = Number("Radius") * World::UnitsPerMetre;
    const float power = Number("Power") * World::UnitsPerMetre;
    const Vec2 centre = GetNode().Position();
    for (Collider* collider : zavvo::Physics::OverlapCircle(centre, radius)) {
        if (auto* body = collider->GetNode().GetComponent<RigidBody>())
            AddExplosionForce(*body, power, {centre, 0}, radius);
    }
}

} // namespace zavvo
