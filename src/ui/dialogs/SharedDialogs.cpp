/*
 * Builds the two shared dialogs and makes them reachable through `DialogPort` and, for the
 * message, as a page too. Page and message are tied both ways: opening the page opens the
 * message's window, and when the message is disabled its page is closed.
 */
#include "ui/dialogs/SharedDialogs.h"

#include "runtime/ports/DialogPort.h"
#include "ui/dialogs/MessagePanel.h"
#include "ui/dialogs/YesNoPanel.h"
#include "ui/pages/PageManager.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {
namespace {

const std::string Message = "MessagePanel";

/// Stands on the message's node, to close the message's page with it.
class SharedDialogs final : public Component, public DialogPort {
    void OnCreate() override { Plug(); }
    void OnDestroy() override { Unplug(); }
    // The page manager may not exist when the message goes, so that is asked first.
    void OnDisable() override {
        if (PageManager::Inited())
            PageManager::ForceClose(Message, "Close");
    }

    void ShowMessage(const std::string& title, const std::string& message, Answer onOk) override {
        // The options not named here keep their defaults: a modal window, "btn_ok" on the button,
        // and no hint.
        MessagePanel::Show(title, message, {.onOk = std::move(onOk)});
    }
    void AskYesNo(const std::string& title, const std::string& message, Answer onYes, Answer onNo) override {
        YesNoPanel::Ask(title, message, std::move(onYes), std::move(onNo));
    }
    void OpenWindow(const std::string& name) override { WindowManager::I().OpenWindow(name); }
};

} // namespace

void AddSharedDialogs() {
    AddWindow<YesNoPanel>(YesNoPanel::Window, Tier::Alerts);
    AddWindow<MessagePanel>(Message, Tier::Alerts).GetNode().AddComponent<SharedDialogs>();

    Node& page = Node::Create("MessagePage");
    // The page brings no text of its own. `MessagePanel::Prepare` must have run before it opens,
    // because the message reads its keys as it is enabled.
    page.AddComponent<PageWindowEvents>().OnBeforeOpen.Subscribe(
        [](PageWindow&) { WindowManager::I().OpenWindow(Message, {.modal = true}); });
    PageManager::I().AddPage(Message, {&page.AddComponent<PageWindow>()});
}

} // namespace zavvo
