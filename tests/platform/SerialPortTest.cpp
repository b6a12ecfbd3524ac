/*
 * Exercises serial ports over a pseudo-terminal, so that no hardware is needed. The code under
 * test opens the terminal's named end, while the fixture holds the other and writes, reads or
 * closes it as a board would. Ports are tried directly through SerialSystem first, then through a
 * BluetoothDevice, which reports through callbacks while it is polled.
 */
#include "platform/serial/BluetoothAdapter.h"
#include "platform/serial/BluetoothDevice.h"
#include "platform/serial/SerialSystem.h"
#include "support/LogCapture.h"

#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>

namespace zavvo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// A pseudo-terminal, with the test at the board's end.
struct SerialCable : testing::Test {
    SerialCable() {
        // The named end cannot be opened before it is unlocked.
        unlockpt(boardEnd);
        name = ptsname(boardEnd);
    }
    ~SerialCable() override { Pull(); }

    void Pull() {
        // The exchange leaves -1 behind, so the destructor does not close the descriptor again
        // after a test has pulled the cable.
        if (boardEnd >= 0)
            close(std::exchange(boardEnd, -1));
    }
    void Say(std::string_view bytes) const {
        ASSERT_EQ(write(boardEnd, bytes.data(), bytes.size()), std::ssize(bytes));
    }
    std::string Hear(std::size_t count) const {
        std::string bytes;
        // Takes one byte at a time and blocks until `count` bytes came or reading fails.
        for (char c = 0; bytes.size() < count && read(boardEnd, &c, 1) == 1;)
            bytes += c;
        return bytes;
    }

    int boardEnd = posix_openpt(O_RDWR | O_NOCTTY);
    std::string name;
    LogCapture log;
};

} // namespace

TEST_F(SerialCable, APortCarriesRawBytesTimesOutAndReportsAPulledCable) {
    SerialSystem& system = SerialSystem::Current();
    const auto port = system.Open({.PortName = name, .BaudRate = 115200, .ReadTimeOut = 20ms});
    EXPECT_THROW(system.Open({.PortName = name}), SerialError);
    port->SetDtr(true);
    port->SetRts(false);
    std::uint8_t byte = 0;
    // Silence is no error: after 20 ms the read gives 0 bytes.
    EXPECT_EQ(port->Read({&byte, 1}), 0u);

    // Bytes that a terminal would translate or act on.
    port->Write(std::array<std::uint8_t, 3>{'\n', 0x13, 0xFF});
    EXPECT_EQ(Hear(3), "\n\x13\xFF");
    Say("\r\x13\xFF");
    std::vector<int> received;
    // Bytes may arrive one by one; at 20 ms a try, this gives up after about a minute.
    for (int attempt = 0; attempt < 3000 && received.size() < 3; ++attempt) {
        if (port->Read({&byte, 1}) == 1)
            received.push_back(byte);
    }
    EXPECT_THAT(received, ElementsAre('\r', 0x13, 0xFF));

    Pull();
    EXPECT_THAT(
        [&] {
            port->Read({&byte, 1});
        },
        testing::ThrowsMessage<SerialError>("The connection to " + name + " was lost."));
}

TEST_F(SerialCable, APortInUseIsRefusedAndOneThatTheUserMayNotUseForbidden) {
    const auto kindOfOpening = [&] {
        try {
            SerialSystem::Current().Open({.PortName = name});
        } catch (const SerialError& error) {
            return error.kind;
        }
        // Reached when the port opened after all, which neither expectation accepts.
        return SerialError::Kind::Other;
    };
    {
        const auto port = SerialSystem::Current().Open({.PortName = name});
        EXPECT_EQ(kindOfOpening(), SerialError::Kind::Refused);
    }

    // Root may use any file, so there the test takes another user's part.
    ASSERT_EQ(chmod(name.c_str(), 0), 0);
    const uid_t user = geteuid();
    if (user == 0) {
        ASSERT_EQ(seteuid(65534), 0);
    }
    // Checked only after the process is itself again, since the user id applies to the whole
    // process and not to this test alone.
    const SerialError::Kind kind = kindOfOpening();
    if (user == 0) {
        ASSERT_EQ(seteuid(0), 0);
    }
    EXPECT_EQ(kind, SerialError::Kind::Forbidden);
}

TEST_F(SerialCable, ADeviceNamedAfterAPortRaisesItsEventsFromPoll) {
    // Declared first so that it outlives the device and the adapter, whose callbacks refer to it.
    std::vector<std::string> events;
    BluetoothAdapter adapter;
    adapter.deviceOff = [&](const std::string&) { events.push_back("off"); };
    BluetoothDevice device;
    device.name = name;
    device.events = {.connectionError = [&](const SerialError&) { events.push_back("error"); },
                     .readingStarted = [&] { events.push_back("started"); },
                     .readingStopped = [&] { events.push_back("stopped"); },
                     .disconnected = [&] { events.push_back("disconnected"); }};

    device.Connect(true, false);
    EXPECT_TRUE(events.empty());
    Say("a");
    for (int attempt = 0; attempt < 60000 && !device.IsDataAvailable(); ++attempt) {
        device.Poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_THAT(device.ReadPacket(), ElementsAre('a'));

    Pull();
    device.Poll();
    device.name = "/dev/no-such-port";
    device.Connect(true, false);
    device.Poll();
    // Up to the first "off" the events belong to the connection that was pulled, the last two to
    // the port that does not exist.
    EXPECT_THAT(events, ElementsAre("started", "disconnected", "stopped", "off", "error", "off"));
}

} // namespace zavvo
