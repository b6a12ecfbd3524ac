#pragma once

#include "hardware/uploader/ArduinoBootloaderProgrammer.h"
#include "hardware/uploader/stk500v2/Protocol.h"

namespace zavvo::Uploader {

/// Programs a Mega 2560, whose bootloader speaks STK500 version 2: numbered frames with a checksum.
class WiringBootloaderProgrammer final : public ArduinoBootloaderProgrammer {
public:
    static constexpr std::string_view ExpectedDeviceSignature = "AVRISP_2";

    using ArduinoBootloaderProgrammer::ArduinoBootloaderProgrammer;

    void Open() override;
    void EstablishSync() override;
    void CheckDeviceSignature() override;
    void InitializeDevice() override {}
    void EnableProgrammingMode() override;
    void LeaveProgrammingMode() override;
    void LoadAddress(const Memory& memory, int offset) override;
    void ExecuteWritePage(const Memory& memory, int offset, std::span<const std::uint8_t> bytes) override;
    ByteArray ExecuteReadPage(const Memory& memory) override;

    int GetParameterValue(std::uint8_t param);

private:
    void Reset() override;
    bool ErasesInSequence() const override { return true; }
    void Send(const Request& request) override;
    /// None when the frame is late, damaged or answers another request.
    std::optional<STK500v2::Answer> Receive();
    /// None, too, when the answer reports a failure.
    std::optional<STK500v2::Answer> Execute(const Request& request);

    std::string deviceSignature;
    /// Runs 1 to 255 and on across uploads, so that a late answer to an earlier upload is not taken for a new one.
    static inline std::uint8_t LastCommandSequenceNumber = 0;
};

} // namespace zavvo::Uploader
