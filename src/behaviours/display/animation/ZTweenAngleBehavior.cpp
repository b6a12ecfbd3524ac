/*
 * Adds the "Angle" target, the actions that set it and start the turn, and three conditions that
 * are answered by the base tween. The angle travels in the z component of the vectors: the run
 * passes the node's present angle and the target there, and SetQuantity takes z back out.
 */
#include "behaviours/display/animation/ZTweenAngleBehavior.h"

namespace zavvo {

void ZTweenAngleBehavior::BehaviorSetup() {
    IdentifyTween();
    AddProperty("Angle", NumberField("lbl_dsp_angle", 0.f));
    TweenBehavior::BehaviorSetup();

    AddAction("SetTargetAngle", NumberField("lbl_dsp_set_rot", 0.f), Sets("Angle"));
    AddAction("RunTransitionAngle", Plain("lbl_dsp_run_transition_rotation"), &ZTweenAngleBehavior::RunTransitionAng);

    AddCondition("TransitionStartedAngle", Plain("lbl_dsp_transition_start_rotation"),
                 &TweenBehavior::TransitionStarted);
    AddCondition("TransitioningAngle", Plain("lbl_dsp_transitioning_rotation"), &TweenBehavior::Transitioning);
    AddCondition("TransitionCompleteAngle", Plain("lbl_transition_complete_rotation"),
                 &TweenBehavior::TransitionComplete);
}

} // namespace zavvo
