/*
 * Adds the "Size" target, the actions that set it and start the scaling, and three conditions that
 * the base tween answers. The run goes from the node's present local scale to "Size", so starting
 * it again midway begins from the scale reached by then.
 */
#include "behaviours/display/animation/ZTweenSizeBehavior.h"

namespace zavvo {

void ZTweenSizeBehavior::BehaviorSetup() {
    IdentifyTween();
    AddProperty("Size", VectorField("lbl_dsp_size", Vec3(1)));
    TweenBehavior::BehaviorSetup();

    AddAction("SetTargetSize", VectorField("lbl_dsp_set_scale", Vec3(0)), Sets("Size"));
    AddAction("RunTransitionSize", Plain("lbl_dsp_run_transition_scale"), &ZTweenSizeBehavior::RunTransitionSiz);

    AddCondition("TransitionStartedSize", Plain("lbl_dsp_transition_start_scale"), &TweenBehavior::TransitionStarted);
    AddCondition("TransitioningSize", Plain("lbl_dsp_transitioning_scale"), &TweenBehavior::Transitioning);
    AddCondition("TransitionCompleteSize", Plain("lbl_transition_complete_scale"), &TweenBehavior::TransitionComplete);
}

} // namespace zavvo
