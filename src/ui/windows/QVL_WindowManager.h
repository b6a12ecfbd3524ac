#pragma once

#include "runtime/infra/Singletons.h"
#include "ui/stack/Panel.h"
#include "ui/windows/QVL_CanvasWindow.h"

namespace zavvo {

/// Opens and closes the scene's windows by name. Every window of a name is acted on; an unknown name does nothing.
class QVL_WindowManager final : public LocalSingletonBehaviour<QVL_WindowManager> {
public:
    using Callback = QVL_BaseWindow::Callback;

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
    QVL_BaseWindow* GetWindow(std::string_view name) const;

    static bool CanOpen(QVL_WindowStates state) { return state != QVL_WindowStates::Open; }
    static bool CanClose(QVL_WindowStates state) { return state != QVL_WindowStates::Close; }

    std::vector<Handle<QVL_BaseWindow>> Windows;

private:
    std::vector<Handle<QVL_BaseWindow>> Named(std::string_view name) const;
};

/// Adds a closed window of that name to the scene, with a controller on it. The controller is enabled, and its face
/// shown, while the window is open.
template <Controller T, class... Args>
T& AddWindow(const std::string& name, Tier tier = Tier::Dialogs, WindowClips clips = WindowClips::None(),
             Args&&... args) {
    QVL_CanvasWindow& window = QVL_CanvasWindow::Create(name, nullptr, std::move(clips));
    QVL_WindowManager::I().Windows.emplace_back(&window);
    T& controller = window.GetNode().AddComponent<T>(std::forward<Args>(args)...);
    window.GetNode().AddComponent<Panel>(controller, tier);
    return controller;
}

} // namespace zavvo
