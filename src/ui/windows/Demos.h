#pragma once

#include "engine/input/Input.h"
#include "ui/windows/TimeManager.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {

/// For trying clips out on a window named "Red": keys 1 and 2 open and close it, 3 and 4 do so by force.
class DemoWindowManager final : public Component {
    Service<WindowManager> windows;

    void OnFrame() override {
        if (Input::WentDown(KeyCode::Alpha1))
            windows->OpenWindow("Red");
        if (Input::WentDown(KeyCode::Alpha2))
            windows->CloseWindow("Red");
        if (Input::WentDown(KeyCode::Alpha3))
            windows->OpenWindow("Red", {.force = true, .modal = true});
        if (Input::WentDown(KeyCode::Alpha4))
            windows->CloseWindow("Red", {.force = true});
    }
};

/// For trying the two clocks out.
class DemoTimeManager final : public Component {
public:
    void SetPauseTimer(TimersType type) { TimeManager::SetPause(type, !TimeManager::IsPaused(type)); }

    std::string buttonTextGUITimer;
    std::string buttonTextGameTimer;

private:
    void OnStart() override {
        buttonTextGUITimer = TimeManager::IsPaused(TimersType::GUI) ? "Unpause" : "Pause";
        buttonTextGameTimer = TimeManager::IsPaused(TimersType::Game) ? "Unpause" : "Pause";
    }
};

} // namespace zavvo
