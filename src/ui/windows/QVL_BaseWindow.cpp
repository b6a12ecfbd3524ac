/*
 * Opens and closes a window by stepping a clip's time once per frame. `SetAnimation` picks the
 * clip and raises `playAnimation`, `PlayAnimation` applies the poses through `SetClipTime`, and
 * `PlayAndSettle` waits for it before it gives the window its resting state. Either task stops
 * when the counter has changed, which lets a later call replace an earlier one.
 */
#include "ui/windows/QVL_BaseWindow.h"

#include "engine/World.h"
#include "engine/scene/Node.h"

namespace zavvo {

void QVL_BaseWindow::Open(bool force, bool modal, bool invertingClip, Callback onStartOpen, Callback onFinishOpen) {
    GetNode().SetActive(true);
    state = QVL_WindowStates::Opening;
    SetAnimation(true);
    StartTask(PlayAndSettle(PlayAnimation(force, modal, invertingClip, std::move(onStartOpen), std::move(onFinishOpen)),
                            QVL_WindowStates::Open, false));
}

void QVL_BaseWindow::Close(bool force, bool invertingClip, Callback onStartClose, Callback onFinishClose,
                           bool disable) {
    state = QVL_WindowStates::Closing;
    SetAnimation(false);
    StartTask(
        PlayAndSettle(PlayAnimation(force, false, invertingClip, std::move(onStartClose), std::move(onFinishClose)),
                      QVL_WindowStates::Close, disable));
}

void QVL_BaseWindow::SetAnimation(bool open) {
    ++playAnimation;
    CurrentClip = open ? &OpenClip : &CloseClip;
    maxTime = CurrentClip->TimeDuration();
}

void QVL_BaseWindow::SetClipTime(float value) {
    time = value;
    if (time >= 0)
        UpdateWindow();
}

Task QVL_BaseWindow::PlayAndSettle(Task clip, QVL_WindowStates settled, bool disable) {
    const unsigned mine = playAnimation;
    co_await std::move(clip);
    if (mine != playAnimation)
        co_return;
    // Finish callbacks have run by now and still saw the state from before. It is set ahead of the
    // deactivation, so whatever reacts to that finds the window settled.
    state = settled;
    if (disable)
        GetNode().SetActive(false);
}

Task QVL_BaseWindow::PlayAnimation(bool force, bool showShadow, bool invertingClip, Callback onStart,
                                   Callback onFinish) {
    constexpr float Step = 2 * World::PhysicsStep;
    const unsigned mine = playAnimation;
    showShadow ? ShowShadow() : HideShadow();
    if (onStart)
        Guarded("A window's callback", onStart);
    if (mine != playAnimation)
        co_return;

    // Unless forced, a clip carries on from the time an interrupted one left: stopped at 0.1, the
    // next starts at 0.1 of its own. A negative time means nothing was playing.
    if (force)
        SetClipTime(invertingClip ? 0 : maxTime);
    else if (time < 0)
        SetClipTime(invertingClip ? maxTime : 0);
    for (bool timeLeft = !force; timeLeft;) {
        timeLeft = invertingClip ? time > 0 : time < maxTime;
        // A negative time is not applied, and would leave a backward clip short of its first pose.
        SetClipTime(invertingClip ? std::max(time - Step, 0.f) : time + Step);
        co_await Wait::NextFrame();
        if (mine != playAnimation)
            co_return;
    }

    // Reset first, because the callback may start another clip, which would otherwise be wiped.
    CurrentClip = nullptr;
    time = -1;
    if (onFinish)
        onFinish();
}

} // namespace zavvo
