#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "hardware/firmata/IBytes.h"
#include "platform/serial/SerialPort.h"

#include <memory>

namespace zavvo::Firmata {

enum class PinMode { INPUT, OUTPUT, ANALOG, PWM, SERVO, SHIFT, I2C };

/// The Firmata client: sends a board its commands, and mirrors what the board reports.
///
/// Commands are dropped while no channel is open. A pin, port or channel that does not exist reads as 0 and takes no
/// commands.
class Arduino final : public Component {
public:
    static constexpr int Low = 0;
    static constexpr int High = 1;
    static constexpr int DefaultBaud = 57600;
    /// Bytes parsed per frame, so that a stream of reports never stalls the game.
    static constexpr int BatchProcessBytesLimit = 64;
    static constexpr std::size_t MaxDataBytes = 4096;

    struct Pin {
        struct Capability {
            PinMode mode;
            int resolution; ///< Bits.

            bool operator==(const Capability&) const = default;
        };

        int port() const { return number / 8; }

        int number = 0;
        int analog_number = -1; ///< Its analog channel, if it has one.
        std::vector<Capability> capabilities;
    };

    /// The first client that was made, for as long as it lives.
    static inline Handle<Arduino> instance;

    Arduino() = default;
    explicit Arduino(const std::string& serialPortName);

    /// Starts connecting to `PortName`. `Connected` turns true `RebootDelay` seconds after the board gives its version.
    void Connect();
    /// Replaces the channel. `delay` is in milliseconds, slept if the channel opens at once.
    void connect(const std::string& serialPortName, bool autoStart, int delay);
    void Open();
    /// Closes the channel and gives up waiting for the board.
    void Close();
    void Disconnect();
    bool IsOpen() const { return bytesProvider && bytesProvider->IsOpen(); }
    /// Runs `action` now, or as soon as the board is connected.
    void Setup(std::function<void()> action);

    void pinMode(int pin, PinMode mode);
    void reportDigital(int port, bool enable);
    void reportAnalog(int channel, bool enable);
    void reportVersion();
    void queryCapabilities();
    /// Sends the pin's whole port, with the other seven pins as they were last written.
    void digitalWrite(int pin, int value);
    /// A duty of 0 to 255 for a PWM pin, degrees for a servo.
    void analogWrite(int pin, int value);

    /// These give the last report, and 0 before any.
    int digitalRead(int pin) const;
    int analogRead(int channel) const;
    int MajorVersion() const { return majorVersion; }
    int MinorVersion() const { return minorVersion; }

    static std::vector<std::string> list();
    /// The first port that looks like a USB adapter; empty when none does.
    static std::string guessPortName();

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override { Disconnect(); }

    std::string PortName;
    int RebootDelay = 3;
    bool Connected = false;
    /// From the last capability reply.
    std::vector<Pin> Pins;
    std::unique_ptr<IBytes> bytesProvider;
    std::function<void(const std::string&)> Log = [](const std::string&) {};

    Event<int /*port*/, int /*levels*/> DigitalDataReceived;
    Event<int /*channel*/, int /*value*/> AnalogDataReceived;
    Event<int /*major*/, int /*minor*/> VersionDataReceived;
    Event<const std::vector<Pin>&> CapabilitiesReceived;
    /// The channel could not be opened: the device is not there, or the system refused it.
    Event<const SerialError&> ConnectionFailed;

private:
    /// The message that is arriving, which may take several frames.
    struct Incoming {
        int waitForData = 0;
        int executeMultiByteCommand = 0;
        int multiByteChannel = 0;
        int firstByte = 0;
        bool parsingSysex = false;
        std::vector<std::uint8_t> sysexData;
    };

    Task RunSetupAfterReboot();
    void Send(std::initializer_list<int> message);

    void processInput();
    void ParseByte(std::uint8_t byte);
    void StartMessage(std::uint8_t command);
    void CompleteMessage(int first, int second);
    void processSysexMessage(std::span<const std::uint8_t> data);
    void parseCapabilityResponse(std::span<const std::uint8_t> data);

    int delay = 0;
    /// Of the one handler that starts the setup wait, however often the client connects.
    Event<int, int>::Subscription versionHandler = 0;
    Incoming incoming;
    std::vector<int> digitalOutputData = std::vector<int>(16);
    std::vector<int> digitalInputData = std::vector<int>(16);
    std::vector<int> analogInputData = std::vector<int>(16);
    int majorVersion = 0;
    int minorVersion = 0;
    std::vector<std::function<void()>> setup_queue;
};

} // namespace zavvo::Firmata
