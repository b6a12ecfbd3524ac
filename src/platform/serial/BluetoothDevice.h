#pragma once

#include "platform/serial/SerialPort.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zavvo {

/// The channel to a board: a paired Bluetooth device if one has its name, otherwise the serial port of that name.
/// Nothing here throws. Events are raised only from Poll, and their handlers may close the device but not destroy it.
class BluetoothDevice {
public:
    struct Events {
        std::function<void(const SerialError& error)> connectionError;
        std::function<void()> readingStarted;
        std::function<void()> readingStopped;
        std::function<void()> disconnected;
    };

    static constexpr int BaudRate = 57600;

    /// Starts the link; `readingStarted` or `connectionError` follows.
    void Connect(bool forcefulFallback, bool secure);
    void Close();
    /// Takes in what has arrived and raises the events that are due. Call it every frame.
    void Poll();

    /// The next packet of at most `bufferSize` bytes; empty when nothing has arrived.
    std::vector<std::uint8_t> ReadPacket();
    /// Sends nothing while the link is down.
    void SendBlocking(std::span<const std::uint8_t> bytes);

    bool IsConnected() const { return link && !failure; }
    bool IsReading() const { return reading; }
    bool IsDataAvailable() const { return !received.empty(); }

    std::string name;
    std::size_t bufferSize = 1024;
    Events events;

private:
    void Receive();
    void ReportFailure();

    std::unique_ptr<SerialLink> link;
    std::deque<std::uint8_t> received;
    std::optional<SerialError> failure;
    bool reading = false;
};

} // namespace zavvo
