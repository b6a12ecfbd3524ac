/*
 * Adds a board reset after the serial port is opened and before it is closed, and holds the input
 * clearing and failure messages that subclasses share.
 */
#include "hardware/uploader/ArduinoBootloaderProgrammer.h"

#include "hardware/uploader/UploaderLogger.h"

namespace zavvo::Uploader {

void ArduinoBootloaderProgrammer::Open() {
    SerialPortBootloaderProgrammer::Open();
    Reset();
}

void ArduinoBootloaderProgrammer::Close() {
    // Close may follow a failed Open, which leaves no port.
    if (serialPort)
        Reset();
    SerialPortBootloaderProgrammer::Close();
}

void ArduinoBootloaderProgrammer::DiscardInput() {
    // Asking for just the bytes that are waiting keeps the read from lasting until a time-out.
    ReceiveNext(serialPort->BytesToRead());
}

void ArduinoBootloaderProgrammer::QuitWithoutSync() {
    LogErrorAndQuit("Unable to establish sync after {} retries.", MaxSyncRetries);
}

void ArduinoBootloaderProgrammer::QuitWithSignature(std::string_view found, std::string_view expected) {
    LogErrorAndQuit("Unexpected device signature - found '{}'- expected '{}'.", found, expected);
}

void ArduinoBootloaderProgrammer::CheckSignature(std::span<const std::uint8_t> found, std::string_view expected) {
    if (fmt::format("{:02x}", fmt::join(found, "-")) != expected)
        QuitWithSignature(fmt::format("{:02X}", fmt::join(found, "-")), expected);
}

} // namespace zavvo::Uploader
