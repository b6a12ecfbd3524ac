#pragma once

#include "hardware/simulation/SerialPeer.h"
#include "platform/serial/SerialSystem.h"

#include <map>
#include <set>

namespace zavvo {

/// Stands in for the machine's ports and radio during its lifetime. Time passes for its peers only while the computer
/// sleeps or waits for a byte, and in `Run`. Peers must outlive it, and it must outlive what is connected through it.
class SimulatedSerialSystem final : public SerialSystem {
public:
    SimulatedSerialSystem() : previous(Replace(this)) {}
    ~SimulatedSerialSystem() override { Replace(previous); }

    /// A USB cable: opening the port raises DTR.
    void Plug(const std::string& name, SerialPeer& peer) { devices[name] = {&peer, false}; }
    /// A Bluetooth module at the firmware's baud rate, which has no reset line.
    void Pair(const std::string& name, SerialPeer& peer) { devices[name] = {&peer, true}; }
    /// Pulls the cable or switches the module off.
    void Remove(const std::string& name) { devices.erase(name); }
    /// Makes the port one that this user may not open.
    void Forbid(const std::string& name) { forbidden.insert(name); }

    /// Call it with every frame of the engine.
    void Run(std::chrono::microseconds time);
    std::chrono::microseconds Now() const { return now; }

    std::vector<std::string> PortNames() override { return Names(false); }
    std::unique_ptr<SerialPort> Open(const SerialPortConfig& config) override;
    void Sleep(std::chrono::milliseconds time) override { Run(time); }
    void EnableBluetooth() override { bluetoothEnabled = true; }
    std::vector<std::string> PairedDeviceNames() override { return Names(true); }
    std::unique_ptr<SerialLink> ConnectPaired(const std::string& name, bool forcefulFallback, bool secure) override;

    bool bluetoothEnabled = false;
    /// Called whenever time has passed, for things that happen in the middle of a blocking call.
    std::function<void()> onTimePassed;

private:
    class Port;

    struct Device {
        SerialPeer* peer;
        bool paired;
    };

    std::vector<std::string> Names(bool paired) const;
    std::unique_ptr<SerialPort> Connect(const SerialPortConfig& config, bool paired);

    SerialSystem* previous;
    std::map<std::string, Device> devices;
    std::set<std::string> forbidden;
    std::chrono::microseconds now{};
};

} // namespace zavvo
