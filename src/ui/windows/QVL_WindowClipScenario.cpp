/*
 * Plays a list of window clips in sequence, waiting out each clip and the pauses around it before
 * the next step. The task handle keeps it to one run at a time, so pressing S during a run changes
 * nothing.
 */
#include "ui/windows/QVL_WindowClipScenario.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace zavvo {

void QVL_WindowClipScenario::PlayScenario() {
    if (!scenarioPlaying.IsRunning())
        scenarioPlaying = StartTask(ScenarioPlaying());
}

void QVL_WindowClipScenario::OnFrame() {
    if (Input::WentDown(KeyCode::S))
        PlayScenario();
}

Task QVL_WindowClipScenario::ScenarioPlaying() {
    // A copy, so edits to `Windows` during a run take effect in the next one.
    const std::vector<QVL_WindowInspector> steps = Windows;
    for (const QVL_WindowInspector& step : steps) {
        co_await Wait::Seconds(step.DelayBefore);
        QVL_BaseWindow& window = *step.Window;
        window.GetNode().SetActive(true);
        window.SetAnimation(step.AnimationState);
        window.SetState(step.AnimationState ? QVL_WindowStates::Opening : QVL_WindowStates::Closing);
        // On the window itself, so that the clip ends with it.
        const TaskHandle clip =
            window.StartTask(window.PlayAnimation(step.Force, step.Modal, step.InvertingClip, {}, {}));
        co_await clip;
        co_await Wait::Seconds(step.DelayAfter);
    }
}

} // namespace zavvo
