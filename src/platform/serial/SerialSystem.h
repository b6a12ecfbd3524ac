#pragma once

#include "platform/serial/SerialPort.h"

#include <memory>
#include <vector>

namespace zavvo {

/// The machine's serial ports and paired Bluetooth devices, and the pauses that talking to them takes. Main thread
/// only.
class SerialSystem {
public:
    virtual ~SerialSystem() = default;

    static SerialSystem& Current();
    /// Puts `system` in place of the machine's own (null restores that) and returns the previous replacement.
    static SerialSystem* Replace(SerialSystem* system);

    /// Whole paths, such as "/dev/ttyACM0".
    virtual std::vector<std::string> PortNames() = 0;
    /// Throws SerialError.
    virtual std::unique_ptr<SerialPort> Open(const SerialPortConfig& config) = 0;
    virtual void Sleep(std::chrono::milliseconds time) = 0;

    /// Switches the radio on, where there is one, and starts looking for paired devices.
    virtual void EnableBluetooth() = 0;
    /// The paired devices found so far; the list grows for some seconds after EnableBluetooth.
    virtual std::vector<std::string> PairedDeviceNames() = 0;
    /// Starts an RFCOMM link. With `forcefulFallback`, a device that advertises no serial service is tried on
    /// channel 1.
    virtual std::unique_ptr<SerialLink> ConnectPaired(const std::string& name, bool forcefulFallback, bool secure) = 0;
};

} // namespace zavvo
