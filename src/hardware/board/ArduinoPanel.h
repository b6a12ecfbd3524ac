#pragma once

#include "engine/scene/Component.h"

#include "runtime/infra/Singletons.h"
#include <QObject>

namespace zavvo {

class WindowManager;

/// One of the panels that say how the board fares. Its face picks the words and the buttons by the window's name.
class ArduinoPanel final : public QObject, public Component {
    Q_OBJECT
    Q_PROPERTY(QString window MEMBER window CONSTANT)
    Q_PROPERTY(QString port MEMBER port NOTIFY changed)
    Q_PROPERTY(bool hasHelp MEMBER hasHelp NOTIFY changed)
    Q_PROPERTY(bool uploading MEMBER uploading NOTIFY changed)
    Q_PROPERTY(double progress MEMBER progress NOTIFY changed)
    Service<WindowManager> windows;

public:
    explicit ArduinoPanel(const char* window) : window(window) {}

    Q_INVOKABLE void Close();
    Q_INVOKABLE void Cancel();
    Q_INVOKABLE void ChooseDevice();
    Q_INVOKABLE void UploadSketch();
    Q_INVOKABLE void OpenBrowser();

signals:
    void changed();

private:
    void OnEnable() override;
    void OnFrame() override;
    /// Follows the upload, which the connection manager runs.
    void ShowUpload();

    QString window;
    QString port;
    bool hasHelp = false;
    bool uploading = false;
    double progress = 0;
};

} // namespace zavvo
