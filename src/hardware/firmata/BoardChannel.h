#pragma once

#include "hardware/firmata/IBytes.h"
#include "platform/serial/BluetoothDevice.h"

namespace zavvo::Firmata {

/// The application's channel: a paired Bluetooth device or a serial port, by the name that the device picker gave.
/// It serves one connection, and tells `Arduino::instance` how that fares.
class BoardChannel final : public IBytes {
public:
    explicit BoardChannel(const std::string& name);
    BoardChannel(const BoardChannel&) = delete;
    BoardChannel& operator=(const BoardChannel&) = delete;

    void InitWith(const std::string& name) override;
    void OpenPort() override;
    void ClosePort() override;
    bool IsOpen() const override { return device.IsConnected() && device.IsReading(); }
    std::vector<std::string> GetNames() const override { return {}; }
    void Write(std::span<const std::uint8_t> message) override { device.SendBlocking(message); }
    bool CanRead() override { return device.IsDataAvailable() && device.IsReading(); }
    int Read() override;
    void Poll() override { device.Poll(); }

private:
    void Unsubscribe() { device.events = {}; }

    static void OnReading();
    static void OnStopped();
    void OnDisconnect();
    void OnError(const SerialError& error);

    BluetoothDevice device;
};

} // namespace zavvo::Firmata
