/*
 * Moves a body along a straight line by giving it a computed position in each physics step and
 * clearing the velocity that the physics holds, so that the velocity kept here is the one that
 * counts. The resets go through Launch, which also records the speed that a later bounce restores.
 * A contact may reflect the velocity and put the object back where the latest step began.
 */
#include "behaviours/motion/ZBulletMovementBehavior.h"

#include "behaviours/motion/Steering.h"
#include "behaviours/motion/ZRotateBehavior.h"
#include "engine/World.h"

namespace zavvo {

void ZBulletMovementBehavior::BehaviorSetup() {
    static const SharedTable Speeds = SliderHints(0, 7.072f, 0.01f, "m/s", {.mathFunction = "SpeedMathFunc"});
    static const SharedTable Degrees = SharedHints({.units = "degrees"});

    IdentifyMotion();
    physicsEnabled = true;

    AddActive();

    AddProperty("Speed", Slider("lbl_dsp_speed", 6.f).With(Speeds));
    AddAction("SetSpeed", Slider("lbl_dsp_set_speed", 6.f).With(Speeds),
              [](ZBulletMovementBehavior& self, float speed) {
                  self.SetProperty("Speed", speed);
                  // The physics step works from the stored velocity and does not read "Speed", so
                  // a new value has to be launched to take effect.
                  self.ResetSpeed();
              });
    AddCondition("IsSpeedGreaterThan", Slider("lbl_dsp_gr_speed").With(Speeds), IsAbove("Speed"));
    AddCondition("IsSpeedLessThan", Slider("lbl_dsp_ls_speed").With(Speeds), IsBelow("Speed"));

    AddProperty("Angle", AngleDial("lbl_dsp_dir", 0.f).With(Degrees));
    AddAction("SetAngle", AngleDial("lbl_dsp_set_dir", 0.f).With(Degrees),
              [](ZBulletMovementBehavior& self, float angle) {
                  self.SetProperty("Angle", angle);
                  self.ResetVelocity();
              });

    AddProperty("Acceleration", Slider("lbl_dsp_acceleration", 0.f).With(Speeds));
    AddAction("SetAcceleration", Slider("lbl_dsp_set_acceleration", 0.f).With(Speeds), Sets("Acceleration"));

    AddProperty("Bounce Off Solids", Toggle("lbl_dsp_bounce", false));
    AddAction("SetBounceOffSolids", Toggle("lbl_dsp_set_bounce", false), Sets("Bounce Off Solids"));
    AddCondition("IsBounce", Toggle("lbl_dsp_bounce"), Equals("Bounce Off Solids"));

    AddProperty("Modify Angle", Toggle("lbl_dsp_change_angle", false));
    AddAction("SetModifyAngle", Toggle("lbl_dsp_set_angle", false), Sets("Modify Angle"));
    AddCondition("IsModifyAngle", Toggle("lbl_dsp_change_angle"), Equals("Modify Angle"));

    AddAction("MirrorVelocity", Plain("lbl_dsp_mirror_vel"),
              [](ZBulletMovementBehavior& self) { self.velocity = -self.velocity; });
    AddAction("ResetVelocity", Plain("lbl_dsp_reset_vel"), &ZBulletMovementBehavior::ResetVelocity);
}

void ZBulletMovementBehavior::RuntimeToggledLogic() {
    rotateBehavior = GetNode().GetComponent<ZRotateBehavior>();
    if (behaviorRunning)
        ResetVelocity();
    else
        velocity = Vec2(0);
}

// A body at rest has no direction of its own, so "Angle" supplies one, which lets "Acceleration"
// start a body from speed 0. This relies on Normalized giving zero for a zero vector.
Vec2 ZBulletMovementBehavior::Heading() const {
    const Vec2 heading = Normalized(velocity);
    return heading == Vec2(0) ? Direction(Number("Angle")) : heading;
}

void ZBulletMovementBehavior::ResetVelocity() {
    Launch(Direction(Number("Angle")) * Number("Speed"));
}

void ZBulletMovementBehavior::ResetSpeed() {
    // Held at 0 or above, so that a negative "Speed" stops the body instead of turning its heading
    // round.
    Launch(Heading() * std::max(Number("Speed"), 0.f));
}

void ZBulletMovementBehavior::Launch(Vec2 newVelocity) {
    velocity = newVelocity;
    oldMagnitude = std::hypot(velocity.x, velocity.y);
    CheckForward();
}

void ZBulletMovementBehavior::ReflectVelocity(Vec2 normal) {
    // Acceleration does not touch oldMagnitude: a body launched at 6 that has reached 8 leaves the
    // surface at 6.
    velocity = Normalized(glm::reflect(velocity, normal)) * oldMagnitude;
    CheckForward();
}

void ZBulletMovementBehavior::CheckForward() {
    if (IsOn("Modify Angle"))
        GetNode().SetAngle(velocity == Vec2(0) ? 0 : FacingAngle(velocity));
}

void ZBulletMovementBehavior::OnPhysicsStep() {
    // Noted before the early return, because OnContactBegin does not ask IsAtWork and would
    // otherwise put the object back at a stale position.
    lastGoodPos = GetNode().LocalPosition();
    if (!IsAtWork())
        return;
    velocity += Heading() * Number("Acceleration") * World::PhysicsStep;

    RigidBody& body = *rigidbody;
    body.MovePosition((lastGoodPos + velocity * World::PhysicsStep) * World::UnitsPerMetre);
    // MovePosition does the travelling, so speed and spin left by gravity or a collision are
    // cleared before they can add to it.
    body.SetVelocity({0, 0});
    body.SetAngularVelocity(0);
    if (!rotateBehavior)
        body.SetFreezeRotation(true);
}

void ZBulletMovementBehavior::OnContactBegin(const Contact& contact) {
    // Two tiles of one wall may be met in the same step, and a second bounce would undo the first.
    const bool leaving = glm::dot(velocity, contact.normal) > 0;
    // With velocity (3, 0) and normal (-1, 0) the dot product is -3 and the body bounces. The
    // velocity is then (-3, 0), the product 3, and a second such contact is ignored.
    if (!behaviorRunning || contact.trigger || leaving || !IsOn("Bounce Off Solids"))
        return;
    ReflectVelocity(contact.normal);
    GetNode().SetLocalPosition({lastGoodPos, 0});
}

} // namespace zavvo
