#include "hardware/firmata/Arduino.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "hardware/HexText.h"
#include "hardware/firmata/ArduinoWrapper.h"
#include "hardware/firmata/ZSerialPort.h"
#include "hardware/simulation/SimulatedBoard.h"
#include "hardware/simulation/SimulatedSerialSystem.h"
#include "platform/serial/BluetoothAdapter.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace zavvo::Pinfolk {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// A client, and a board on a Bluetooth module.
template <class Board> struct ClientAnd : testing::Test {
    ClientAnd() {
        system.Pair("HC-05", board);
        client.PortName = "HC-05";
        client.RebootDelay = 1;
        client.Log = [this](const std::string& line) { clientLog.push_back(line); };
    }

    void Step(int frames = 1) {
        for (; frames > 0; --frames) {
            system.Run(33333us);
            engine.Step();
        }
    }

    void Connect() {
        client.Connect();
        Step();
    }

    LogCapture log;
    std::vector<std::string> clientLog;
    Board board;
    SimulatedSerialSystem system;
    Engine engine;
    Arduino& client = Node::Create("Board").template AddComponent<Arduino>();
};

struct FirmataClient : ClientAnd<SerialPeer> {
    void Hear(const std::string& hex) {
        board.Say(hex);
        Step();
    }
};

struct Firmware : ClientAnd<SimulatedBoard> {
    Firmware() {
        board.InstallFirmware();
        Connect();
        Step();
    }

    /// In microseconds, over ten of the servos' periods.
    double Pulse(int pin) { return static_cast<double>(board.MeasureHighTime(pin, 204ms).count()) / 10; }
};

} // namespace

TEST_F(FirmataClient, ComesOnlineAfterTheBoardsVersionAndThenRunsItsSetup) {
    client.Setup([&] { client.pinMode(13, PinMode::OUTPUT); });
    client.reportAnalog(0, true);
    Connect();
    Step(40);
    EXPECT_EQ(board.TakeHeard(), "F9");
    EXPECT_FALSE(client.Connected);

    Hear("F9 02 05");
    EXPECT_EQ(std::pair(client.MajorVersion(), client.MinorVersion()), std::pair(2, 5));
    Step(28);
    EXPECT_FALSE(client.Connected);
    Step(3);
    EXPECT_TRUE(client.Connected);
    client.Setup([&] { client.queryCapabilities(); });
    EXPECT_EQ(board.TakeHeard(), "F4 0D 01 F0 6B F7");
}

TEST_F(FirmataClient, StartsOneSetupWaitForAVersionHoweverOftenItConnected) {
    for (int connection = 0; connection < 3; ++connection)
        Connect();
    Hear("F9 02 05");
    Step(31);
    EXPECT_TRUE(client.Connected);
    EXPECT_EQ(std::ranges::count(clientLog, "Version data received, running setup commands"), 1);
}

TEST_F(FirmataClient, AClosedLinkNeverComesOnline) {
    Connect();
    Hear("F9 02 05");
    client.Close();
    Step(40);
    EXPECT_FALSE(client.Connected);
    EXPECT_FALSE(board.isOpen);
}

TEST_F(FirmataClient, ConnectingAgainLetsGoOfTheOldLinkAndItsHalfMessage) {
    Connect();
    Hear("F0 6C 00");
    Connect();
    Hear("F9 02 05");
    Step(31);
    EXPECT_TRUE(client.Connected);
}

TEST_F(FirmataClient, NoticesABoardThatGoesAwayOrIsNotThere) {
    BluetoothAdapter adapter;
    std::vector<std::string> off;
    adapter.deviceOff = [&](const std::string& name) { off.push_back(name); };
    Connect();
    Hear("F9 02 05");
    Step(31);

    system.Remove("HC-05");
    client.digitalWrite(13, Arduino::HIGH);
    Step(2);
    EXPECT_FALSE(client.Connected);
    EXPECT_EQ(clientLog.back(), "HC-05 disonnected");
    EXPECT_THAT(off, ElementsAre("HC-05"));

    Connect();
    EXPECT_FALSE(client.IsOpen());
    EXPECT_EQ(clientLog.back(), "No such device");
    EXPECT_EQ(off.size(), 2u);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(FirmataClient, EncodesItsCommands) {
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { client.digitalWrite(13, 1); }, "91 20 00"},
        {[&] { client.digitalWrite(12, 5); }, "91 30 00"},
        {[&] { client.digitalWrite(13, 0); }, "91 10 00"},
        {[&] { client.digitalWrite(7, 1); }, "90 00 01"},
        {[&] { client.analogWrite(9, 200); }, "E9 48 01"},
        {[&] { client.analogWrite(9, 1 << 20); }, "E9 7F 7F"},
        {[&] { client.analogWrite(16, 200); }, "F0 6F 10 48 01 F7"},
        {[&] { client.reportDigital(2, false), client.reportAnalog(2, true); }, "D2 00 C2 01"},
        {[&] { client.digitalWrite(-1, 1), client.digitalWrite(128, 1), client.analogWrite(-1, 1); }, ""},
        {[&] { client.pinMode(240, PinMode::PWM), client.reportDigital(16, true), client.reportAnalog(-1, true); }, ""},
    };
    Connect();
    board.TakeHeard();
    for (const auto& [command, bytes] : cases) {
        command();
        EXPECT_EQ(board.TakeHeard(), bytes);
    }
}

TEST_F(FirmataClient, ShiftsAByteOutInEitherOrder) {
    Connect();
    std::string bits;
    bool clock = false;
    board.onReceive = [&](const Bytes& message) {
        if (!std::exchange(clock, message[1] & 2) && clock)
            bits += message[1] & 16 ? '1' : '0';
    };
    ArduinoWrapper::ShiftOutRight(client, 12, 9, 0b11010000);
    ArduinoWrapper::ShiftOutLeft(client, 12, 9, 0b11010000);
    EXPECT_EQ(bits, "1101000000001011");
}

TEST_F(FirmataClient, MirrorsReportsAcrossFramesAtSixtyFourBytesEach) {
    std::vector<std::pair<int, int>> ports;
    client.DigitalDataReceived.Subscribe([&](int port, int levels) { ports.emplace_back(port, levels); });
    Connect();
    Hear("05 E3 7F 01 06 91");
    EXPECT_EQ(client.analogRead(3), 255);
    Hear("05 00");
    EXPECT_THAT(ports, ElementsAre(std::pair(1, 5)));
    EXPECT_THAT((std::array{client.digitalRead(8), client.digitalRead(9), client.digitalRead(10)}),
                ElementsAre(1, 0, 1));

    for (int value = 1; value <= 30; ++value)
        board.Say(fmt::format("E0 {:02X} 00", value));
    Step();
    EXPECT_EQ(client.analogRead(0), 21);
    Step();
    EXPECT_EQ(client.analogRead(0), 30);
}

TEST_F(FirmataClient, ReadsCapabilitiesAsFarAsTheyWereSent) {
    using Capability = Arduino::Pin::Capability;
    int replies = 0;
    client.CapabilitiesReceived.Subscribe([&](const auto&) { ++replies; });
    Connect();
    Hear("F0 6C 00 01 01 01 7F 7F 02 0A 7F F7  F0 F7  E3 01 00");
    EXPECT_EQ(replies, 1);
    ASSERT_EQ(client.Pins.size(), 3u);
    EXPECT_THAT(client.Pins[0].capabilities,
                ElementsAre(Capability{PinMode::INPUT, 1}, Capability{PinMode::OUTPUT, 1}));
    EXPECT_EQ(client.Pins[1].analog_number, -1);
    EXPECT_EQ(client.Pins[2].analog_number, 0);
    EXPECT_THAT(clientLog, Contains("Added pin 2 mode ANALOG with resolution 10"));
    EXPECT_EQ(client.analogRead(3), 0);

    Hear("F0 6C 00 01 01 F7");
    ASSERT_EQ(client.Pins.size(), 1u);
    EXPECT_EQ(client.Pins[0].capabilities.size(), 1u);
}

TEST_F(FirmataClient, OutlivesRandomBytes) {
    Connect();
    board.Say("F0 6C");
    board.Say(Bytes(5000, 0x01));
    board.Say("F7 F0 6C F7");
    Step(80);
    for (unsigned seed = 0; seed < 1000; ++seed) {
        board.Say(RandomBytes(64, seed));
        Step();
        const int pin = static_cast<int>(seed % 200) - 20;
        client.digitalWrite(pin, client.digitalRead(pin) + client.analogRead(pin));
    }
    Hear("F7 F9 02 05");
    EXPECT_EQ(std::pair(client.MajorVersion(), client.MinorVersion()), std::pair(2, 5));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(FirmataClient, AlsoWorksStraightOverASerialPort) {
    system.Plug("/dev/ttyS0", board);
    system.Plug("/dev/ttyUSB0", board);
    client.bytesProvider = std::make_unique<ZSerialPort>(Arduino::guessPortName());
    client.Open();
    ZSerialPort::HandleStart();
    EXPECT_EQ(board.TakeHeard(), "F9");
    Hear("F9 02 04");
    EXPECT_EQ(client.MinorVersion(), 4);
    EXPECT_THROW(client.bytesProvider->Read(), SerialError);
}

TEST(HexUtil, RefusesWhatIsNotWholeBytes) {
    EXPECT_EQ(HexUtil::ByteArrayToHexString(HexUtil::HexStringToByteArray("00abFF")), "00ABFF");
    for (const char* text : {"ABC", "0G", "-1"})
        EXPECT_THROW(HexUtil::HexStringToByteArray(text), std::invalid_argument) << text;
}

TEST_F(Firmware, ComesOnlineOverUsbThoughOpeningThePortResetsIt) {
    system.Remove("HC-05");
    system.Plug("/dev/ttyACM0", board);
    client.PortName = "/dev/ttyACM0";
    Connect();
    Step(40);
    EXPECT_FALSE(client.Connected);
    Step(60);
    EXPECT_TRUE(client.Connected);
}

TEST_F(Firmware, DescribesAnUnoWithFirmata25) {
    client.queryCapabilities();
    Step(5);
    EXPECT_EQ(std::pair(client.MajorVersion(), client.MinorVersion()), std::pair(2, 5));
    ASSERT_EQ(client.Pins.size(), 20u);
    std::vector<int> pwmPins;
    for (const Arduino::Pin& pin : client.Pins) {
        EXPECT_EQ(pin.analog_number, std::max(pin.number - 14, -1));
        if (std::ranges::count(pin.capabilities, PinMode::PWM, &Arduino::Pin::Capability::mode) > 0)
            pwmPins.push_back(pin.number);
    }
    EXPECT_THAT(pwmPins, ElementsAre(3, 5, 6, 9, 10, 11));
}

TEST_F(Firmware, DrivesAndReadsEveryPinOnItsOwn) {
    for (int pin = 2; pin < 20; ++pin) {
        client.pinMode(pin, PinMode::OUTPUT);
        client.digitalWrite(pin, Arduino::HIGH);
        client.pinMode(pin, PinMode::OUTPUT);
        Step();
        for (int other = 2; other < 20; ++other)
            EXPECT_EQ(board.IsDrivenHigh(other), other == pin) << pin << " and " << other;

        client.digitalWrite(pin, Arduino::LOW);
        client.pinMode(pin, PinMode::INPUT);
        client.reportDigital(pin / 8, true);
        for (const bool level : {true, false}) {
            board.SetInput(pin, level);
            Step();
            EXPECT_EQ(client.digitalRead(pin), level) << pin;
        }
        EXPECT_FALSE(board.IsOutput(pin));
    }

    client.reportDigital(0, false);
    Step();
    board.SetInput(2, true);
    Step(2);
    EXPECT_EQ(client.digitalRead(2), 0);
}

TEST_F(Firmware, ReportsTheVoltagesThatAreAskedFor) {
    for (int channel = 0; channel < 6; ++channel) {
        board.SetVoltage(channel, channel);
        client.pinMode(14 + channel, PinMode::ANALOG);
        client.reportAnalog(channel, channel != 4);
    }
    Step(3);
    for (int channel = 0; channel < 6; ++channel)
        EXPECT_NEAR(client.analogRead(channel), channel == 4 ? 0 : channel * 1023 / 5, 1) << channel;

    board.SetVoltage(2, 0.5);
    Step(2);
    EXPECT_NEAR(client.analogRead(2), 102, 1);
}

TEST_F(Firmware, DimsEveryPwmPin) {
    for (const int pin : {3, 5, 6, 9, 10, 11}) {
        client.pinMode(pin, PinMode::PWM);
        for (const int value : {64, 255, 200, 0, 100}) {
            client.analogWrite(pin, value);
            Step();
            EXPECT_NEAR(board.Duty(pin), value / 255.0, 0.005) << pin << " at " << value;
        }
        client.pinMode(pin, PinMode::OUTPUT);
        Step();
        EXPECT_EQ(board.Duty(pin), 0) << pin;
    }
}

TEST_F(Firmware, TurnsSeveralServosBesidePwm) {
    const std::array<int, 3> servos[] = {{2, 255, 2400}, {10, 0, 544}, {14, 90, 1472}, {18, 45, 1008}};
    for (const auto [pin, angle, pulse] : servos) {
        client.pinMode(pin, PinMode::SERVO);
        client.analogWrite(pin, angle);
    }
    client.pinMode(9, PinMode::PWM);
    client.analogWrite(9, 51);
    Step(2);
    for (const auto [pin, angle, pulse] : servos)
        EXPECT_NEAR(Pulse(pin), pulse, 10) << pin;
    EXPECT_NEAR(board.Duty(9), 0.2, 0.005);
}

TEST_F(Firmware, OutlivesRandomBytes) {
    board.Receive(RandomBytes(3000, 6));
    Step(30);
    board.Receive(FromHex("FF 91 20 00"));
    Step();
    EXPECT_TRUE(board.IsDrivenHigh(13));
}

} // namespace zavvo::Pinfolk
