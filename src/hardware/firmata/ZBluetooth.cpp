/*
 * Links a Bluetooth device to `Arduino::instance`: bytes are read from the device's packets, and
 * its events drive the client. Reading must have started before the version is requested, and the
 * end of reading disconnects the client.
 */
#include "hardware/firmata/ZBluetooth.h"

#include "hardware/firmata/Arduino.h"

namespace zavvo::Pinfolk {

ZBluetooth::ZBluetooth(const std::string& name) {
    InitWith(name);
    // These lambdas hold `this`, so they must be cleared or the device gone before the object is.
    device.events = {
        .connectionError = [this](const SerialError& error) { OnError(error); },
        .readingStarted = OnReading,
        .readingStopped = OnStopped,
        .disconnected = [this] { OnDisconnect(); },
    };
}

void ZBluetooth::InitWith(const std::string& name) {
    device.name = name;
    device.bufferSize = 1;
}

void ZBluetooth::OpenPort() {
    device.Connect(/*forcefulFallback=*/true, /*secure=*/false);
}

void ZBluetooth::ClosePort() {
    device.Close();
    Unsubscribe();
}

int ZBluetooth::Read() {
    const auto packet = device.ReadPacket();
    return packet.empty() ? 0 : packet.back();
}

void ZBluetooth::OnReading() {
    // The client may have been destroyed while the device lived on, so each handler tests
    // `instance` before using it.
    if (Arduino::instance)
        Arduino::instance->reportVersion();
}

void ZBluetooth::OnStopped() {
    if (Arduino::instance)
        Arduino::instance->Disconnect();
}

void ZBluetooth::OnDisconnect() {
    OnStopped();
    if (Arduino::instance)
        Arduino::instance->Log(device.name + " disonnected");
}

void ZBluetooth::OnError(const SerialError& error) {
    // Cleared first, so that whatever answers `ConnectionFailed` gets no more events from this
    // attempt.
    Unsubscribe();
    if (!Arduino::instance)
        return;
    Arduino::instance->Log(error.what());
    Arduino::instance->ConnectionFailed(error);
}

} // namespace zavvo::Pinfolk
