#pragma once

#include "engine/scene/Component.h"

#include "runtime/infra/Singletons.h"
#include <QObject>

namespace zavvo {

class WindowManager;

/// Covers the editor while an asset is on its way to the server, and says how far it has come.
class LibraryUploadBlocker final : public QObject, public Component {
    Q_OBJECT
    Q_PROPERTY(int percent MEMBER percent NOTIFY changed)
    Service<WindowManager> windows;

public:
    static constexpr const char* WindowName = "UploadBlocker";

    void Show();
    void Hide();
    void SetPercent(int value);

signals:
    void changed();

private:
    int percent = 0;
};

} // namespace zavvo
