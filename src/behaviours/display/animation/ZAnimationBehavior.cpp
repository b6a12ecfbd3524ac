/*
 * Runs a timed animation as a single task that calls BeginAnimation, then ShowStep once a frame,
 * then EndAnimation.
 */
#include "behaviours/display/animation/ZAnimationBehavior.h"

#include "engine/Time.h"

namespace zavvo {

void ZAnimationBehavior::AddProgressConditions() {
    AddCondition("TransitionStarted", Plain("lbl_dsp_transition_start"), &ZAnimationBehavior::TransitionStarted);
    AddCondition("Transitioning", Plain("lbl_dsp_transitioning"), &ZAnimationBehavior::Transitioning);
    AddCondition("TransitionComplete", Plain("lbl_transition_complete"), &ZAnimationBehavior::TransitionComplete);
}

// A task that still waits for its physics step has not set `transitioning`, so it is stopped here
// and replaced. "Speed" is the duration in seconds.
void ZAnimationBehavior::RunAnimation(Start start, Clock clock) {
    if (transitioning)
        return;
    animation.Stop();
    animation = StartTask(Animate(start, clock, Get("Speed").ToFloat()));
}

Task ZAnimationBehavior::Animate(Start start, Clock clock, float seconds) {
    if (start == Start::AfterPhysicsStep)
        co_await Wait::PhysicsStep();
    BeginAnimation();
    sinceLastFrame.started = transitioning = true;

    const bool countsDown = clock == Clock::Remaining;
    float time = countsDown ? seconds : 0;
    while (countsDown ? time > 0 : time < seconds) {
        // The last share can pass the end: 0.5 s in frames of 0.2 s counts down through 0.6, 0.2
        // and -0.2.
        time += countsDown ? -Time::Delta() : Time::Delta();
        ShowStep(time / seconds);
        co_await Wait::NextFrame();
    }

    transitioning = false;
    sinceLastFrame.ended = true;
    EndAnimation();
}

// EndAnimation is not called here, so a subclass that needs its effect must see to that itself.
void ZAnimationBehavior::StopAnimation() {
    animation.Stop();
    transitioning = false;
    sinceLastFrame = thisFrame = {};
}

void ZAnimationBehavior::TakeScaleOf(const ZBehavior& source) {
    if (const auto* animated = dynamic_cast<const ZAnimationBehavior*>(&source))
        GetNode().SetLocalScale(animated->originalScale);
}

} // namespace zavvo
