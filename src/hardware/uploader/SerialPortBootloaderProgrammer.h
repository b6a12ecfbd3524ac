#pragma once

#include "hardware/uploader/BootloaderProgrammer.h"
#include "platform/serial/SerialSystem.h"

#include <optional>

namespace zavvo::Uploader {

/// A programmer that reaches its bootloader through a serial port.
class SerialPortBootloaderProgrammer : public BootloaderProgrammer {
public:
    SerialPortBootloaderProgrammer(SerialPortConfig serialPortConfig, const MCU& mcu)
        : BootloaderProgrammer(mcu), serialPortConfig(std::move(serialPortConfig)) {}

    void Open() override;
    void Close() override;

protected:
    static void Sleep(std::chrono::milliseconds time) { SerialSystem::Current().Sleep(time); }

    /// Sets DTR and RTS to `invert` for `wait1`, then to the opposite for `wait2`.
    void ToggleDtrRts(std::chrono::milliseconds wait1, std::chrono::milliseconds wait2, bool invert);

    virtual void Send(const Request& request);
    /// -1 when the read time-out passes.
    int ReceiveNext();
    std::optional<ByteArray> ReceiveNext(std::size_t length);

    template <class T = Response> std::optional<T> Receive(std::size_t length = 1) {
        auto bytes = ReceiveNext(length);
        return bytes ? std::optional(T{std::move(*bytes)}) : std::nullopt;
    }

    SerialPortConfig serialPortConfig;
    std::unique_ptr<SerialPort> serialPort;
};

} // namespace zavvo::Uploader
