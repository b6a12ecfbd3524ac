/*
 * Lists what can be connected to from the current serial system, and passes word of a lost device
 * to the adapter created last, which a static pointer tracks.
 */
#include "platform/serial/BluetoothAdapter.h"

#include "platform/serial/SerialSystem.h"

namespace zavvo {
namespace {

BluetoothAdapter* newest = nullptr;

} // namespace

BluetoothAdapter::BluetoothAdapter() {
    newest = this;
}

BluetoothAdapter::~BluetoothAdapter() {
    // An older adapter must not clear a newer one's place. When the newest goes, no earlier one
    // takes over.
    if (newest == this)
        newest = nullptr;
}

void BluetoothAdapter::Enable() {
    SerialSystem::Current().EnableBluetooth();
}

std::vector<BluetoothAdapter::Entry> BluetoothAdapter::Devices() {
    std::vector<Entry> devices;
    for (std::string& name : SerialSystem::Current().PortNames())
        devices.push_back({std::move(name), true});
    for (std::string& name : SerialSystem::Current().PairedDeviceNames())
        devices.push_back({std::move(name), false});
    return devices;
}

void BluetoothAdapter::ReportDeviceOff(const std::string& name) {
    if (const auto handler = newest ? newest->deviceOff : nullptr)
        handler(name);
}

} // namespace zavvo
