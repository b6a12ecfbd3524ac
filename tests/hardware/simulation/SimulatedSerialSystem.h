#pragma once

#include "hardware/simulation/SerialPeer.h"
#include "platform/serial/SerialSystem.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace zavvo {

/// Stands in for the machine's ports and radio during its lifetime. Time passes for its peers only while the computer
/// sleeps or waits for a byte, and in `Run`. Peers must outlive it, and it must outlive what is connected through it.
///
/// The thread that made it owns the clock. Another thread that sleeps or waits for a byte waits for the owner's `Run`
/// to bring the time or the byte, and the owner waits in turn while that thread acts on it, so that the exchange goes
/// exactly as if the owner had made it.
class SimulatedSerialSystem final : public SerialSystem {
public:
    SimulatedSerialSystem() : previous(Replace(this)) {}
    ~SimulatedSerialSystem() override { Replace(previous); }

    /// A USB cable: opening the port raises DTR.
    void Plug(const std::string& name, SerialPeer& peer) {
        const std::scoped_lock lock(mutex);
        devices[name] = {&peer, false};
    }
    /// A Bluetooth module at the firmware's baud rate, which has no reset line.
    void Pair(const std::string& name, SerialPeer& peer) { devices[name] = {&peer, true}; }
    /// Pulls the cable or switches the module off.
    void Remove(const std::string& name) {
        const std::scoped_lock lock(mutex);
        devices.erase(name);
    }
    /// Makes the port one that this user may not open.
    void Forbid(const std::string& name) { forbidden.insert(name); }

    /// Call it with every frame of the engine.
    void Run(std::chrono::microseconds time);
    std::chrono::microseconds Now() const { return now; }

    std::vector<std::string> PortNames() override { return Names(false); }
    std::unique_ptr<SerialPort> Open(const SerialPortConfig& config) override;
    void Sleep(std::chrono::milliseconds time) override;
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
    bool OnOwnThread() const { return std::this_thread::get_id() == owner; }
    /// On another thread than the owner's: returns once `time` has passed or `ready` holds, with the turn to act.
    void AwaitOwner(std::chrono::microseconds time, std::function<bool()> ready = {});
    /// Lets the owner's time run on without waiting for this thread.
    void GiveUpTurn();

    SerialSystem* previous;
    std::map<std::string, Device> devices;
    std::set<std::string> forbidden;
    std::chrono::microseconds now{};

    std::thread::id owner = std::this_thread::get_id();
    mutable std::recursive_mutex mutex;
    std::condition_variable_any turns;
    /// What the other thread waits for, while it waits.
    std::function<bool()> awaited;
    /// The other thread acts on what it waited for, and the owner's time stands still.
    bool foreignTurn = false;
};

} // namespace zavvo
