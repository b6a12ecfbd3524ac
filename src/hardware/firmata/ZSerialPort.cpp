/*
 * Opens a serial port from the settings that `InitWith` stores, and reads it a byte at a time. An
 * empty read and a closed port both throw SerialError, told apart by their kind.
 */
#include "hardware/firmata/ZSerialPort.h"

#include "hardware/firmata/Arduino.h"
#include "platform/serial/SerialSystem.h"

namespace zavvo::Pinfolk {

using namespace std::chrono_literals;

void ZSerialPort::InitWith(const std::string& name) {
    config = {.PortName = name, .BaudRate = Arduino::DefaultBaud, .ReadTimeOut = 1ms};
}

void ZSerialPort::OpenPort() {
    // If opening throws, `port` keeps its earlier value and the control lines are not touched.
    port = SerialSystem::Current().Open(config);
    port->SetDtr(true);
    port->SetRts(true);
}

std::vector<std::string> ZSerialPort::GetNames() const {
    return SerialSystem::Current().PortNames();
}

int ZSerialPort::Read() {
    std::uint8_t byte = 0;
    // A count of 0 means the wait ran out; returning 0 instead would look like a real zero byte.
    if (OpenedPort().Read({&byte, 1}) == 0)
        throw SerialError(SerialError::Kind::Timeout, "Nothing has arrived from " + config.PortName);
    return byte;
}

void ZSerialPort::HandleStart() {
    if (Arduino::instance)
        Arduino::instance->reportVersion();
}

SerialPort& ZSerialPort::OpenedPort() {
    if (!port)
        throw SerialError(SerialError::Kind::Other, config.PortName + " is closed");
    return *port;
}

} // namespace zavvo::Pinfolk
