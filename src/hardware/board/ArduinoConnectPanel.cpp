/*
 * Passes a typed port name, trimmed of surrounding blanks, on to ArduinoConnectionManager after
 * closing its own window, and offers the manager's guess as a name to start from.
 */
#include "hardware/board/ArduinoConnectPanel.h"

#include "hardware/board/ArduinoConnectionManager.h"
#include "hardware/board/BoardWindows.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {

QString ArduinoConnectPanel::GuessName() const {
    return QString::fromStdString(ArduinoConnectionManager::GuessName());
}

void ArduinoConnectPanel::Connect(const QString& port) {
    Close();
    ArduinoConnectionManager::I().Connect(port.trimmed().toStdString());
}

void ArduinoConnectPanel::Close() {
    windows->CloseWindow(BoardWindows::Connect, {.force = true});
}

} // namespace zavvo
