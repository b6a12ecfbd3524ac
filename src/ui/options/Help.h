#pragma once

#include "runtime/infra/Singletons.h"
#include "ui/options/WebView.h"

namespace zavvo {

/// The help pages, shown inside the application. It opens again at the page that was being read.
class Help : public QObject, public LocalSingletonBehaviour<Help> {
    Q_OBJECT
    /// For the screen that has a help button, whose click is `LoadCurr`.
    Q_PROPERTY(bool buttonShown MEMBER buttonShown NOTIFY changed)
    Q_PROPERTY(bool open MEMBER open NOTIFY changed)
    Q_PROPERTY(zavvo::WebView* webView MEMBER webView CONSTANT)

public:
    Q_INVOKABLE void LoadCurr();
    Q_INVOKABLE void LoadHome();
    Q_INVOKABLE void LoadFAQ();
    Q_INVOKABLE void LoadCommunity();
    /// On an upright screen it goes to the browser instead.
    void LoadArduino();
    Q_INVOKABLE void Close() { SetOpen(false); }
    /// Shows or hides the help button.
    void Show(bool show);

signals:
    void changed();

private:
    void OpenAt(const std::string& url);
    void SetOpen(bool value);

    WebView* webView = new WebView(this);
    bool buttonShown = true;
    bool open = false;
};

/// The same, in the feed.
class HelpDiscovery final : public Help {};

} // namespace zavvo
