#pragma once

#include "engine/scene/Component.h"

#include "runtime/infra/Singletons.h"
#include <QObject>

namespace zavvo {

class WindowManager;

/// Takes the name of a port that the picker does not list.
class ArduinoConnectPanel final : public QObject, public Component {
    Q_OBJECT
    Service<WindowManager> windows;

public:
    Q_INVOKABLE QString GuessName() const;
    Q_INVOKABLE void Connect(const QString& port);
    Q_INVOKABLE void Close();
};

} // namespace zavvo
