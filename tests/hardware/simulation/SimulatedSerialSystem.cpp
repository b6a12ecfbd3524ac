/*
 * Ports opened by name talk to simulated peers over a clock that moves only inside `Run`. A read
 * takes bytes out of the peer's output, a write goes straight to its `Receive`, and a read that
 * finds nothing lets time pass until a byte comes or the timeout ends. The owner's thread runs
 * that time itself; another thread leaves a condition in `awaited`, which `Run` checks after each
 * step. `foreignTurn` says which of the two may act, and one recursive mutex guards the shared
 * state.
 */
#include "hardware/simulation/SimulatedSerialSystem.h"

#include <algorithm>

namespace zavvo {

using namespace std::chrono_literals;

class SimulatedSerialSystem::Port final : public SerialPort {
public:
    // `isOpen` makes `Connect` refuse a second port on the same peer until `Close`. Clearing the
    // output drops what the peer sent before anybody listened.
    Port(SimulatedSerialSystem& system, SerialPeer& peer, SerialPortConfig config)
        : system(system), peer(peer), config(std::move(config)) {
        peer.isOpen = true;
        peer.baudRate = this->config.BaudRate;
        peer.output.clear();
    }
    ~Port() override { Close(); }

    // Never returns false: a closed port or a removed device throws, so callers may use it as a
    // bare check.
    bool IsReady() override {
        const std::scoped_lock lock(system.mutex);
        if (IsGone())
            throw SerialError(SerialError::Kind::Gone, "The connection to " + config.PortName + " was lost.");
        return true;
    }

    std::size_t BytesToRead() override {
        const std::scoped_lock lock(system.mutex);
        return IsReady() ? peer.output.size() : 0;
    }

    std::size_t ReadAvailable(std::span<std::uint8_t> into) override {
        // Held from the count to the erase, so that the owner's `Run` can't change the output in
        // between. `BytesToRead` locks again, which needs a recursive mutex.
        const std::scoped_lock lock(system.mutex);
        const std::size_t count = std::min(into.size(), BytesToRead());
        std::copy_n(peer.output.begin(), count, into.begin());
        peer.output.erase(peer.output.begin(), peer.output.begin() + static_cast<std::ptrdiff_t>(count));
        return count;
    }

    std::size_t Read(std::span<std::uint8_t> into) override {
        // Takes no lock here, because the wait in `AwaitOwner` releases only one level of the
        // mutex and the owner could then never run. After a timeout the read returns 0.
        if (!system.OnOwnThread()) {
            if (BytesToRead() == 0)
                system.AwaitOwner(config.ReadTimeOut, [this] { return IsGone() || !peer.output.empty(); });
            return ReadAvailable(into);
        }
        // A time-out of 1 ms gives at most four steps. Bytes already there are returned without
        // any time passing.
        for (const auto end = system.now + config.ReadTimeOut; BytesToRead() == 0 && system.now < end;)
            system.Run(250us);
        return ReadAvailable(into);
    }

    void Write(std::span<const std::uint8_t> bytes) override {
        const std::scoped_lock lock(system.mutex);
        IsReady();
        peer.heard.insert(peer.heard.end(), bytes.begin(), bytes.end());
        peer.Receive(bytes);
    }

    void SetDtr(bool on) override {
        const std::scoped_lock lock(system.mutex);
        // Only a change from off to on reaches the peer; setting it on twice raises it once.
        if (IsReady() && !std::exchange(dtr, on) && on)
            peer.OnDtrRaised();
    }
    void SetRts(bool) override { IsReady(); }

    void Close() override {
        const std::scoped_lock lock(system.mutex);
        // The destructor closes too, so a second call must not report the closing again or mark as
        // free a peer that another port has opened since.
        if (std::exchange(closed, true))
            return;
        peer.isOpen = false;
        peer.OnClosed();
        // This thread may never wait again, and `Run` would otherwise stand still for its turn.
        if (!system.OnOwnThread())
            system.GiveUpTurn();
    }

private:
    bool IsGone() const { return closed || !system.devices.contains(config.PortName); }

    SimulatedSerialSystem& system;
    SerialPeer& peer;
    SerialPortConfig config;
    bool dtr = false;
    bool closed = false;
};

void SimulatedSerialSystem::Run(std::chrono::microseconds time) {
    std::unique_lock lock(mutex);
    for (const auto end = now + time; now < end;) {
        turns.wait(lock, [this] { return !foreignTurn; });
        // While another thread waits, in steps as short as those in which a read on this one would look.
        const std::chrono::microseconds step =
            awaited ? std::min<std::chrono::microseconds>(250us, end - now) : end - now;
        now += step;
        for (const auto& [name, device] : devices)
            device.peer->Run(step);
        if (onTimePassed)
            onTimePassed();
        // Evaluated on the owner's thread with the mutex held. It is cleared before the turn
        // passes, so one wait is answered once.
        if (awaited && awaited()) {
            awaited = nullptr;
            foreignTurn = true;
            turns.notify_all();
        }
    }
    // The other thread may have been woken by the last step; its reaction belongs to this stretch
    // of time, so `Run` returns only after it waits again or gives up its turn.
    turns.wait(lock, [this] { return !foreignTurn; });
}

void SimulatedSerialSystem::Sleep(std::chrono::milliseconds time) {
    if (OnOwnThread())
        Run(time);
    else
        AwaitOwner(time);
}

void SimulatedSerialSystem::AwaitOwner(std::chrono::microseconds time, std::function<bool()> ready) {
    std::unique_lock lock(mutex);
    // The end is fixed before the owner may go on, so the wait counts from the moment this thread
    // asked.
    const auto end = now + time;
    awaited = [this, end, ready = std::move(ready)] { return now >= end || (ready && ready()); };
    foreignTurn = false;
    turns.notify_all();
    turns.wait(lock, [this] { return foreignTurn; });
}

void SimulatedSerialSystem::GiveUpTurn() {
    const std::scoped_lock lock(mutex);
    foreignTurn = false;
    turns.notify_all();
}

std::vector<std::string> SimulatedSerialSystem::Names(bool paired) const {
    const std::scoped_lock lock(mutex);
    std::vector<std::string> names;
    for (const auto& [name, device] : devices) {
        if (device.paired == paired)
            names.push_back(name);
    }
    return names;
}

std::unique_ptr<SerialPort> SimulatedSerialSystem::Connect(const SerialPortConfig& config, bool paired) {
    const std::scoped_lock lock(mutex);
    const auto found = devices.find(config.PortName);
    // A paired name can't be opened as a cable port, nor the other way round; both look like a
    // missing device.
    if (found == devices.end() || found->second.paired != paired)
        throw SerialError(SerialError::Kind::Gone, "No such device");
    if (forbidden.contains(config.PortName))
        throw SerialError(SerialError::Kind::Forbidden, "Permission denied");
    if (found->second.peer->isOpen)
        throw SerialError(SerialError::Kind::Refused, "Device or resource busy");
    return std::make_unique<Port>(*this, *found->second.peer, config);
}

std::unique_ptr<SerialPort> SimulatedSerialSystem::Open(const SerialPortConfig& config) {
    const std::scoped_lock lock(mutex);
    auto port = Connect(config, false);
    port->SetDtr(true);
    return port;
}

std::unique_ptr<SerialLink> SimulatedSerialSystem::ConnectPaired(const std::string& name, bool, bool) {
    return Connect({.PortName = name}, true);
}

} // namespace zavvo
