#pragma once

#include "runtime/infra/Singletons.h"
#include "ui/windows/CanvasWindow.h"

namespace zavvo {

class WindowManager;

/// A dialog, and the base of their controllers: a window made of a background that fades in and a body that pops up.
/// Its face is a `DialogFrame`. A derived class that overrides `OnCreate` or `OnEnable` calls the one here.
class DialogWindow : public QObject, public Component {
    Q_OBJECT
    Q_PROPERTY(zavvo::CanvasWindow* backgroundPanel MEMBER backgroundPanel CONSTANT)
    Q_PROPERTY(zavvo::CanvasWindow* windowPanel MEMBER windowPanel CONSTANT)
    Service<WindowManager> windows;

public:
    Q_INVOKABLE void OnButtonCancelClick() { ClosePanels(); }
    Q_INVOKABLE void OpenAnotherPanel(const QString& panelTitle);

    /// The name of the dialog's own window.
    std::string title;

protected:
    void OnCreate() override;
    /// Opens the two panels. Also runs when the window is opened again while it closes.
    void OnEnable() override { OpenPanels(); }

    void OpenPanels();
    /// Plays the panels out, closes the dialog's own window, and runs `then`. Does nothing while they are leaving, so
    /// a second click is no second answer.
    void ClosePanels(std::function<void()> then = {}, bool force = false);
    bool IsLeaving() const { return leaving; }

    CanvasWindow* backgroundPanel = nullptr;
    CanvasWindow* windowPanel = nullptr;

private:
    bool leaving = false;
};

} // namespace zavvo
