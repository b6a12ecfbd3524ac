/*
 * Gives the program one access point to serial ports and Bluetooth, which can be swapped. Callers
 * ask Current for the system; it returns the replacement if one is set, or else the machine's own,
 * which forwards to SystemSerialPort and BluetoothRadio.
 */
#include "platform/serial/SerialSystem.h"

#include "platform/serial/BluetoothRadio.h"
#include "platform/serial/SystemSerialPort.h"

#include <QSerialPortInfo>

#include <thread>
#include <utility>

namespace zavvo {
namespace {

class MachineSerialSystem final : public SerialSystem {
public:
    std::vector<std::string> PortNames() override {
        std::vector<std::string> names;
        // The system location is the whole path, as PortNames promises, where portName would give
        // only "ttyACM0".
        for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
            names.push_back(port.systemLocation().toStdString());
        return names;
    }

    std::unique_ptr<SerialPort> Open(const SerialPortConfig& config) override { return OpenSystemSerialPort(config); }
    void Sleep(std::chrono::milliseconds time) override { std::this_thread::sleep_for(time); }

    void EnableBluetooth() override { BluetoothRadio::Enable(); }
    std::vector<std::string> PairedDeviceNames() override { return BluetoothRadio::PairedDeviceNames(); }
    std::unique_ptr<SerialLink> ConnectPaired(const std::string& name, bool forcefulFallback, bool secure) override {
        return BluetoothRadio::Connect(name, forcefulFallback, secure);
    }
};

SerialSystem* replacement = nullptr;

} // namespace

SerialSystem& SerialSystem::Current() {
    static MachineSerialSystem machine;
    return replacement ? *replacement : machine;
}

// The replacement is not owned: it must outlive its use here. Passing the returned pointer back in
// later restores the earlier state, so replacements can nest.
SerialSystem* SerialSystem::Replace(SerialSystem* system) {
    return std::exchange(replacement, system);
}

} // namespace zavvo
