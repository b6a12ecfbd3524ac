/*
 * Turns pin calls into Firmata messages, and the board's byte stream back into mirrored values and
 * events. `Connect` builds a channel and asks for the version; the reply starts a wait, after
 * which `Connected` is set and the queued setup actions run. Each frame `OnFrame` polls the
 * channel, then feeds its bytes singly through `ParseByte`, which keeps a half-received message in
 * `incoming` until it is whole. Finished messages update the mirrors before their events fire, and
 * a capability reply also rebuilds `Pins` and resizes the mirrors.
 */
#include "hardware/firmata/Arduino.h"

#include "engine/Time.h"
#include "engine/scene/Node.h"
#include "hardware/firmata/BoardChannel.h"
#include "platform/serial/SerialSystem.h"
#include "platform/system/Device.h"

#include <algorithm>

#include <fmt/format.h>

namespace zavvo::Firmata {
namespace {

constexpr int DigitalMessage = 0x90;
constexpr int ReportAnalog = 0xC0;
constexpr int ReportDigital = 0xD0;
constexpr int AnalogMessage = 0xE0;
constexpr int StartSysex = 0xF0;
constexpr int SetPinMode = 0xF4;
constexpr int EndSysex = 0xF7;
constexpr int ReportVersion = 0xF9;

constexpr int CapabilityQuery = 0x6B;
constexpr int CapabilityResponse = 0x6C;
constexpr int ExtendedAnalog = 0x6F;
constexpr int EndOfPin = 0x7F;

/// What fits the low half of a command byte, one data byte, and two.
constexpr int MaxChannel = 0x0F;
constexpr int MaxDataByte = 0x7F;
constexpr int MaxValue = 0x3FFF;

bool InRange(int value, int highest) {
    return value >= 0 && value <= highest;
}

bool Has(const std::vector<int>& mirror, int index) {
    return index >= 0 && index < std::ssize(mirror);
}

// A mode past the end of the table is given as its number, so 11 becomes "11".
std::string NameOf(PinMode mode) {
    constexpr std::string_view Names[] = {"INPUT", "OUTPUT", "ANALOG", "PWM", "SERVO", "SHIFT", "I2C"};
    const auto number = static_cast<std::size_t>(mode);
    return number < std::size(Names) ? std::string(Names[number]) : std::to_string(number);
}

} // namespace

Arduino::Arduino(const std::string& serialPortName) {
    connect(serialPortName, true, 8000);
}

void Arduino::OnCreate() {
    Log("Arduino awake");
    // A later client leaves `instance` alone, so the channels' callbacks keep going to the first
    // one.
    if (!instance)
        instance = this;
    GetNode().KeepAcrossScenes();
}

void Arduino::OnFrame() {
    // A board's messages are read between frames.
    if (IsOpen())
        Time::KeepFullRate();
    if (bytesProvider)
        bytesProvider->Poll();
    processInput();
}

void Arduino::Connect() {
    Log("Connectiong to arduino at " + PortName + "...");
    connect(PortName, true, RebootDelay);
    VersionDataReceived.Unsubscribe(versionHandler);
    versionHandler = VersionDataReceived.Subscribe(this, [this](int major, int minor) {
        Log(fmt::format("Version {} {}", major, minor));
        StartTask(RunSetupAfterReboot());
    });
    // This is dropped if the channel is still opening; BoardChannel asks again once its device
    // starts reading.
    reportVersion();
}

void Arduino::connect(const std::string& serialPortName, bool autoStart, int delay) {
    Disconnect();
    bytesProvider = std::make_unique<BoardChannel>(serialPortName);
    if (autoStart) {
        // Stored before `Open`, which sleeps for the field's value.
        this->delay = delay;
        Open();
    }
}

void Arduino::Open() {
    if (!bytesProvider)
        return;
    // Half a message from the last connection would swallow the board's answer.
    incoming = {};
    bytesProvider->OpenPort();
    if (IsOpen())
        SerialSystem::Current().Sleep(std::chrono::milliseconds(delay));
}

void Arduino::Close() {
    // A pending `RunSetupAfterReboot` would otherwise set `Connected` on a closed channel. Actions
    // still in `setup_queue` stay there for the next connection.
    StopAllTasks();
    if (bytesProvider)
        bytesProvider->ClosePort();
}

void Arduino::Disconnect() {
    Connected = false;
    Close();
}

void Arduino::Setup(std::function<void()> action) {
    if (Connected)
        action();
    else
        setup_queue.push_back(std::move(action));
}

// Runs once per version reply. The queue is emptied before its actions run, so a second reply
// repeats none of them. `Connected` is set first, so that an action which calls `Setup` again has
// its own action run at once instead of queued.
Task Arduino::RunSetupAfterReboot() {
    co_await Wait::Seconds(static_cast<float>(RebootDelay));
    Log("Version data received, running setup commands");
    Connected = true;
    for (const auto& action : std::exchange(setup_queue, {}))
        action();
}

void Arduino::Send(std::initializer_list<int> message) {
    if (IsOpen())
        bytesProvider->Write(std::vector<std::uint8_t>(message.begin(), message.end()));
}

void Arduino::pinMode(int pin, PinMode mode) {
    // Data bytes must stay below 0x80, or they would read as commands.
    if (InRange(pin, MaxDataByte))
        Send({SetPinMode, pin, static_cast<int>(mode) & MaxDataByte});
}

void Arduino::reportDigital(int port, bool enable) {
    if (InRange(port, MaxChannel))
        Send({ReportDigital | port, enable});
}

void Arduino::reportAnalog(int channel, bool enable) {
    if (InRange(channel, MaxChannel))
        Send({ReportAnalog | channel, enable});
}

void Arduino::reportVersion() {
    Send({ReportVersion});
}

void Arduino::queryCapabilities() {
    Send({StartSysex, CapabilityQuery, EndSysex});
}

void Arduino::digitalWrite(int pin, int value) {
    const int port = pin / 8;
    if (!InRange(pin, MaxDataByte) || !Has(digitalOutputData, port))
        return;
    // The mirror changes even while the channel is closed, so the next write that is sent for this
    // port carries this level too.
    int& levels = digitalOutputData[port];
    const int bit = 1 << pin % 8;
    levels = value == Low ? levels & ~bit : levels | bit;
    // Seven levels go in the first data byte and the eighth in the second. Pin 15 is bit 7 of port
    // 1: if it alone is high, the message is 0x91, 0, 1.
    Send({DigitalMessage | port, levels & MaxDataByte, levels >> 7});
}

void Arduino::analogWrite(int pin, int value) {
    // The value is split into seven-bit halves: 300 goes out as 44 and 2, since 2 * 128 + 44 =
    // 300. Pins 0 to 15 fit in the command byte, while 16 to 127 need a byte of their own in a
    // sysex message.
    value = std::clamp(value, 0, MaxValue);
    if (InRange(pin, MaxChannel))
        Send({AnalogMessage | pin, value & MaxDataByte, value >> 7});
    else if (InRange(pin, MaxDataByte))
        Send({StartSysex, ExtendedAnalog, pin, value & MaxDataByte, value >> 7, EndSysex});
}

int Arduino::digitalRead(int pin) const {
    // The sign is tested first because -1 / 8 is 0, which would pass for port 0. Pin 10 reads bit
    // 2 of port 1.
    return pin >= 0 && Has(digitalInputData, pin / 8) ? digitalInputData[pin / 8] >> pin % 8 & 1 : 0;
}

int Arduino::analogRead(int channel) const {
    return Has(analogInputData, channel) ? analogInputData[channel] : 0;
}

void Arduino::processInput() {
    // Any handler may close or replace the channel.
    for (int count = 0; count < BatchProcessBytesLimit && IsOpen() && bytesProvider->CanRead(); ++count) {
        try {
            ParseByte(static_cast<std::uint8_t>(bytesProvider->Read()));
        } catch (const SerialError& error) {
            // A timeout only ends this frame's batch; any other error goes on to the caller.
            if (error.kind != SerialError::Kind::Timeout)
                throw;
            return;
        }
    }
}

// Takes one step of the message in `incoming`. For 0xE2, 0x2C, 0x02, the first byte selects analog
// channel 2 and expects two data bytes, the second is kept as `firstByte`, and the third completes
// the value 44 + 2 * 128 = 300.
void Arduino::ParseByte(std::uint8_t byte) {
    if (incoming.parsingSysex) {
        if (byte == EndSysex) {
            incoming.parsingSysex = false;
            Log(fmt::format("received EndSysex with {} bytes", incoming.sysexData.size()));
            // The payload is moved out first, so a handler that calls `Open`, which resets
            // `incoming`, cannot free the bytes being parsed.
            processSysexMessage(std::exchange(incoming.sysexData, {}));
        } else if (incoming.sysexData.size() < MaxDataBytes) {
            incoming.sysexData.push_back(byte);
        }
    } else if (byte > MaxDataByte || incoming.waitForData == 0) {
        // A command byte is acted on even if data was still due. A stray data byte also lands
        // here, matches no command and is dropped, which keeps the countdown from going below
        // zero.
        StartMessage(byte);
    } else if (--incoming.waitForData > 0) {
        incoming.firstByte = byte;
    } else {
        CompleteMessage(incoming.firstByte, byte);
    }
}

void Arduino::StartMessage(std::uint8_t byte) {
    // Below 0xF0 the low four bits are a channel or port; from there up the whole byte is the
    // command.
    const int command = byte < StartSysex ? byte & 0xF0 : byte;
    if (byte < StartSysex)
        incoming.multiByteChannel = byte & MaxChannel;

    if (command == DigitalMessage || command == AnalogMessage || command == ReportVersion) {
        incoming.waitForData = 2;
        incoming.executeMultiByteCommand = command;
    } else if (command == StartSysex) {
        Log("received StartSysex");
        incoming.parsingSysex = true;
    }
}

void Arduino::CompleteMessage(int first, int second) {
    const int command = incoming.executeMultiByteCommand;
    const int channel = incoming.multiByteChannel;
    const int value = first | second << 7;

    if (command == ReportVersion) {
        Log("received complete data for ReportVersion");
        majorVersion = first;
        minorVersion = second;
        VersionDataReceived(first, second);
    } else if (command == AnalogMessage && Has(analogInputData, channel)) {
        analogInputData[channel] = value;
        AnalogDataReceived(channel, value);
    } else if (command == DigitalMessage && Has(digitalInputData, channel)) {
        digitalInputData[channel] = value;
        DigitalDataReceived(channel, value);
    }
}

void Arduino::processSysexMessage(std::span<const std::uint8_t> data) {
    if (data.empty())
        return;
    Log(fmt::format("processing sysex 0x{:02X}", data[0]));
    if (data[0] != CapabilityResponse)
        return;

    parseCapabilityResponse(data.subspan(1));
    // Resizing keeps the values already reported and fills new entries with 0. The digital mirrors
    // are indexed by port, so one entry per pin is more than they need: 20 pins use three.
    for (std::vector<int>* mirror : {&digitalInputData, &digitalOutputData, &analogInputData})
        mirror->resize(Pins.size());
    CapabilitiesReceived(Pins);
}

// A pin's number is its position in the reply, and its mode and resolution pairs run up to
// EndOfPin. The bytes 0, 1, 1, 1, 0x7F, 0x7F give pin 0 INPUT and OUTPUT with resolution 1, and
// pin 1 no modes. Analog channels are counted in the order in which ANALOG appears.
void Arduino::parseCapabilityResponse(std::span<const std::uint8_t> data) {
    Pins.clear();
    int analogPins = 0;
    for (std::size_t at = 0; at < data.size(); ++at) {
        Pin pin{.number = static_cast<int>(Pins.size())};
        Log(fmt::format("Adding pin {}", pin.number));
        // Looking one byte ahead keeps a pair that is cut short from being read past the end.
        for (; at + 1 < data.size() && data[at] != EndOfPin; at += 2) {
            const auto mode = static_cast<PinMode>(data[at]);
            pin.capabilities.push_back({mode, data[at + 1]});
            if (mode == PinMode::ANALOG)
                pin.analog_number = analogPins++;
            Log(fmt::format("Added pin {} mode {} with resolution {}", pin.number, NameOf(mode), data[at + 1]));
        }
        Pins.push_back(std::move(pin));
    }
}

std::vector<std::string> Arduino::list() {
    return SerialSystem::Current().PortNames();
}

std::string Arduino::guessPortName() {
    const std::vector<std::string> ports = list();
    // Here the first port is taken whatever its name, and COM3 stands in for an empty list.
    if (Device::Current().IsMobile() || Device::Current().operatingSystem.starts_with("Windows"))
        return ports.empty() ? "COM3" : ports.front();
    for (const std::string& port : ports) {
        if (port.starts_with("/dev/tty.usb") || port.starts_with("/dev/ttyUSB"))
            return port;
    }
    return {};
}

} // namespace zavvo::Firmata
