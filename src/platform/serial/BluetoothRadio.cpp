/*
 * Keeps a map of paired Bluetooth devices by name and opens RFCOMM links to them. Enable creates a
 * Finder as a child of the application object, and its search fills the map through signals.
 * PairedDeviceNames and Connect only read that map, so before Enable the one returns an empty list
 * and the other throws. Connect returns while the link is still being made; the caller polls
 * IsReady, which also starts the second attempt. The signals need the event loop to run in
 * between.
 */
#include "platform/serial/BluetoothRadio.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothLocalDevice>
#include <QBluetoothSocket>
#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace zavvo::BluetoothRadio {
namespace {

/// Where serial modules listen when they do not say.
constexpr quint16 UsualChannel = 1;

/// Finds the paired devices. Qt has no list of them, but a search reports the known devices first.
class Finder final : public QObject {
public:
    explicit Finder(QObject* parent) : QObject(parent) {
        connect(&agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this, &Finder::Add);
        connect(&radio, &QBluetoothLocalDevice::hostModeStateChanged, this, &Finder::Search);
    }

    void Enable() {
        if (!radio.isValid())
            return;
        radio.powerOn();
        // A radio that is already on reports no change of mode, so the search must start here. For
        // one still powered off, Search does nothing now and hostModeStateChanged calls it later.
        Search();
    }

    void Stop() { agent.stop(); }

    std::map<std::string, QBluetoothAddress> paired;

private:
    void Search() {
        if (radio.hostMode() != QBluetoothLocalDevice::HostPoweredOff && !agent.isActive())
            agent.start(QBluetoothDeviceDiscoveryAgent::ClassicMethod);
    }

    void Add(const QBluetoothDeviceInfo& device) {
        if (radio.pairingStatus(device.address()) == QBluetoothLocalDevice::Unpaired)
            return;
        // The modules of a classroom all leave the factory with the same name.
        std::string name = device.name().toStdString();
        // With two devices named "Module", the first keeps the bare name and the second gets its
        // address added. When a later search reports the first again, its address matches the
        // entry, so it keeps its key.
        if (const auto known = paired.find(name);
            name.empty() || (known != paired.end() && known->second != device.address()))
            name += " (" + device.address().toString().toStdString() + ")";
        paired[name] = device.address();
    }

    QBluetoothLocalDevice radio;
    QBluetoothDeviceDiscoveryAgent agent;
};

// Becomes null by itself when the application object deletes the Finder, so the functions below
// test it before each use.
QPointer<Finder> finder;

class RfcommLink final : public SerialLink {
public:
    RfcommLink(const QBluetoothAddress& address, bool forcefulFallback, bool secure)
        : address(address), mayFallBack(forcefulFallback) {
        // An unconnected socket looks the same after a failed attempt as after a lost link; this
        // flag lets IsReady tell them apart.
        QObject::connect(&socket, &QBluetoothSocket::connected, &socket, [this] { wasConnected = true; });
        socket.setPreferredSecurityFlags(secure ? QBluetooth::Security::Secure : QBluetooth::Security::NoSecurity);
        socket.connectToService(address, QBluetoothUuid(QBluetoothUuid::ServiceClassUuid::SerialPort));
    }
    ~RfcommLink() override { socket.abort(); }

    bool IsReady() override {
        if (socket.state() != QBluetoothSocket::SocketState::UnconnectedState)
            return socket.state() == QBluetoothSocket::SocketState::ConnectedState;
        if (wasConnected)
            throw SerialError(SerialError::Kind::Gone, "The Bluetooth connection was lost.");
        // The exchange allows one fallback only. With forcefulFallback, the first failure clears
        // the flag and tries channel 1; if that fails too, this line throws. Without it, the first
        // failure throws.
        if (!std::exchange(mayFallBack, false))
            throw SerialError(SerialError::Kind::Gone, socket.errorString().toStdString());
        socket.connectToService(address, UsualChannel);
        return false;
    }

    std::size_t ReadAvailable(std::span<std::uint8_t> into) override {
        if (!IsReady())
            return 0;
        // A failed read returns -1, which would turn into a huge size without the lower bound of
        // 0.
        return static_cast<std::size_t>(
            std::max<qint64>(0, socket.read(reinterpret_cast<char*>(into.data()), std::ssize(into))));
    }

    void Write(std::span<const std::uint8_t> bytes) override {
        if (!IsReady() ||
            socket.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)) != std::ssize(bytes))
            throw SerialError(SerialError::Kind::Other, socket.errorString().toStdString());
    }

private:
    QBluetoothAddress address;
    bool mayFallBack;
    bool wasConnected = false;
    QBluetoothSocket socket{QBluetoothServiceInfo::RfcommProtocol};
};

} // namespace

void Enable() {
    if (!QCoreApplication::instance())
        return;
    if (!finder)
        finder = new Finder(QCoreApplication::instance());
    finder->Enable();
}

std::vector<std::string> PairedDeviceNames() {
    std::vector<std::string> names;
    if (finder) {
        for (const auto& [name, address] : finder->paired)
            names.push_back(name);
    }
    return names;
}

std::unique_ptr<SerialLink> Connect(const std::string& name, bool forcefulFallback, bool secure) {
    if (!finder || !finder->paired.contains(name))
        throw SerialError(SerialError::Kind::Gone, "No paired device is named " + name + ".");
    // A search takes most of the radio's time.
    finder->Stop();
    return std::make_unique<RfcommLink>(finder->paired.at(name), forcefulFallback, secure);
}

} // namespace zavvo::BluetoothRadio
