#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zavvo {

/// What a device picker needs: the devices to offer, and word that the chosen one has gone.
class BluetoothAdapter {
public:
    struct Entry {
        std::string name; ///< What a BluetoothDevice is given; for a serial port, the port's name.
        bool isSerialPort = false;

        bool operator==(const Entry&) const = default;
    };

    BluetoothAdapter();
    ~BluetoothAdapter();
    BluetoothAdapter(const BluetoothAdapter&) = delete;
    BluetoothAdapter& operator=(const BluetoothAdapter&) = delete;

    static void Enable();
    /// Serial ports, then paired devices. Ask again while the picker shows: cables are plugged in and devices found.
    static std::vector<Entry> Devices();
    /// Raises `deviceOff` on the newest adapter.
    static void ReportDeviceOff(const std::string& name);

    /// A device was unplugged, switched off or out of reach, while connected or when connecting to it.
    std::function<void(const std::string& name)> deviceOff;
};

} // namespace zavvo
