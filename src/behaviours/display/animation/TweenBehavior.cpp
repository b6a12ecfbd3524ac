/*
 * Fixes the start and end of one quantity when a tween is run, and on each animation step hands
 * the eased value between them to SetQuantity, which a subclass supplies.
 */
#include "behaviours/display/animation/TweenBehavior.h"

#include "behaviours/display/animation/Easing.h"

namespace zavvo {

void TweenBehavior::IdentifyTween() {
    Identify();
}

void TweenBehavior::BehaviorSetup() {
    const TextList styles{"None", "SpeedDown", "SpeedUp", "Elastic", "Bounce", "Smooth"};

    AddProperty("Speed", Slider("lbl_dsp_speed", 0.5f).Range(0.25f, 10).Step(0.25f).Units("s"));
    AddProperty("Style", Choice("lbl_dsp_style", styles, "None"));
    AddAction("SetStyle", Choice("lbl_dsp_set_style", styles, "None"), Sets("Style"));
    AddProperty("Reverse", Toggle("lbl_dsp_reverse", false));
    AddProperty("Relative", Toggle("lbl_dsp_relative", true));
    AddAction("SetReverse", Toggle("lbl_dsp_set_reverse", false), Sets("Reverse"));
    AddAction("SetRelative", Toggle("lbl_dsp_set_relative", true), Sets("Relative"));
    RememberScale();
}

void TweenBehavior::RuntimeToggledLogic() {
    behaviorRunning ? RememberScale() : StopAnimation();
}

// A call during a running tween is ignored, since the steps read these same fields. With current
// (2, 0, 0) and target (3, 0, 0) the end is (5, 0, 0) if "Relative" is on, and (3, 0, 0) if not.
void TweenBehavior::RunTween(Vec3 current, Vec3 target) {
    if (Transitioning())
        return;
    startVector = current;
    endVector = Get("Relative").ToBool() ? current + target : target;
    style = Get("Style").ToText();
    isReverse = Get("Reverse").ToBool();
    RunAnimation(Start::AfterPhysicsStep, Clock::Elapsed);
}

void TweenBehavior::ShowStep(float elapsed) {
    SetQuantity(startVector + (endVector - startVector) * Easing::Tween(elapsed, style, isReverse));
}

} // namespace zavvo
