#pragma once

#include "hardware/firmata/IBytes.h"
#include "platform/serial/SerialPort.h"

#include <memory>

namespace zavvo::Firmata {

/// A channel straight over a serial port, at the firmware's 57600 baud. It opens at once, and throws SerialError.
class SerialChannel final : public IBytes {
public:
    explicit SerialChannel(const std::string& serialPortName) { InitWith(serialPortName); }

    void InitWith(const std::string& name) override;
    void OpenPort() override;
    void ClosePort() override { port.reset(); }
    bool IsOpen() const override { return port != nullptr; }
    std::vector<std::string> GetNames() const override;
    void Write(std::span<const std::uint8_t> message) override { OpenedPort().Write(message); }
    bool CanRead() override { return OpenedPort().BytesToRead() != 0; }
    int Read() override;

    /// Asks the board for its version, through `Arduino::instance`.
    static void HandleStart();

private:
    SerialPort& OpenedPort();

    SerialPortConfig config;
    std::unique_ptr<SerialPort> port;
};

} // namespace zavvo::Firmata
