#pragma once

#include "hardware/uploader/SerialPortBootloaderProgrammer.h"

namespace zavvo::Uploader {

/// A programmer for boards that are reset into their bootloader on opening, and back out of it on closing.
class ArduinoBootloaderProgrammer : public SerialPortBootloaderProgrammer {
public:
    static constexpr int MaxSyncRetries = 20;

    using SerialPortBootloaderProgrammer::SerialPortBootloaderProgrammer;

    void Open() override;
    void Close() override;

protected:
    virtual void Reset() = 0;

    /// Drops what the firmware said before the reset, which would be taken for the bootloader's answers.
    void DiscardInput();

    [[noreturn]] static void QuitWithoutSync();
    [[noreturn]] static void QuitWithSignature(std::string_view found, std::string_view expected);
    /// `expected` is written like "1e-95-0f".
    static void CheckSignature(std::span<const std::uint8_t> found, std::string_view expected);
};

} // namespace zavvo::Uploader
