/*
 * Steps through windows one at a time in a single long task, started by a call or a key. It drives
 * each clip directly instead of through `Open` and `Close`, so nothing settles the state or
 * deactivates the node afterwards.
 */
#include "ui/windows/WindowClipScenario.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace zavvo {

void WindowClipScenario::PlayScenario() {
    if (!scenarioPlaying.IsRunning())
        scenarioPlaying = StartTask(ScenarioPlaying());
}

void WindowClipScenario::OnFrame() {
    if (Input::WentDown(KeyCode::S))
        PlayScenario();
}

Task WindowClipScenario::ScenarioPlaying() {
    const std::vector<WindowInspector> steps = Windows;
    for (const WindowInspector& step : steps) {
        co_await Wait::Seconds(step.DelayBefore);
        BaseWindow& window = *step.Window;
        window.GetNode().SetActive(true);
        window.SetAnimation(step.AnimationState);
        window.SetState(step.AnimationState ? WindowStates::Opening : WindowStates::Closing);
        // On the window itself, so that the clip ends with it.
        const TaskHandle clip =
            window.StartTask(window.PlayAnimation(step.Force, step.Modal, step.InvertingClip, {}, {}));
        co_await clip;
        // Adds to the next step's `DelayBefore`: 0.5 here and 0.25 there make 0.75 seconds between
        // the clips.
        co_await Wait::Seconds(step.DelayAfter);
    }
}

} // namespace zavvo
