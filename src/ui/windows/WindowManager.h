#pragma once

#include "runtime/infra/Singletons.h"
#include "ui/stack/Panel.h"
#include "ui/windows/CanvasWindow.h"

namespace zavvo {

/// Opens and closes the scene's windows by name. Every window of a name is acted on; an unknown name does nothing.
class WindowManager final : public LocalSingletonBehaviour<WindowManager> {
public:
    using Callback = BaseWindow::Callback;

    /// Does nothing to a window that stands open.
    void OpenWindow(const Callback& onStartOpen, const Callback& onFinishOpen, std::string_view name, bool force,
                    bool modal, bool invertingClip);
    void CloseWindow(const Callback& onStartClose, const Callback& onFinishClose, std::string_view name, bool force,
                     bool invertingClip);
    void CloseAllWindow();

    /// The usual calls, for short.
    struct How {
        bool force = false;
        bool modal = false;
        Callback onFinish = {};
    };
    void OpenWindow(std::string_view name) { OpenWindow({}, {}, name, false, false, false); }
    void OpenWindow(std::string_view name, const How& how) {
        OpenWindow({}, how.onFinish, name, how.force, how.modal, false);
    }
    void CloseWindow(std::string_view name) { CloseWindow({}, {}, name, false, false); }
    void CloseWindow(std::string_view name, const How& how) { CloseWindow({}, how.onFinish, name, how.force, false); }

    /// Also while it opens or closes.
    bool IsOpen(std::string_view name) const;
    BaseWindow* GetWindow(std::string_view name) const;

    static bool CanOpen(WindowStates state) { return state != WindowStates::Open; }
    static bool CanClose(WindowStates state) { return state != WindowStates::Close; }

    std::vector<Handle<BaseWindow>> Windows;

private:
    std::vector<Handle<BaseWindow>> Named(std::string_view name) const;
};

/// Adds a closed window of that name to the scene, with a controller on it. The controller is enabled, and its face
/// shown, while the window is open.
template <Controller T, class... Args>
T& AddWindow(const std::string& name, Tier tier = Tier::Dialogs, WindowClips clips = WindowClips::None(),
             Args&&... args) {
    CanvasWindow& window = CanvasWindow::Create(name, nullptr, std::move(clips));
    WindowManager::I().Windows.emplace_back(&window);
    T& controller = window.GetNode().AddComponent<T>(std::forward<Args>(args)...);
    window.GetNode().AddComponent<Panel>(controller, tier);
    return controller;
}

} // namespace zavvo
