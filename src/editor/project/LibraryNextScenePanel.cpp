#include "editor/project/LibraryNextScenePanel.h"

#include "runtime/scene/ZEnvironmentManager.h"
#include "ui/windows/QVL_WindowManager.h"

namespace zavvo {

void LibraryNextScenePanel::OnCreate() {
    SavePrompt::OnCreate();
    Plug();
}

void LibraryNextScenePanel::Show(std::function<void()> goOn) {
    loadCallback = std::move(goOn);
    QVL_WindowManager::I().OpenWindow(title);
}

void LibraryNextScenePanel::OnLateFrame() {
    // A game that asks in every frame would bring the prompt back for ever, over the Stop button.
    if (ZEnvironmentManager* scene = ZEnvironmentManager::GetInstance(); scene->IsPlaying() && !IsLeaving())
        scene->Stop();
}

void LibraryNextScenePanel::GoOn() {
    if (loadCallback)
        std::exchange(loadCallback, {})();
}

} // namespace zavvo
