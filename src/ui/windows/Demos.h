#pragma once

#include "engine/input/Input.h"
#include "ui/windows/QVL_TimeManager.h"
#include "ui/windows/QVL_WindowManager.h"

namespace zavvo {

/// For trying clips out on a window named "Red": keys 1 and 2 open and close it, 3 and 4 do so by force.
class DemoWindowManager final : public Component {
    void OnFrame() override {
        if (Input::WentDown(KeyCode::Alpha1))
            QVL_WindowManager::I().OpenWindow("Red");
        if (Input::WentDown(KeyCode::Alpha2))
            QVL_WindowManager::I().CloseWindow("Red");
        if (Input::WentDown(KeyCode::Alpha3))
            QVL_WindowManager::I().OpenWindow("Red", {.force = true, .modal = true});
        if (Input::WentDown(KeyCode::Alpha4))
            QVL_WindowManager::I().CloseWindow("Red", {.force = true});
    }
};

/// For trying the two clocks out.
class DemoTimeManager final : public Component {
public:
    void SetPauseTimer(QVL_TimersType type) { QVL_TimeManager::SetPause(type, !QVL_TimeManager::IsPaused(type)); }

    std::string buttonTextGUITimer;
    std::string buttonTextGameTimer;

private:
    void OnStart() override {
        buttonTextGUITimer = QVL_TimeManager::IsPaused(QVL_TimersType::GUI) ? "Unpause" : "Pause";
        buttonTextGameTimer = QVL_TimeManager::IsPaused(QVL_TimersType::Game) ? "Unpause" : "Pause";
    }
};

} // namespace zavvo
