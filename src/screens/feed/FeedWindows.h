#pragma once

#include "platform/system/Desktop.h"
#include "services/api/ApiConsts.h"
#include "ui/windows/DialogWindow.h"

namespace zavvo {

/// The window "LoadingPanel": a spinner that keeps the pointer from the feed.
class LoadingPanel final : public QObject, public Component {
    Q_OBJECT
};

/// The window "ForceUpdatePanel": the server knows of a newer version.
class ForceUpdatePanel final : public DialogWindow {
    Q_OBJECT

public:
    Q_INVOKABLE void OnForceUpdate() { Desktop::OpenUrl(ApiConsts::Store()); }
};

} // namespace zavvo
