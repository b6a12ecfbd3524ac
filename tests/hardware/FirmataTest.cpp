/*
 * Tests both ends of the Firmata protocol on simulated time, with no hardware. FirmataClient sets
 * the client against a scripted peer whose bytes each test writes by hand, Firmware sets the same
 * client against a simulated board running the firmware, and FirmataBytes speaks to that firmware
 * in raw hex with no client between. In the client fixtures everything moves through Step, which
 * runs the serial system and then the engine for one frame, so nothing sent is seen until a Step
 * follows. FirmataBytes moves time through Ask and the pulse measurements instead. Many tables of
 * cases are cumulative: a row starts from the pin levels and modes the rows before it left.
 */
#include "hardware/firmata/Arduino.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "hardware/HexText.h"
#include "hardware/firmata/ArduinoWrapper.h"
#include "hardware/firmata/SerialChannel.h"
#include "hardware/simulation/SimulatedBoard.h"
#include "hardware/simulation/SimulatedSerialSystem.h"
#include "platform/serial/BluetoothAdapter.h"
#include "support/LogCapture.h"

#include <map>
#include <set>

#include <gmock/gmock.h>

namespace zavvo::Firmata {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// A client, and a board on a Bluetooth module.
template <class Board> struct ClientAnd : testing::Test {
    // The peer is paired under the same name the client looks for. RebootDelay is cut to 1 so that
    // the wait before setup takes about 30 frames, a figure the frame counts in the tests rely on.
    ClientAnd() {
        system.Pair("HC-05", board);
        client.PortName = "HC-05";
        client.RebootDelay = 1;
        client.Log = [this](const std::string& line) { clientLog.push_back(line); };
    }

    // A frame is 33333 us, so 30 steps make about a second. The serial system runs before the
    // engine, which lets the client read in a frame what the board said during that same frame.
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

    // Members are built in this order and destroyed in reverse. The logs come first so that they
    // outlive the engine and board that may still write to them, and the client comes last because
    // its node is created once the engine exists.
    LogCapture log;
    std::vector<std::string> clientLog;
    Board board;
    SimulatedSerialSystem system;
    Engine engine;
    Arduino& client = Node::Create("Board").template AddComponent<Arduino>();
};

struct FirmataClient : ClientAnd<SerialPeer> {
    // Includes one Step, which has to be counted wherever a test measures frames after a message.
    void Hear(const std::string& hex) {
        board.Say(hex);
        Step();
    }
};

struct Firmware : ClientAnd<SimulatedBoard> {
    // The firmware must be in place before the link opens, or nothing would answer the client. The
    // tests then start two frames after connecting.
    Firmware() {
        board.InstallFirmware();
        Connect();
        Step();
    }

    /// In microseconds, over ten of the servos' periods.
    double Pulse(int pin) { return static_cast<double>(board.MeasureHighTime(pin, 204ms).count()) / 10; }
};

/// Our firmware, spoken to byte for byte as any client of the protocol would.
struct FirmataBytes : testing::Test {
    // No client opens the port here, so the open flag and baud rate are set by hand. Asking with
    // no bytes collects the start-up announcement, which would otherwise turn up in the first
    // answer a test compares.
    FirmataBytes() {
        board.isOpen = true;
        board.baudRate = Arduino::DefaultBaud;
        board.InstallFirmware();
        startup = Ask("");
    }

    /// What the board says in the time after it has been sent `hex`.
    std::string Ask(const std::string& hex, std::chrono::microseconds time = 60ms) {
        // The output is emptied after each call, so an answer holds just what was said during this
        // call's time. An empty `hex` only lets time pass and listens.
        board.Receive(FromHex(hex));
        board.Run(time);
        const Bytes said(board.output.begin(), board.output.end());
        board.output.clear();
        return ToHex(said);
    }

    // The 204 ms window spans ten servo periods of 20.4 ms, so a tenth of the total high time is
    // the mean pulse in microseconds.
    double Pulse(int pin) { return static_cast<double>(board.MeasureHighTime(pin, 204ms).count()) / 10; }

    SimulatedBoard board;
    /// What it said as it started.
    std::string startup;
};

/// "F0 79 02 05" and the name, each letter in two bytes.
const std::string FirmwareReport = "F0 79 02 05 4E 00 75 00 62 00 69 00 53 00 6B 00 65 00 74 00 63 00 68 00 F7";

} // namespace

TEST_F(FirmataClient, ComesOnlineAfterTheBoardsVersionAndThenRunsItsSetup) {
    client.Setup([&] { client.pinMode(13, PinMode::OUTPUT); });
    // There is no link yet, so this command is dropped rather than queued: its C0 01 appears in
    // neither of the checks of what the board heard.
    client.reportAnalog(0, true);
    Connect();
    Step(40);
    EXPECT_EQ(board.TakeHeard(), "F9");
    EXPECT_FALSE(client.Connected);

    Hear("F9 02 05");
    EXPECT_EQ(std::pair(client.MajorVersion(), client.MinorVersion()), std::pair(2, 5));
    // With the step inside Hear this makes 29 frames, about 0.97 s, just short of the one-second
    // wait. The three steps that follow carry it past.
    Step(28);
    EXPECT_FALSE(client.Connected);
    Step(3);
    EXPECT_TRUE(client.Connected);
    // Once the client is online a setup runs at once: F0 6B F7 is heard with no Step between. The
    // F4 0D 01 before it comes from the setup registered before connecting.
    client.Setup([&] { client.queryCapabilities(); });
    EXPECT_EQ(board.TakeHeard(), "F4 0D 01 F0 6B F7");
}

TEST_F(FirmataClient, StartsOneSetupWaitForAVersionHoweverOftenItConnected) {
    // Each connection could start a wait of its own, and one version message would then release
    // all three and run the setup commands three times.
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
    // Longer than the setup wait, so a wait that survived Close would have brought the client
    // online by now.
    Step(40);
    EXPECT_FALSE(client.Connected);
    EXPECT_FALSE(board.isOpen);
}

TEST_F(FirmataClient, KeepsTheWindowSteppingAtTheFullRateWhileItsLinkIsOpen) {
    // Its messages are read between frames, however still the screen.
    const auto asks = [this] {
        // Discards requests left from earlier frames, so that the result speaks for the one Step
        // below.
        Time::TakeFullRateAsked();
        Step(1);
        return Time::TakeFullRateAsked();
    };
    EXPECT_FALSE(asks());
    Connect();
    EXPECT_TRUE(asks());
    client.Close();
    EXPECT_FALSE(asks());
}

TEST_F(FirmataClient, ConnectingAgainLetsGoOfTheOldLinkAndItsHalfMessage) {
    Connect();
    // A system message with no closing F7. If the parser kept it over the reconnection, the
    // version bytes that follow would be taken as its contents and the client would never come
    // online.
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
    client.digitalWrite(13, Arduino::High);
    Step(2);
    EXPECT_FALSE(client.Connected);
    EXPECT_EQ(clientLog.back(), "HC-05 disonnected");
    EXPECT_THAT(off, ElementsAre("HC-05"));

    Connect();
    EXPECT_FALSE(client.IsOpen());
    EXPECT_EQ(clientLog.back(), "No such device");
    // The second entry comes from the failed attempt to connect: deviceOff also fires for a device
    // that could not be reached.
    EXPECT_EQ(off.size(), 2u);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(FirmataClient, EncodesItsCommands) {
    // The rows share the client's record of port levels. Pin 13 is bit 5 of port 1, hence 20; pin
    // 12 adds bit 4, giving 30; lowering 13 leaves 10. Pin 7 is the eighth bit of port 0, which
    // spills into the second data byte as 01. The value 200 splits into 48 and 01, and 1 << 20 is
    // capped at 14 bits, not cut down to its low bits, which are zero. Pin 16 does not fit the
    // four-bit channel of E0, so it takes the longer F0 6F form. Numbers out of range send
    // nothing.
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
    // Drops the F9 sent on connecting. No version has been received, which shows that commands
    // need an open link but not a client that is online.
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
        // Pins 9 and 12 are bits 1 and 4 of port 1, both in the first data byte. A bit is sampled
        // only when the clock was low in the previous message and is high in this one, as a shift
        // register would do it.
        if (!std::exchange(clock, message[1] & 2) && clock)
            bits += message[1] & 16 ? '1' : '0';
    };
    ArduinoWrapper::ShiftOutRight(client, 12, 9, 0b11010000);
    ArduinoWrapper::ShiftOutLeft(client, 12, 9, 0b11010000);
    // The first eight digits are 11010000 sent from the highest bit, the last eight are the same
    // byte from the lowest.
    EXPECT_EQ(bits, "1101000000001011");
}

TEST_F(FirmataClient, MirrorsReportsAcrossFramesAtSixtyFourBytesEach) {
    std::vector<std::pair<int, int>> ports;
    client.DigitalDataReceived.Subscribe([&](int port, int levels) { ports.emplace_back(port, levels); });
    Connect();
    // The 05 and 06 belong to no command and must be skipped. E3 7F 01 is 127 + 128 = 255 on
    // channel 3. The closing 91 is half a message, completed by the 05 00 of the next frame.
    Hear("05 E3 7F 01 06 91");
    EXPECT_EQ(client.analogRead(3), 255);
    Hear("05 00");
    EXPECT_THAT(ports, ElementsAre(std::pair(1, 5)));
    // Level 5 on port 1 is binary 101, so pins 8 and 10 are high and pin 9 is low.
    EXPECT_THAT((std::array{client.digitalRead(8), client.digitalRead(9), client.digitalRead(10)}),
                ElementsAre(1, 0, 1));

    for (int value = 1; value <= 30; ++value)
        board.Say(fmt::format("E0 {:02X} 00", value));
    // Thirty reports are 90 bytes. One frame reads 64 of them, which is 21 whole reports and the
    // first byte of the next; that byte must be kept for the frame after.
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
    // Each pin's pairs of mode and resolution end with 7F: pin 0 has two pairs, pin 1 has none,
    // and pin 2 has mode 2 at 10 bits. The empty F0 F7 that follows must not count as a reply.
    Hear("F0 6C 00 01 01 01 7F 7F 02 0A 7F F7  F0 F7  E3 01 00");
    EXPECT_EQ(replies, 1);
    ASSERT_EQ(client.Pins.size(), 3u);
    EXPECT_THAT(client.Pins[0].capabilities,
                ElementsAre(Capability{PinMode::INPUT, 1}, Capability{PinMode::OUTPUT, 1}));
    EXPECT_EQ(client.Pins[1].analog_number, -1);
    EXPECT_EQ(client.Pins[2].analog_number, 0);
    EXPECT_THAT(clientLog, Contains("Added pin 2 mode ANALOG with resolution 10"));
    // E3 brought the value 1, but the reply lists just one analog pin, channel 0, so channel 3
    // reads as 0.
    EXPECT_EQ(client.analogRead(3), 0);

    // Ends after a mode without its resolution, and without 7F. The whole pair is kept, the half
    // pair is dropped, and the new list replaces the old one instead of adding to it.
    Hear("F0 6C 00 01 01 F7");
    ASSERT_EQ(client.Pins.size(), 1u);
    EXPECT_EQ(client.Pins[0].capabilities.size(), 1u);
}

TEST_F(FirmataClient, OutlivesRandomBytes) {
    Connect();
    board.Say("F0 6C");
    board.Say(Bytes(5000, 0x01));
    board.Say("F7 F0 6C F7");
    // The 5006 bytes queued above take 79 frames at 64 bytes each.
    Step(80);
    for (unsigned seed = 0; seed < 1000; ++seed) {
        board.Say(RandomBytes(64, seed));
        Step();
        // Runs from -20 to 179, so reads and writes are also tried with pins below zero and far
        // above those a board has.
        const int pin = static_cast<int>(seed % 200) - 20;
        client.digitalWrite(pin, client.digitalRead(pin) + client.analogRead(pin));
    }
    // The F7 closes a system message the random bytes may have left open; without it the version
    // could be swallowed as part of that message.
    Hear("F7 F9 02 05");
    EXPECT_EQ(std::pair(client.MajorVersion(), client.MinorVersion()), std::pair(2, 5));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(FirmataClient, AlsoWorksStraightOverASerialPort) {
    system.Plug("/dev/ttyS0", board);
    system.Plug("/dev/ttyUSB0", board);
    client.bytesProvider = std::make_unique<SerialChannel>(Arduino::guessPortName());
    client.Open();
    SerialChannel::HandleStart();
    EXPECT_EQ(board.TakeHeard(), "F9");
    Hear("F9 02 04");
    EXPECT_EQ(client.MinorVersion(), 4);
    // The version's bytes have been used up by now, and reading with nothing waiting throws
    // instead of giving a value.
    EXPECT_THROW(client.bytesProvider->Read(), SerialError);
}

TEST(HexUtil, RefusesWhatIsNotWholeBytes) {
    EXPECT_EQ(HexUtil::ByteArrayToHexString(HexUtil::HexStringToByteArray("00abFF")), "00ABFF");
    // An odd length, a character that is no hex digit, and a sign, which has the right length and
    // which a plain integer parser would accept.
    for (const char* text : {"ABC", "0G", "-1"})
        EXPECT_THROW(HexUtil::HexStringToByteArray(text), std::invalid_argument) << text;
}

TEST_F(Firmware, ComesOnlineOverUsbThoughOpeningThePortResetsIt) {
    system.Remove("HC-05");
    system.Plug("/dev/ttyACM0", board);
    client.PortName = "/dev/ttyACM0";
    Connect();
    // About 1.4 s with the step in Connect. The restarted board has to announce its version before
    // the client's own one-second wait begins, so it comes online only in the frames after this.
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
        // Pins 14 to 19 are channels 0 to 5; for any lower pin the difference is negative and is
        // held at -1, meaning no channel.
        EXPECT_EQ(pin.analog_number, std::max(pin.number - 14, -1));
        if (std::ranges::count(pin.capabilities, PinMode::PWM, &Arduino::Pin::Capability::mode) > 0)
            pwmPins.push_back(pin.number);
    }
    EXPECT_THAT(pwmPins, ElementsAre(3, 5, 6, 9, 10, 11));
}

TEST_F(Firmware, DrivesAndReadsEveryPinOnItsOwn) {
    // Pins 0 and 1 are left out, since the firmware offers no modes for them.
    for (int pin = 2; pin < 20; ++pin) {
        client.pinMode(pin, PinMode::OUTPUT);
        client.digitalWrite(pin, Arduino::High);
        // Setting the mode a pin already has must not disturb its level.
        client.pinMode(pin, PinMode::OUTPUT);
        Step();
        for (int other = 2; other < 20; ++other)
            EXPECT_EQ(board.IsDrivenHigh(other), other == pin) << pin << " and " << other;

        // Releases the pin, so that the next round can expect every pin but its own to be
        // undriven.
        client.digitalWrite(pin, Arduino::Low);
        client.pinMode(pin, PinMode::INPUT);
        client.reportDigital(pin / 8, true);
        for (const bool level : {true, false}) {
            board.SetInput(pin, level);
            Step();
            EXPECT_EQ(client.digitalRead(pin), level) << pin;
        }
        EXPECT_FALSE(board.IsOutput(pin));
    }

    // Pin 2 was last reported low. With port 0 silenced its new level does not reach the client,
    // which goes on giving the last one it was told.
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
    // Channel 4 has 4 V but was not asked for, so it stays at 0. The others scale 5 V to 1023, so
    // 3 V should read about 613.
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
        // The last duty was 100 / 255; leaving PWM must stop it, not let it run on under the new
        // mode.
        client.pinMode(pin, PinMode::OUTPUT);
        Step();
        EXPECT_EQ(board.Duty(pin), 0) << pin;
    }
}

TEST_F(Firmware, TurnsSeveralServosBesidePwm) {
    // Pin, angle and expected pulse. The pulse is 544 + angle * 1856 / 180, so 45 gives 1008 and
    // 90 gives 1472; 255 is held at 180, giving 2400.
    const std::array<int, 3> servos[] = {{2, 255, 2400}, {10, 0, 544}, {14, 90, 1472}, {18, 45, 1008}};
    for (const auto [pin, angle, pulse] : servos) {
        client.pinMode(pin, PinMode::SERVO);
        client.analogWrite(pin, angle);
    }
    client.pinMode(9, PinMode::PWM);
    // Pin 9 has to keep its PWM while a servo runs on pin 10, although Arduino's usual servo
    // library takes PWM away from both. 51 / 255 is the 0.2 checked below.
    client.analogWrite(9, 51);
    Step(2);
    for (const auto [pin, angle, pulse] : servos)
        EXPECT_NEAR(Pulse(pin), pulse, 10) << pin;
    EXPECT_NEAR(board.Duty(9), 0.2, 0.005);
}

TEST_F(Firmware, OutlivesRandomBytes) {
    board.Receive(RandomBytes(3000, 6));
    Step(30);
    // FF resets the firmware from whatever state the random bytes left it in. Pin 13 is then an
    // output again without an F4, so 91 20 00 alone drives it high.
    board.Receive(FromHex("FF 91 20 00"));
    Step();
    EXPECT_TRUE(board.IsDrivenHigh(13));
}

TEST_F(FirmataBytes, AnnouncesItsVersionAndFirmwareAndRepeatsThemWhenAsked) {
    EXPECT_EQ(startup, "F9 02 05 " + FirmwareReport);
    EXPECT_EQ(Ask("F9"), "F9 02 05");
    EXPECT_EQ(Ask("F0 79 F7"), FirmwareReport);
}

TEST_F(FirmataBytes, MapsItsAnalogChannelsAndListsEveryMode) {
    std::string mapping = "F0 6A";
    for (int pin = 0; pin < 20; ++pin)
        mapping += fmt::format(" {:02X}", pin < 14 ? 0x7F : pin - 14);
    EXPECT_EQ(Ask("F0 69 F7"), mapping + " F7");

    // Modes and resolutions: input, output, analog, PWM, servo, I2C and input with pull-up.
    std::string capabilities = "F0 6C 7F 7F";
    // Pin 3 comes to 00 01 01 01 03 08 04 0E 0B 01 7F. Pins 0 and 1 are the two bare 7F at the
    // start: no modes, but still an entry, because position is what tells the pin number.
    for (int pin = 2; pin < 20; ++pin) {
        capabilities += " 00 01 01 01";
        capabilities += pin >= 14 ? " 02 0A" : "";
        capabilities += std::set{3, 5, 6, 9, 10, 11}.contains(pin) ? " 03 08" : "";
        capabilities += " 04 0E";
        capabilities += pin >= 18 ? " 06 01" : "";
        capabilities += " 0B 01 7F";
    }
    EXPECT_EQ(Ask("F0 6B F7"), capabilities + " F7");
}

TEST_F(FirmataBytes, TellsEachPinsModeAndState) {
    const std::pair<std::string, std::string> rows[] = {
        {"F4 0D 01 F5 0D 01", "F0 6E 0D 01 01 F7"},
        {"F4 0C 01 91 10 00", "F0 6E 0C 01 01 F7"},
        {"F4 03 03 E3 48 01", "F0 6E 03 03 48 01 F7"},
        {"F4 04 0B", "F0 6E 04 0B 01 F7"},
        {"F4 05 04 E5 5C 0B", "F0 6E 05 04 5C 0B F7"},
        {"F0 6F 06 00 00 01 F7", "F0 6E 06 01 00 F7"},
        {"F4 07 00", "F0 6E 07 00 00 F7"},
        {"", "F0 6E 0E 02 00 F7"},
        {"", "F0 6E 00 7F 00 F7"},
        {"", "F0 6E 1E F7"},
    };
    // The answer holds pin, mode and state, the state in groups of seven bits: 5C 0B is 92 + 11 *
    // 128 = 1500. An F0 6F sent to pin 6, still a plain output, leaves its state at 0. Pin 0
    // answers mode 7F, and pin 30, which does not exist, gets its number back with neither mode
    // nor state.
    for (const auto& [commands, response] : rows) {
        Ask(commands);
        const std::string pin = response.substr(6, 2);
        EXPECT_EQ(Ask("F0 6D " + pin + " F7"), response) << commands;
    }
}

TEST_F(FirmataBytes, PullsUpAnInputAndReportsIt) {
    // Also takes away any report sent as port 0 is switched on, so the next answer holds just the
    // changes made below.
    Ask("F4 04 0B F4 05 00 D0 01");
    EXPECT_TRUE(board.IsPulledUp(4));
    EXPECT_FALSE(board.IsPulledUp(5));
    EXPECT_FALSE(board.IsOutput(4));
    board.SetInput(4, false);
    board.SetInput(5, true);
    EXPECT_EQ(Ask(""), "90 20 00");
    board.SetInput(4, true);
    EXPECT_EQ(Ask(""), "90 30 00");

    Ask("F4 04 01");
    EXPECT_FALSE(board.IsPulledUp(4));
}

TEST_F(FirmataBytes, SetsOneDigitalPinAndLeavesTheRestOfItsPort) {
    Ask("F4 0C 01 F4 0D 01 F4 0B 00 91 10 00");
    const std::pair<std::string, std::array<bool, 3>> rows[] = {
        {"F5 0D 01", {false, true, true}},        {"F5 0C 00", {false, false, true}},
        {"F5 0B 01", {false, false, true}},       {"F5 0D 00 F5 0C 01", {false, true, false}},
        {"F5 40 01 F5 0D", {false, true, false}},
    };
    // Levels are for pins 11, 12 and 13, and carry over from row to row. Pin 11 is an input, so
    // writing 1 to it must neither drive it nor turn on its pull-up. The last row names pin 64 and
    // then breaks off in mid-command; neither changes a level, and as it leaves a message
    // unfinished it has to come last.
    for (const auto& [commands, levels] : rows) {
        Ask(commands);
        EXPECT_EQ((std::array{board.IsDrivenHigh(11), board.IsDrivenHigh(12), board.IsDrivenHigh(13)}), levels)
            << commands;
        EXPECT_FALSE(board.IsPulledUp(11)) << commands;
    }
}

/// Two channels at different voltages, and their reports.
struct AnalogReports : FirmataBytes {
    AnalogReports() {
        board.SetVoltage(0, 1);
        board.SetVoltage(3, 4);
    }
    /// The channels' reports, counted by their bytes.
    std::map<std::string, int> Reports(const std::string& commands, std::chrono::microseconds time) {
        const std::string said = Ask(commands, time);
        std::map<std::string, int> counts;
        // A report is three bytes, eight characters in hex, and a space parts it from the next.
        // Steady voltages give one distinct report for each channel.
        for (std::size_t at = 0; at < said.size(); at += 9)
            ++counts[said.substr(at, 8)];
        return counts;
    }
};

TEST_F(AnalogReports, ComeAtTheUsualIntervalUntilTheyAreTurnedOff) {
    // The usual interval is 19 ms. The values do not change, and are sent all the same.
    const auto second = Reports("C0 01 C3 01", 1s);
    ASSERT_EQ(second.size(), 2u);
    for (const auto& [report, count] : second) {
        EXPECT_THAT(report, testing::MatchesRegex("E[03] .. 0[0-7]"));
        EXPECT_NEAR(count, 52, 1) << report; // whole reports in a second at 19 ms
    }
    EXPECT_THAT(Reports("C0 00 C3 00", 1s), IsEmpty());
}

// A test each, since the simulated chip takes its time.
TEST_F(AnalogReports, ComeEveryHundredMillisecondsWhenAskedTo) {
    Ask("C0 01 C3 01");
    // The interval is sent in groups of seven bits: 64 00 is 100 ms, so a second holds ten.
    const auto counts = Reports("F0 7A 64 00 F7", 1s);
    ASSERT_FALSE(counts.empty());
    EXPECT_NEAR(counts.begin()->second, 10, 1);
}

TEST_F(AnalogReports, ComeEveryHalfSecondWhenAskedTo) {
    Ask("C0 01 C3 01");
    // 74 03 is 116 + 3 * 128 = 500 ms, so three seconds hold six.
    const auto counts = Reports("F0 7A 74 03 F7", 3s);
    ASSERT_FALSE(counts.empty());
    EXPECT_NEAR(counts.begin()->second, 6, 1);
}

TEST_F(FirmataBytes, TurnsServosWithinTheirConfiguredRange) {
    Ask("F4 03 04 F0 70 02 68 07 50 0F F7");
    struct Row {
        std::string command;
        double onPinTwo;
        double onPinThree;
    };
    // Below 544 a value is an angle, from there on microseconds.
    const Row rows[] = {
        {"E2 5A 00 E3 5A 00", 1500, 1472}, {"E2 00 00 E3 00 00", 1000, 544},          {"E2 30 09 E3 20 04", 1200, 544},
        {"E2 38 17 E3 1F 04", 2000, 2400}, {"F0 6F 02 58 04 F7 E3 58 04", 1000, 600}, {"F4 02 04 E3 7F 7F", 1000, 2400},
    };
    // Pin 2 was given 1000 to 2000 us, which also made it a servo without an F4; pin 3 has the
    // default 544 to 2400. On pin 2 an angle of 90 is the middle, 1500, while 3000 is cut to 2000
    // and 600 raised to 1000. On pin 3, 20 04 is 544 and a pulse, but 1F 04 is 543, an angle held
    // at 180. Setting servo mode again in the last row keeps pin 2's range and position.
    for (const auto& [command, onPinTwo, onPinThree] : rows) {
        Ask(command);
        EXPECT_NEAR(Pulse(2), onPinTwo, 10) << command;
        EXPECT_NEAR(Pulse(3), onPinThree, 10) << command;
    }

    // Another mode lets go of the range.
    Ask("F4 02 01 F4 02 04 E2 00 00");
    EXPECT_NEAR(Pulse(2), 544, 10);
    Ask("F0 70 02 00 00 7F 7F F7 E2 38 17");
    // The range sent was 0 to 16383 and the value 3000, yet the pulse stops at 2500: the firmware
    // has a limit of its own beyond the configured range.
    EXPECT_NEAR(Pulse(2), 2500, 10);
}

TEST_F(FirmataBytes, WritesAndReadsI2cDevicesOnceAndAtEachSamplingInterval) {
    I2cDevice device;
    device.registers[0x12] = 0xC8;
    board.Attach(device);
    const auto bus = [&] { return std::exchange(device.bus, ""); };

    // Before the configuration the bus lines are analog inputs, and requests go unanswered.
    EXPECT_EQ(Ask("F0 76 50 08 10 00 01 00 F7"), "");
    // Configuring the bus moves pins 18 and 19, the two lines, to mode 6.
    EXPECT_EQ(Ask("F0 78 00 00 F7 F0 6D 12 F7 F0 6D 13 F7"), "F0 6E 12 06 00 F7 F0 6E 13 06 00 F7");

    EXPECT_EQ(Ask("F0 76 50 00 10 00 01 00 7F 01 F7"), "");
    // In the bus log SA0 and SA1 are a start with the address 50 shifted left and the write or
    // read bit added. The data 7F 01 joins into the single byte FF.
    EXPECT_EQ(bus(), " SA0 W10 W01 WFF P");
    // The repeated start is for reading after the register, and a write ends with a stop all the same.
    Ask("F0 76 50 40 13 00 05 00 F7");
    EXPECT_EQ(bus(), " SA0 W13 W05 P");
    // A request with two values gives register and count, one with a single value gives the count
    // alone. The three bytes are the 01 and FF written above and the C8 placed in register 12
    // beforehand.
    EXPECT_EQ(Ask("F0 76 50 08 10 00 03 00 F7"), "F0 77 50 00 10 00 01 00 7F 01 48 01 F7");
    EXPECT_EQ(bus(), " SA0 W10 P SA1 R01 RFF RC8 P");
    // Without a register the read goes on from the last, and with a repeated start in place of the stop.
    EXPECT_EQ(Ask("F0 76 50 08 02 00 F7"), "F0 77 50 00 00 00 05 00 00 00 F7");
    EXPECT_EQ(bus(), " SA1 R05 R00 P");
    EXPECT_EQ(Ask("F0 76 50 48 11 00 01 00 F7"), "F0 77 50 00 11 00 7F 01 F7");
    EXPECT_EQ(bus(), " SA0 W11 SA1 RFF P");
    // The configuration may ask for a pause between writing the register and reading it.
    const auto pause = [&](const std::string& configuration) {
        Ask(configuration + " F0 76 50 08 10 00 01 00 F7");
        bus();
        // The last two starts are the register write and the read. Their distance includes sending
        // the register, so it is small but not zero without a pause; 68 07 asks for 1000 us.
        return device.starts.end()[-1] - device.starts.end()[-2];
    };
    EXPECT_LT(pause(""), 100);
    EXPECT_NEAR(pause("F0 78 68 07 F7"), 1000, 100);
    // A device that is not there gives no bytes.
    EXPECT_EQ(Ask("F0 76 51 08 10 00 01 00 F7"), "F0 77 51 00 10 00 F7");

    // Nothing but the replies, about one an interval.
    const auto replies = [&](const std::string& commands) {
        const std::string said = Ask(commands, 190ms);
        const std::string reply = "F0 77 50 00 10 00 01 00 7F 01";
        // Replies are joined by single spaces, so n of them take n * (reply.size() + 4) - 1
        // characters. Comparing with n exact copies then catches anything else that was said.
        const auto count = static_cast<int>(said.size() + 1) / static_cast<int>(reply.size() + 4);
        EXPECT_EQ(said, fmt::format("{}", fmt::join(std::vector(count, reply + " F7"), " ")));
        return count;
    };
    // Mode 10 repeats the read at each 19 ms interval, ten times in 190 ms, until mode 18 stops
    // it.
    EXPECT_NEAR(replies("F0 76 50 10 10 00 02 00 F7"), 10, 1);
    EXPECT_EQ(replies("F0 76 50 18 F7"), 0);

    // Another mode on either line gives the bus up.
    Ask("F0 76 50 10 10 00 02 00 F7 F4 13 01");
    // Making pin 19 an output ends the repeated read, and a new single read goes unanswered as it
    // did before the configuration.
    EXPECT_EQ(Ask("F0 76 50 08 10 00 01 00 F7", 190ms), "");
    EXPECT_TRUE(board.IsOutput(19));
    // Empties the log, so the last check covers just the next 100 ms, about five intervals in
    // which a surviving repeated read would show.
    bus();
    board.Run(100ms);
    EXPECT_EQ(bus(), "");
}

} // namespace zavvo::Firmata
