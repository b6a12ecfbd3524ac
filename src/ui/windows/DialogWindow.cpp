/*
 * Leads a dialog through its two panels. On leaving, the end of the body's close clip closes the
 * dialog's own window by force, and `leaving` stays set until the panels are opened again.
 */
#include "ui/windows/DialogWindow.h"

#include "ui/windows/WindowManager.h"

namespace zavvo {

void DialogWindow::OnCreate() {
    backgroundPanel = &CanvasWindow::Create("Background", &GetNode(), WindowClips::Fade());
    windowPanel = &CanvasWindow::Create("Window", &GetNode(), WindowClips::Pop());
    if (auto* own = GetNode().GetComponent<CanvasWindow>()) {
        if (title.empty())
            title = own->NameWindow;
        // The node stays active in this case, so the enabling is replayed by hand; the virtual
        // call reaches derived classes too.
        own->reopened.Subscribe(this, [this] { OnEnable(); });
    }
}

void DialogWindow::OpenPanels() {
    leaving = false;
    backgroundPanel->Open();
    windowPanel->Open();
}

void DialogWindow::ClosePanels(std::function<void()> then, bool force) {
    if (std::exchange(leaving, true) && windowPanel->IsShown())
        return;
    // Runs as the body's finish callback, so `then` is dropped if the body is opened again before
    // its clip ends.
    const auto finish = [this, then = std::move(then)] {
        windows->CloseWindow(title, {.force = true});
        if (then)
            then();
    };
    backgroundPanel->Close(force, false);
    // A dialog may decide to leave before it has shown itself, while its window is still being opened.
    if (windowPanel->IsShown())
        windowPanel->Close(force, false, {}, finish);
    else
        CallLater(0, finish);
}

void DialogWindow::OpenAnotherPanel(const QString& panelTitle) {
    windows->OpenWindow(panelTitle.toStdString());
}

} // namespace zavvo
