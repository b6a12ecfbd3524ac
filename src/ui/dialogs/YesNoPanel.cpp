#include "ui/dialogs/YesNoPanel.h"

#include "platform/QtText.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {

void YesNoPanel::Ask(std::string titleKey, std::string messageKey, std::function<void()> onYes,
                     std::function<void()> onNo, Buttons buttons, std::string_view window) {
    BaseWindow* frame = WindowManager::I().GetWindow(window);
    auto* panel = frame ? frame->GetNode().GetComponent<YesNoPanel>() : nullptr;
    if (!panel)
        return;
    title = std::move(titleKey);
    message = std::move(messageKey);
    OnYesClick = std::move(onYes);
    OnNoClick = std::move(onNo);
    // Over a question that is still open: Yes must never do something other than what the dialog says.
    if (panel->IsActiveAndEnabled() && !panel->IsLeaving())
        panel->OnEnable();
    WindowManager::I().OpenWindow(window, {.modal = true});
    if (buttons == Buttons::Delete)
        panel->DeleteButton();
    else if (buttons == Buttons::Save)
        panel->SaveButton();
}

void YesNoPanel::OnEnable() {
    titleKey = ToQt(title);
    messageKey = ToQt(message);
    NormalButton();
    DialogWindow::OnEnable();
}

void YesNoPanel::SetButtons(const QString& yes, const QString& no) {
    yesKey = yes;
    noKey = no;
    emit changed();
}

void YesNoPanel::Answer(const std::function<void()>& action) {
    ClosePanels([action] {
        // The action may ask the next question, which must not inherit these.
        OnYesClick = OnNoClick = nullptr;
        if (action)
            action();
    });
}

void YesNoPanel::OnDisable() {
    title = message = "";
    OnYesClick = OnNoClick = nullptr;
}

} // namespace zavvo
