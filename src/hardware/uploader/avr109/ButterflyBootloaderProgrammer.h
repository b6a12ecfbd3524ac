#pragma once

#include "hardware/uploader/ArduinoBootloaderProgrammer.h"

namespace zavvo::Uploader {

/// Programs a Micro, whose bootloader speaks AVR109. The USB port is part of that chip: opening it at 1200 baud starts
/// the bootloader, which then appears as another port.
class ButterflyBootloaderProgrammer final : public ArduinoBootloaderProgrammer {
public:
    static constexpr std::string_view ExpectedDeviceSignature = "1e-95-87";
    static constexpr std::chrono::milliseconds VirtualComCreationTimeout{1000};

    using ArduinoBootloaderProgrammer::ArduinoBootloaderProgrammer;

    void Close() override;
    void EstablishSync() override;
    void CheckDeviceSignature() override;
    void InitializeDevice() override;
    void EnableProgrammingMode() override;
    void LeaveProgrammingMode() override;
    void LoadAddress(const Memory& memory, int offset) override;
    void ExecuteWritePage(const Memory& memory, int offset, std::span<const std::uint8_t> bytes) override;
    ByteArray ExecuteReadPage(const Memory& memory) override;

private:
    void Reset() override;
    /// Sends a request and returns its answer of `length` bytes, or ends the upload with `failure`.
    template <class T = Response> T Ask(const Request& request, std::size_t length, std::string_view failure);
    /// The same for a request that is answered with a carriage return.
    void Command(const Request& request, std::string_view failure);
    void SkipDeviceCodes();

    std::vector<std::string> originalPorts;
};

} // namespace zavvo::Uploader
