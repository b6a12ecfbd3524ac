/*
 * Refreshes a list of devices once a second and passes the chosen name to
 * ArduinoConnectionManager, or switches to the window for typing one. Either way its own window
 * closes first.
 */
#include "hardware/board/ArduinoDevicePicker.h"

#include "hardware/board/ArduinoConnectionManager.h"
#include "hardware/board/BoardWindows.h"
#include "platform/serial/BluetoothAdapter.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {

void ArduinoDevicePicker::Pick(const QString& name) {
    Close();
    ArduinoConnectionManager::I().HandleOnDevicePicked(name.toStdString());
}

void ArduinoDevicePicker::TypeName() {
    Close();
    windows->OpenWindow(BoardWindows::Connect, {.modal = true});
}

void ArduinoDevicePicker::Close() {
    windows->CloseWindow(BoardWindows::Picker, {.force = true});
}

Task ArduinoDevicePicker::WatchDevices() {
    for (;;) {
        QVariantList found;
        for (const auto& [name, isSerialPort] : BluetoothAdapter::Devices())
            found.push_back(QVariantMap{{"name", QString::fromStdString(name)}, {"isSerialPort", isSerialPort}});
        // Copies the new list in and compares the old one with it, so listeners hear only of real
        // changes.
        if (std::exchange(devices, found) != found)
            emit changed();
        co_await Wait::RealSeconds(1);
    }
}

} // namespace zavvo
