/*
 * Opens and closes the port and moves bytes through it for the protocols built on top. Open must
 * succeed before anything is sent or received, since only Close checks that there is a port.
 */
#include "hardware/uploader/SerialPortBootloaderProgrammer.h"

#include "hardware/uploader/UploaderLogger.h"
#include "platform/Log.h"

namespace zavvo::Uploader {

void SerialPortBootloaderProgrammer::Open() {
    try {
        serialPort = SerialSystem::Current().Open(serialPortConfig);
    } catch (const SerialError& error) {
        // These two kinds get a message that names the port; others pass on unchanged.
        if (error.kind != SerialError::Kind::Refused && error.kind != SerialError::Kind::Forbidden)
            throw;
        LogErrorAndQuit("Unable to open serial port {} - {}.", serialPortConfig.PortName, error.what());
    }
    serialPort->SetDtr(true);
}

void SerialPortBootloaderProgrammer::Close() {
    // Moving the port out first makes a second Close do nothing, and frees the port even when a
    // step below throws.
    const auto port = std::move(serialPort);
    if (!port)
        return;
    try {
        port->SetDtr(false);
        port->SetRts(false);
        port->Close();
    } catch (const SerialError& error) {
        Log::Info("While closing {}: {}", serialPortConfig.PortName, error.what());
    }
}

void SerialPortBootloaderProgrammer::ToggleDtrRts(std::chrono::milliseconds wait1, std::chrono::milliseconds wait2,
                                                  bool invert) {
    for (const auto& [on, wait] : {std::pair(invert, wait1), std::pair(!invert, wait2)}) {
        serialPort->SetDtr(on);
        serialPort->SetRts(on);
        Sleep(wait);
    }
}

void SerialPortBootloaderProgrammer::Send(const Request& request) {
    serialPort->Write(request.Bytes);
}

int SerialPortBootloaderProgrammer::ReceiveNext() {
    std::uint8_t byte = 0;
    // As an int, a byte of 0xFF gives 255 and stays apart from -1.
    return serialPort->Read({&byte, 1}) == 1 ? byte : -1;
}

std::optional<ByteArray> SerialPortBootloaderProgrammer::ReceiveNext(std::size_t length) {
    ByteArray bytes(length);
    // A read may bring fewer bytes than asked, so the loop goes on with the rest. If one brings
    // none, those already received are dropped.
    for (std::span missing(bytes); !missing.empty();) {
        const std::size_t count = serialPort->Read(missing);
        if (count == 0)
            return std::nullopt;
        missing = missing.subspan(count);
    }
    return bytes;
}

} // namespace zavvo::Uploader
