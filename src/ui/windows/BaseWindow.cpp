/*
 * Runs a window's clip as two nested tasks: the inner one moves the clip's time frame by frame,
 * the outer one then settles the state and may deactivate the node. Both remember the value of
 * `playAnimation` and give up once it has moved on, so the newest request wins. `SetAnimation`
 * raises that counter and therefore has to run before the tasks are started.
 */
#include "ui/windows/BaseWindow.h"

#include "engine/World.h"
#include "engine/scene/Node.h"

namespace zavvo {

void BaseWindow::Open(bool force, bool modal, bool invertingClip, Callback onStartOpen, Callback onFinishOpen) {
    GetNode().SetActive(true);
    state = WindowStates::Opening;
    SetAnimation(true);
    StartTask(PlayAndSettle(PlayAnimation(force, modal, invertingClip, std::move(onStartOpen), std::move(onFinishOpen)),
                            WindowStates::Open, false));
}

void BaseWindow::Close(bool force, bool invertingClip, Callback onStartClose, Callback onFinishClose, bool disable) {
    state = WindowStates::Closing;
    SetAnimation(false);
    StartTask(
        PlayAndSettle(PlayAnimation(force, false, invertingClip, std::move(onStartClose), std::move(onFinishClose)),
                      WindowStates::Close, disable));
}

void BaseWindow::SetAnimation(bool open) {
    ++playAnimation;
    CurrentClip = open ? &OpenClip : &CloseClip;
    maxTime = CurrentClip->TimeDuration();
}

void BaseWindow::SetClipTime(float value) {
    time = value;
    if (time >= 0)
        UpdateWindow();
}

Task BaseWindow::PlayAndSettle(Task clip, WindowStates settled, bool disable) {
    const unsigned mine = playAnimation;
    co_await std::move(clip);
    // The clip's own finish callback may have opened or closed the window again; settling now
    // would overwrite that newer state.
    if (mine != playAnimation)
        co_return;
    state = settled;
    if (disable)
        GetNode().SetActive(false);
}

Task BaseWindow::PlayAnimation(bool force, bool showShadow, bool invertingClip, Callback onStart, Callback onFinish) {
    constexpr float Step = 2 * World::PhysicsStep;
    const unsigned mine = playAnimation;
    showShadow ? ShowShadow() : HideShadow();
    if (onStart)
        Guarded("A window's callback", onStart);
    if (mine != playAnimation)
        co_return;

    if (force)
        SetClipTime(invertingClip ? 0 : maxTime);
    else if (time < 0)
        SetClipTime(invertingClip ? maxTime : 0);
    for (bool timeLeft = !force; timeLeft;) {
        // Tested before the step, so one more pass follows the one that reaches the end: with a
        // step of 2 and a length of 5, a forward run sets 2, 4, 6 and 8, a backward one 3, 1, 0
        // and 0.
        timeLeft = invertingClip ? time > 0 : time < maxTime;
        // A negative time is not applied, and would leave a backward clip short of its first pose.
        SetClipTime(invertingClip ? std::max(time - Step, 0.f) : time + Step);
        co_await Wait::NextFrame();
        if (mine != playAnimation)
            co_return;
    }

    CurrentClip = nullptr;
    time = -1;
    if (onFinish)
        onFinish();
}

} // namespace zavvo
