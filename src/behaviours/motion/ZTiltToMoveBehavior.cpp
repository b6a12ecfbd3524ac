/*
 * Turns accelerometer readings into motion. The reading at the start of play is stored as a
 * reference, and each frame derives a tilt, multiplies it by the speed and filters it to the
 * allowed directions. The result is set as the body's velocity in that frame, or left in
 * translateVector for the physics step to apply as a force when "Physics" is on.
 */
#include "behaviours/motion/ZTiltToMoveBehavior.h"

#include "behaviours/motion/Steering.h"
#include "engine/World.h"
#include "engine/input/Input.h"

namespace zavvo {

void ZTiltToMoveBehavior::BehaviorSetup() {
    IdentifyMotion();
    physicsEnabled = true;

    AddActive();
    AddProperty("Device Orientation", Choice("lbl_dsp_dev_orient", {"Facing up", "Tilted towards user"}, "Facing up"));

    TextList filters = DirectionFilterNames();
    // Added last, so that the first filter stays the default.
    filters.emplace_back("None");
    AddProperty("Movement Directions", Choice("lbl_dsp_move_dir", filters, filters.front()));
    AddAction("SetDirections", Choice("lbl_dsp_set_move_dir", filters, filters.front()), Sets("Movement Directions"));
    AddCondition("IsDirections", Choice("lbl_dsp_dir", filters), Equals("Movement Directions"));

    AddProperty("Affects Orientation", Toggle("lbl_dsp_affect_orient", true));
    AddAction("SetAffectsOrientation", Toggle("lbl_dsp_set_affect_orient", true), Sets("Affects Orientation"));
    AddCondition("DoesAffectOrientation", Toggle("lbl_dsp_is_affect_orient"), Equals("Affects Orientation"));

    AddProperty("Physics", Toggle("lbl_dsp_physics", false));
    AddSpeed(0.5f);
}

void ZTiltToMoveBehavior::RuntimeToggledLogic() {
    translateVector = Vec2(0);
    if (!behaviorRunning)
        return;
    rigidbody->SetFreezeRotation(true);
    accelerometerOffsetVector = Input::Acceleration();
}

Vec2 ZTiltToMoveBehavior::Tilt() const {
    constexpr float DeadZone = 0.1f;
    const Vec3 reading = Input::Acceleration();
    const Vec3 change = reading - accelerometerOffsetVector;
    // "Facing up" takes the reading itself, so level means no motion. The other choice measures
    // the change since play started, with the z axis, negated, as up and down.
    const Vec2 tilt = Chosen("Device Orientation") == "Facing up" ? Vec2(reading) : Vec2(change.x, -change.z);
    // The dead zone cuts off small values without shifting larger ones: 0.09 gives 0, and 0.12
    // stays 0.12. Each axis is tested alone.
    return {std::abs(tilt.x) > DeadZone ? tilt.x : 0, std::abs(tilt.y) > DeadZone ? tilt.y : 0};
}

// Filters the velocity that the body already has, whatever gave it. It also runs in each physics
// step of play, even while the behaviour is not active.
void ZTiltToMoveBehavior::KeepBodyOnItsAxis() {
    const DirectionFilter filter = ToDirectionFilter(Get("Movement Directions"));
    if (filter != DirectionFilter::LargerAxis)
        rigidbody->SetVelocity(Filtered(rigidbody->Velocity(), filter));
}

void ZTiltToMoveBehavior::OnFrame() {
    // Cleared before the test, so that a behaviour no longer at work leaves no force behind.
    translateVector = Vec2(0);
    if (!IsAtWork())
        return;

    const float speed = Number("Speed");
    const Vec2 motion = Filtered(Tilt() * speed, ToDirectionFilter(Get("Movement Directions"))) * World::UnitsPerMetre;
    KeepBodyOnItsAxis();
    if (IsOn("Affects Orientation"))
        TurnToFace(GetNode(), motion, speed);
    // This comes after the turning, so with "None" the object may still turn while it is not
    // moved.
    if (Chosen("Movement Directions") != "None")
        translateVector = motion;
    // Also set when it is zero, so levelling the device stops the object.
    if (!IsOn("Physics"))
        rigidbody->SetVelocity(translateVector);
}

void ZTiltToMoveBehavior::OnPhysicsStep() {
    if (!behaviorRunning)
        return;
    KeepBodyOnItsAxis();
    if (IsOn("Active") && IsOn("Physics"))
        rigidbody->AddForce(translateVector);
}

} // namespace zavvo
