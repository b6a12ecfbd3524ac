/*
 * Carries the client's bytes over a serial port that is held in `port` only while open. `InitWith`
 * must set `config` before `OpenPort` uses it; reads and writes then go through `OpenedPort`,
 * which throws if there is no port.
 */
#include "hardware/firmata/SerialChannel.h"

#include "hardware/firmata/Arduino.h"
#include "platform/serial/SerialSystem.h"

namespace zavvo::Firmata {

using namespace std::chrono_literals;

void SerialChannel::InitWith(const std::string& name) {
    // The short timeout keeps an empty read from holding up the frame.
    config = {.PortName = name, .BaudRate = Arduino::DefaultBaud, .ReadTimeOut = 1ms};
}

void SerialChannel::OpenPort() {
    port = SerialSystem::Current().Open(config);
    port->SetDtr(true);
    port->SetRts(true);
}

std::vector<std::string> SerialChannel::GetNames() const {
    return SerialSystem::Current().PortNames();
}

int SerialChannel::Read() {
    std::uint8_t byte = 0;
    // The client takes this kind as the end of the input for now, whereas the `Other` thrown by
    // `OpenedPort` passes through it.
    if (OpenedPort().Read({&byte, 1}) == 0)
        throw SerialError(SerialError::Kind::Timeout, "Nothing has arrived from " + config.PortName);
    return byte;
}

void SerialChannel::HandleStart() {
    if (Arduino::instance)
        Arduino::instance->reportVersion();
}

SerialPort& SerialChannel::OpenedPort() {
    if (!port)
        throw SerialError(SerialError::Kind::Other, config.PortName + " is closed");
    return *port;
}

} // namespace zavvo::Firmata
