#include "ui/dialogs/MessagePanel.h"

#include "platform/QtText.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {
namespace {

/// What the message that shows, or is about to, says besides its title and text.
MessageOptions next;

} // namespace

void MessagePanel::Prepare(std::string titleKey, std::string messageKey, MessageOptions options) {
    title = std::move(titleKey);
    message = std::move(messageKey);
    next = std::move(options);
}

void MessagePanel::Show(std::string titleKey, std::string messageKey, MessageOptions options) {
    const bool modal = options.modal;
    Prepare(std::move(titleKey), std::move(messageKey), std::move(options));
    // The last message has been answered and is only playing out; this one would vanish with it.
    if (auto* panel = FindSceneInstance<MessagePanel>(); panel && panel->IsActiveAndEnabled() && panel->IsLeaving())
        panel->OnEnable();
    WindowManager::I().OpenWindow("MessagePanel", {.modal = modal});
}

void MessagePanel::OnEnable() {
    titleKey = ToQt(title);
    messageKey = ToQt(message);
    hintKey = ToQt(next.hint);
    commitKey = ToQt(next.commit);
    argumentText = ToQt(next.argument);
    emit changed();
    DialogWindow::OnEnable();
}

void MessagePanel::OnButtonOKClick() {
    if (IsLeaving())
        return;
    const std::function<void()> action = std::exchange(next, {}).onOk;
    ClosePanels();
    if (action)
        Guarded("A message's action", action);
}

void MessagePanel::OnDisable() {
    title = message = "";
    next = {};
}

} // namespace zavvo
