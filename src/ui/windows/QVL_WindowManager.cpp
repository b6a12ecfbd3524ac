/*
 * Finds windows by name and passes requests on to those whose state allows them. It works on
 * copies of the list, because opening and closing can run code that changes it, and tests each
 * window when its turn comes. Callbacks are handed to every match, so two windows of one name each
 * get them.
 */
#include "ui/windows/QVL_WindowManager.h"

namespace zavvo {

void QVL_WindowManager::OpenWindow(const Callback& onStartOpen, const Callback& onFinishOpen, std::string_view name,
                                   bool force, bool modal, bool invertingClip) {
    for (const Handle<QVL_BaseWindow>& window : Named(name)) {
        if (!window || !CanOpen(window->State()))
            continue;
        Node& node = window->GetNode();
        // Read before `Open` changes the state. Activating a node that is already active would not
        // announce the opening, so the event does.
        if (window->State() == QVL_WindowStates::Closing && node.IsActive())
            window->reopened();
        node.SetActive(true);
        if (Panel* panel = node.GetComponent<Panel>())
            panel->Raise();
        // Event handlers, the activation or `Raise` may have destroyed the window since the first
        // test.
        if (window)
            window->Open(force, modal, invertingClip, onStartOpen, onFinishOpen);
    }
}

void QVL_WindowManager::CloseWindow(const Callback& onStartClose, const Callback& onFinishClose, std::string_view name,
                                    bool force, bool invertingClip) {
    for (const Handle<QVL_BaseWindow>& window : Named(name)) {
        if (!window || !CanClose(window->State()))
            continue;
        window->GetNode().SetActive(true);
        window->Close(force, invertingClip, onStartClose, onFinishClose, true);
    }
}

void QVL_WindowManager::CloseAllWindow() {
    for (QVL_BaseWindow* window : std::vector(Windows)) {
        if (window && CanClose(window->State())) {
            window->GetNode().SetActive(true);
            window->Close();
        }
    }
}

bool QVL_WindowManager::IsOpen(std::string_view name) const {
    return std::ranges::any_of(Windows, [&](const QVL_BaseWindow* window) {
        return window && window->NameWindow == name && CanClose(window->State());
    });
}

QVL_BaseWindow* QVL_WindowManager::GetWindow(std::string_view name) const {
    const auto named = Named(name);
    // Of several windows with this name, the earliest in `Windows` is returned.
    return named.empty() ? nullptr : named.front().Get();
}

std::vector<Handle<QVL_BaseWindow>> QVL_WindowManager::Named(std::string_view name) const {
    std::vector<Handle<QVL_BaseWindow>> named = Windows;
    std::erase_if(named, [&](const QVL_BaseWindow* window) { return !window || window->NameWindow != name; });
    return named;
}

} // namespace zavvo
