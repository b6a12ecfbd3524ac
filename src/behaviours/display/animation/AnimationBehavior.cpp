/*
 * Runs a timed animation as a task and records its start and end for the conditions. Subclasses
 * supply the visible part through BeginAnimation, ShowStep and EndAnimation. Start and end are
 * collected in sinceLastFrame, and OnFrame hands them to thisFrame, which the conditions read.
 */
#include "behaviours/display/animation/AnimationBehavior.h"

#include "engine/Time.h"

namespace zavvo {

void AnimationBehavior::AddProgressConditions() {
    AddCondition("TransitionStarted", Plain("lbl_dsp_transition_start"), &AnimationBehavior::TransitionStarted);
    AddCondition("Transitioning", Plain("lbl_dsp_transitioning"), &AnimationBehavior::Transitioning);
    AddCondition("TransitionComplete", Plain("lbl_transition_complete"), &AnimationBehavior::TransitionComplete);
}

void AnimationBehavior::RunAnimation(Start start, Clock clock) {
    if (transitioning)
        return;
    animation.Stop();
    // "Speed" is read once here, so changing it affects the next run, not this one.
    animation = StartTask(Animate(start, clock, Get("Speed").ToFloat()));
}

Task AnimationBehavior::Animate(Start start, Clock clock, float seconds) {
    if (start == Start::AfterPhysicsStep)
        co_await Wait::PhysicsStep();
    BeginAnimation();
    sinceLastFrame.started = transitioning = true;

    const bool countsDown = clock == Clock::Remaining;
    float time = countsDown ? seconds : 0;
    // With 0.5 seconds and frames of 0.2, the elapsed shares are 0.4, 0.8 and 1.2, the remaining
    // ones 0.6, 0.2 and -0.2. With 0 seconds no step is shown, so nothing is divided by zero.
    while (countsDown ? time > 0 : time < seconds) {
        time += countsDown ? -Time::Delta() : Time::Delta();
        ShowStep(time / seconds);
        co_await Wait::NextFrame();
    }

    transitioning = false;
    sinceLastFrame.ended = true;
    EndAnimation();
}

void AnimationBehavior::StopAnimation() {
    animation.Stop();
    // A stopped task never reaches its own reset, and a flag left set would make RunAnimation
    // refuse every later start.
    transitioning = false;
    sinceLastFrame = thisFrame = {};
}

void AnimationBehavior::TakeScaleOf(const ZBehavior& source) {
    if (const auto* animated = dynamic_cast<const AnimationBehavior*>(&source))
        GetNode().SetLocalScale(animated->originalScale);
}

} // namespace zavvo
