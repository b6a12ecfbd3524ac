/*
 * Builds a background and a body as child windows and plays them in and out together. The body's
 * close clip decides when the window named `title` is closed, by force since the visible part is
 * over by then.
 */
#include "ui/windows/QVL_Panel.h"

#include "ui/windows/QVL_WindowManager.h"

namespace zavvo {

void QVL_Panel::OnCreate() {
    backgroundPanel = &QVL_CanvasWindow::Create("Background", &GetNode(), WindowClips::Fade());
    windowPanel = &QVL_CanvasWindow::Create("Window", &GetNode(), WindowClips::Pop());
    if (auto* own = GetNode().GetComponent<QVL_CanvasWindow>()) {
        if (title.empty())
            title = own->NameWindow;
        own->reopened.Subscribe(this, [this] { OnEnable(); });
    }
}

void QVL_Panel::OpenPanels() {
    leaving = false;
    backgroundPanel->Open();
    windowPanel->Open();
}

void QVL_Panel::ClosePanels(std::function<void()> then, bool force) {
    // A second call while the body still shows is dropped, and its `then` with it. A hidden body
    // does not block the call.
    if (std::exchange(leaving, true) && windowPanel->IsShown())
        return;
    const auto finish = [this, then = std::move(then)] {
        QVL_WindowManager::I().CloseWindow(title, {.force = true});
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

void QVL_Panel::OpenAnotherPanel(const QString& panelTitle) {
    QVL_WindowManager::I().OpenWindow(panelTitle.toStdString());
}

} // namespace zavvo
