#include "editor/project/LibraryNextScenePanel.h"

#include "runtime/scene/EnvironmentManager.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {

void LibraryNextScenePanel::OnCreate() {
    SavePrompt::OnCreate();
    Plug();
}

void LibraryNextScenePanel::Show(std::function<void()> goOn) {
    loadCallback = std::move(goOn);
    windows->OpenWindow(title);
}

void LibraryNextScenePanel::OnLateFrame() {
    // A game that asks in every frame would bring the prompt back for ever, over the Stop button.
    if (EnvironmentManager* scene = EnvironmentManager::Instance(); scene->Play().IsPlaying() && !IsLeaving())
        scene->Play().Stop();
}

void LibraryNextScenePanel::GoOn() {
    if (loadCallback)
        std::exchange(loadCallback, {})();
}

} // namespace zavvo
