#include "ui/dialogs/MessagePanel.h"

#include "platform/QtText.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {

void MessagePanel::Show(std::string titleKey, std::string messageKey, bool modal, std::function<void()> onOk) {
    title = std::move(titleKey);
    message = std::move(messageKey);
    OnOKClick = std::move(onOk);
    // The last message has been answered and is only playing out; this one would vanish with it.
    if (auto* panel = FindSceneInstance<MessagePanel>(); panel && panel->IsActiveAndEnabled() && panel->IsLeaving())
        panel->OnEnable();
    WindowManager::I().OpenWindow("MessagePanel", {.modal = modal});
}

void MessagePanel::OnEnable() {
    titleKey = ToQt(title);
    messageKey = ToQt(message);
    hintKey = ToQt(hint);
    commitKey = ToQt(commit);
    argumentText = ToQt(argument);
    emit changed();
    DialogWindow::OnEnable();
}

void MessagePanel::OnButtonOKClick() {
    if (IsLeaving())
        return;
    const std::function<void()> action = std::exchange(OnOKClick, nullptr);
    hint.clear();
    argument.clear();
    commit = "btn_ok";
    ClosePanels();
    if (action)
        Guarded("A message's action", action);
}

void MessagePanel::OnDisable() {
    title = message = hint = argument = "";
    commit = "btn_ok";
    OnOKClick = nullptr;
}

} // namespace zavvo
