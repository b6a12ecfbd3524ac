#pragma once

#include "platform/serial/SerialPort.h"

#include <memory>

namespace zavvo {

/// Opens one of the machine's own ports. Other folders go through SerialSystem::Open, which can be replaced.
std::unique_ptr<SerialPort> OpenSystemSerialPort(const SerialPortConfig& config);

} // namespace zavvo
