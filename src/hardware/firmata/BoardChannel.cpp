/*
 * Carries the client's bytes over a BluetoothDevice and turns the device's events into calls on
 * `Arduino::instance`. Opening only starts the connection: the version request follows when
 * reading starts, and a stop or disconnect takes the client down too.
 */
#include "hardware/firmata/BoardChannel.h"

#include "hardware/firmata/Arduino.h"

namespace zavvo::Firmata {

BoardChannel::BoardChannel(const std::string& name) {
    InitWith(name);
    // Two handlers capture `this`, so the channel must not move while they are set.
    device.events = {
        .connectionError = [this](const SerialError& error) { OnError(error); },
        .readingStarted = OnReading,
        .readingStopped = OnStopped,
        .disconnected = [this] { OnDisconnect(); },
    };
}

void BoardChannel::InitWith(const std::string& name) {
    device.name = name;
    device.bufferSize = 1;
}

void BoardChannel::OpenPort() {
    device.Connect(/*forcefulFallback=*/true, /*secure=*/false);
}

void BoardChannel::ClosePort() {
    // Closing comes first; after that, no event reaches the client through these handlers.
    device.Close();
    Unsubscribe();
}

int BoardChannel::Read() {
    const auto packet = device.ReadPacket();
    return packet.empty() ? 0 : packet.back();
}

void BoardChannel::OnReading() {
    if (Arduino::instance)
        Arduino::instance->reportVersion();
}

void BoardChannel::OnStopped() {
    if (Arduino::instance)
        Arduino::instance->Disconnect();
}

void BoardChannel::OnDisconnect() {
    OnStopped();
    if (Arduino::instance)
        Arduino::instance->Log(device.name + " disonnected");
}

void BoardChannel::OnError(const SerialError& error) {
    // The handlers go before the failure is announced, so this attempt reports nothing further.
    Unsubscribe();
    if (!Arduino::instance)
        return;
    Arduino::instance->Log(error.what());
    Arduino::instance->ConnectionFailed(error);
}

} // namespace zavvo::Firmata
