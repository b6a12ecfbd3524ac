/*
 * Turns a serial or Bluetooth link into a polled byte queue with events. Connecting and sending
 * only note an error; the next poll closes the link and raises the events for it. The poll also
 * moves arrived bytes into the queue, from which packets are read. Reading begins at the first
 * poll that finds the link ready, and nothing is sent before that.
 */
#include "platform/serial/BluetoothDevice.h"

#include "platform/Log.h"
#include "platform/serial/BluetoothAdapter.h"
#include "platform/serial/SerialSystem.h"

#include <algorithm>
#include <array>

namespace zavvo {
namespace {

/// Beyond this the oldest bytes are dropped, so a device that talks faster than it is read cannot fill the memory.
constexpr std::size_t MaxBacklog = 16 * 1024;

/// Takes a copy of the handler, which may unsubscribe itself.
template <class Handler, class... Args> void Raise(Handler handler, const Args&... args) {
    if (handler)
        handler(args...);
}

} // namespace

void BluetoothDevice::Connect(bool forcefulFallback, bool secure) {
    Close();
    SerialSystem& system = SerialSystem::Current();
    try {
        if (std::ranges::count(system.PairedDeviceNames(), name) > 0) {
            link = system.ConnectPaired(name, forcefulFallback, secure);
        } else {
            auto port = system.Open({.PortName = name, .BaudRate = BaudRate});
            port->SetDtr(true);
            port->SetRts(true);
            link = std::move(port);
        }
    } catch (const SerialError& error) {
        failure = error;
    }
}

void BluetoothDevice::Close() {
    link.reset();
    received.clear();
    failure.reset();
    reading = false;
}

void BluetoothDevice::Poll() {
    bool ready = false;
    try {
        ready = IsConnected() && link->IsReady();
        if (ready)
            Receive();
    } catch (const SerialError& error) {
        failure = error;
    }

    if (failure) {
        ReportFailure();
    } else if (ready && !reading) {
        // Set before the event, so that its handler can already send.
        reading = true;
        Raise(events.readingStarted);
    }
}

void BluetoothDevice::Receive() {
    std::array<std::uint8_t, 4096> bytes;
    const std::size_t count = link->ReadAvailable(bytes);
    received.insert(received.end(), bytes.begin(), bytes.begin() + count);
    // With 16,000 bytes held and 1,000 arriving, the 616 oldest go, which leaves 16,384.
    if (received.size() > MaxBacklog)
        received.erase(received.begin(), received.end() - MaxBacklog);
}

void BluetoothDevice::ReportFailure() {
    // Both are copied because Close clears them. Closing comes before the handlers, so one that
    // connects again keeps its new link.
    const SerialError error = *failure;
    const bool wasReading = reading;
    Close();
    Log::Warning("No connection to {}: {}", name, error.what());

    if (wasReading) {
        Raise(events.disconnected);
        Raise(events.readingStopped);
    } else {
        Raise(events.connectionError, error);
    }
    // Last, and with a copy of the name: the adapter's owner may replace this device.
    if (wasReading || error.kind == SerialError::Kind::Gone)
        BluetoothAdapter::ReportDeviceOff(std::string(name));
}

std::vector<std::uint8_t> BluetoothDevice::ReadPacket() {
    // With 1,500 bytes held and a buffer size of 1,024, two calls give 1,024 and then 476 bytes.
    const auto end = received.begin() + static_cast<std::ptrdiff_t>(std::min(bufferSize, received.size()));
    std::vector<std::uint8_t> packet(received.begin(), end);
    received.erase(received.begin(), end);
    return packet;
}

void BluetoothDevice::SendBlocking(std::span<const std::uint8_t> bytes) {
    if (!IsConnected() || !reading)
        return;
    try {
        link->Write(bytes);
    } catch (const SerialError& error) {
        // IsConnected is false from here on, so later sends do nothing until a new Connect.
        failure = error;
    }
}

} // namespace zavvo
