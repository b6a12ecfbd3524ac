/*
 * Moves a node from its present local position to the one in "Position" by handing both to the
 * base's RunTween. With "SetPositionToObject" on, a run first copies the place of the object named
 * in "TargetObject" into "Position". The copy is made once per run, so the tween does not follow
 * an object that moves on afterwards.
 */
#include "behaviours/display/animation/ZTweenPositionBehavior.h"

#include "runtime/scene/EnvironmentManager.h"

namespace zavvo {

void ZTweenPositionBehavior::BehaviorSetup() {
    IdentifyTween();
    AddProperty("Position", VectorField("lbl_dsp_pos", Vec3(0)));
    TweenBehavior::BehaviorSetup();

    AddProperty("TargetObject", OtherObjectChoice("lbl_dsp_obj").Hint(&EditorHints::allowNone, true));
    AddAction("SetTargetObject", OtherObjectChoice("lbl_dsp_set_obj").Hint(&EditorHints::allowNone, true),
              [](ZTweenPositionBehavior& self, const ZSceneObject& target) {
                  // Keeps the name and not the object, so each run looks the object up afresh.
                  self.SetProperty("TargetObject", target.Name());
              });
    AddProperty("SetPositionToObject", Toggle("lbl_dsp_set_pos_obj", false));
    AddAction("SetPositionToObject", Toggle("lbl_dsp_set_pos_obj", false), Sets("SetPositionToObject"));
    AddAction("SetTargetPosition", VectorField("lbl_dsp_set_pos", Vec3(0)), Sets("Position"));
    AddAction("RunTransitionPosition", Plain("lbl_dsp_run_transition_pos"), &ZTweenPositionBehavior::RunTransitionPos);

    AddCondition("TransitionStartedPosition", Plain("lbl_dsp_transition_start_pos"), &TweenBehavior::TransitionStarted);
    AddCondition("TransitioningPosition", Plain("lbl_dsp_transitioning_pos"), &TweenBehavior::Transitioning);
    AddCondition("TransitionCompletePosition", Plain("lbl_transition_complete_pos"),
                 &TweenBehavior::TransitionComplete);
}

void ZTweenPositionBehavior::RunTransitionPos() {
    if (Get("SetPositionToObject").ToBool()) {
        const ZObject* target = environmentManager->GetObject(Get("TargetObject").ToText());
        // When no object is found, the action ends with "Position" untouched and no tween started.
        if (!target)
            return;
        SetProperty("Position", target->GetNode().LocalPosition());
        // This changes the property itself, as the line above does. Both keep their new values for
        // later runs, even after the toggle is switched off, until something sets them again.
        SetProperty("Relative", false);
    }
    RunTween(GetNode().LocalPosition(), Get("Position").ToVec3());
}

} // namespace zavvo
