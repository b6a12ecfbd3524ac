#pragma once

#include "ui/windows/BaseWindow.h"

namespace zavvo {

/// One step of a scenario.
struct WindowInspector {
    Handle<BaseWindow> Window;
    bool Force = false;
    bool Modal = false;
    bool InvertingClip = false;
    /// True plays the open clip, false the close clip.
    bool AnimationState = true;
    float DelayBefore = 0;
    float DelayAfter = 0;
};

/// Plays windows' clips one after another, when asked to or when S is pressed. They stay `Opening` or `Closing`.
class WindowClipScenario final : public Component {
public:
    /// Does nothing while the scenario plays.
    void PlayScenario();

    std::vector<WindowInspector> Windows;

private:
    void OnFrame() override;
    Task ScenarioPlaying();

    TaskHandle scenarioPlaying;
};

} // namespace zavvo
