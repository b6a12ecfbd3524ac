/*
 * Turns the body by an equal angle in each physics step, at a speed in revolutions a minute and in
 * the chosen sense. The actions change the stored speed and direction, which the next step reads
 * afresh, so no other state is kept.
 */
#include "behaviours/motion/ZRotateBehavior.h"

#include "engine/World.h"
#include "engine/values/Numbers.h"

namespace zavvo {
namespace {

/// In revolutions a minute.
constexpr float Slowest = 1;
constexpr float Fastest = 500;

} // namespace

void ZRotateBehavior::BehaviorSetup() {
    static const SharedTable Rpm = SliderHints(1, 22.36f, 0.01f, "rpm", {.mathFunction = "SpeedMathFunc"});

    IdentifyMotion();

    AddActive();

    AddProperty("speed", Slider("lbl_dsp_rpm", 60.f).With(Rpm));
    AddAction("SetSpeed", Slider("lbl_dsp_set_rpm", 60.f).With(Rpm), Sets("speed"));
    AddCondition("IsSpeedGreaterThan", Slider("lbl_dsp_rpm_gr").With(Rpm), IsAbove("speed"));
    AddCondition("IsSpeedLessThan", Slider("lbl_dsp_rpm_ls").With(Rpm), IsBelow("speed"));
    AddAction("IncreaseSpeed", Slider("lbl_dsp_inc_rpm", 60.f).With(Rpm), [](ZRotateBehavior& self, float change) {
        // Only the upper end needs a test here: 480 raised by 60 gives 500.
        self.SetProperty("speed", std::min(self.Number("speed") + change, Fastest));
    });
    AddAction("DecreaseSpeed", Slider("lbl_dsp_dec_rpm", 60.f).With(Rpm), [](ZRotateBehavior& self, float change) {
        // Stops at the slowest speed, so a decrease can neither halt the object nor reverse it: 40
        // lowered by 60 gives 1.
        self.SetProperty("speed", std::max(self.Number("speed") - change, Slowest));
    });

    const TextList senses{"Counter Clockwise", "Clockwise"};
    AddProperty("direction", Choice("lbl_dsp_dir", senses, senses.front()));
    AddAction("SetDirection", Choice("lbl_dsp_set_dir", senses, senses.front()), Sets("direction"));
}

// Only the forward result is rounded. The inverse keeps its decimals, as slider positions lie
// closer together than whole numbers.
float ZRotateBehavior::ApplyMathFunc(Symbol name, float value, bool inverse) const {
    const float mapped = MotionBehavior::ApplyMathFunc(name, value, inverse);
    return inverse ? mapped : RoundToDecimals(mapped, 0);
}

void ZRotateBehavior::OnPhysicsStep() {
    if (!IsAtWork())
        return;
    // One revolution a minute is 360 degrees in 60 seconds, or 6 degrees a second, and clockwise
    // angles are negative. A speed of 60 gives 360 degrees a second.
    const float degreesPerSecond = Number("speed") * (Chosen("direction") == "Clockwise" ? -6 : 6);
    if (degreesPerSecond != 0)
        rigidbody->MoveRotation(GetNode().Angle() + degreesPerSecond * World::PhysicsStep);
}

} // namespace zavvo
