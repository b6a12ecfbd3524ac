#pragma once

#include "platform/serial/SerialPort.h"

#include <memory>
#include <vector>

/// The machine's own radio, which needs the application's event loop. Other folders go through SerialSystem.
namespace zavvo::BluetoothRadio {

void Enable();
std::vector<std::string> PairedDeviceNames();
std::unique_ptr<SerialLink> Connect(const std::string& name, bool forcefulFallback, bool secure);

} // namespace zavvo::BluetoothRadio
