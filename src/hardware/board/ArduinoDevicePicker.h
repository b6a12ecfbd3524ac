#pragma once

#include "engine/scene/Component.h"

#include "runtime/infra/Singletons.h"
#include <QObject>
#include <QVariantList>

namespace zavvo {

class WindowManager;

/// Lists the serial ports and the paired Bluetooth devices, and hands the chosen one to the connection manager.
class ArduinoDevicePicker final : public QObject, public Component {
    Q_OBJECT
    /// Each has a `name` and an `isSerialPort`.
    Q_PROPERTY(QVariantList devices MEMBER devices NOTIFY changed)
    Service<WindowManager> windows;

public:
    Q_INVOKABLE void Pick(const QString& name);
    Q_INVOKABLE void TypeName();
    Q_INVOKABLE void Close();

signals:
    void changed();

private:
    void OnEnable() override { StartTask(WatchDevices()); }
    Task WatchDevices();

    QVariantList devices;
};

} // namespace zavvo
