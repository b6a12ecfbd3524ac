/*
 * Opens, closes and looks up windows by name. Opening and closing walk a snapshot of the list, so
 * callbacks may add or remove windows meanwhile. The manager just starts the clips; unforced ones
 * play on in later frames, several windows at the same time.
 */
#include "ui/windows/WindowManager.h"

namespace zavvo {

void WindowManager::OpenWindow(const Callback& onStartOpen, const Callback& onFinishOpen, std::string_view name,
                               bool force, bool modal, bool invertingClip) {
    for (const Handle<BaseWindow>& window : Named(name)) {
        if (!window || !CanOpen(window->State()))
            continue;
        Node& node = window->GetNode();
        // Has to be checked before `Open` sets `Opening`. Listeners get this event in place of the
        // enabling, which an active node does not go through again.
        if (window->State() == WindowStates::Closing && node.IsActive())
            window->reopened();
        node.SetActive(true);
        if (Panel* panel = node.GetComponent<Panel>())
            panel->Raise();
        if (window)
            window->Open(force, modal, invertingClip, onStartOpen, onFinishOpen);
    }
}

void WindowManager::CloseWindow(const Callback& onStartClose, const Callback& onFinishClose, std::string_view name,
                                bool force, bool invertingClip) {
    for (const Handle<BaseWindow>& window : Named(name)) {
        if (!window || !CanClose(window->State()))
            continue;
        // On an inactive node the window would play nothing and stay `Closing`, so it is activated
        // even to be closed.
        window->GetNode().SetActive(true);
        window->Close(force, invertingClip, onStartClose, onFinishClose, true);
    }
}

void WindowManager::CloseAllWindow() {
    for (BaseWindow* window : std::vector(Windows)) {
        if (window && CanClose(window->State())) {
            window->GetNode().SetActive(true);
            // Without force, so each window plays its close clip and deactivates its node at the
            // end.
            window->Close();
        }
    }
}

bool WindowManager::IsOpen(std::string_view name) const {
    return std::ranges::any_of(Windows, [&](const BaseWindow* window) {
        return window && window->NameWindow == name && CanClose(window->State());
    });
}

BaseWindow* WindowManager::GetWindow(std::string_view name) const {
    const auto named = Named(name);
    return named.empty() ? nullptr : named.front().Get();
}

std::vector<Handle<BaseWindow>> WindowManager::Named(std::string_view name) const {
    std::vector<Handle<BaseWindow>> named = Windows;
    std::erase_if(named, [&](const BaseWindow* window) { return !window || window->NameWindow != name; });
    return named;
}

} // namespace zavvo
