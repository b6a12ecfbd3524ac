#pragma once

#include "editor/project/SavePrompt.h"
#include "runtime/infra/Singletons.h"
#include "ui/ports/NextScenePort.h"

namespace zavvo {

class WindowManager;

/// The window "NextScenePanel", for when another project is about to take the open one's place.
class LibraryNextScenePanel final : public SavePrompt, public NextScenePort {
    Q_OBJECT
    Service<WindowManager> windows;

public:
    void Show(std::function<void()> goOn) override;

private:
    void OnCreate() override;
    void OnDestroy() override { Unplug(); }
    void OnLateFrame() override;
    void GoOn() override;

    std::function<void()> loadCallback;
};

} // namespace zavvo
