#pragma once

#include "hardware/uploader/ArduinoBootloaderProgrammer.h"
#include "hardware/uploader/stk500v1/Protocol.h"

namespace zavvo::Uploader {

/// Programs an Uno or a Nano, whose bootloader speaks STK500 version 1.
class OptibootBootloaderProgrammer final : public ArduinoBootloaderProgrammer {
public:
    static constexpr std::string_view ExpectedDeviceSignature = "1e-95-0f";

    using ArduinoBootloaderProgrammer::ArduinoBootloaderProgrammer;

    void Open() override;
    void EstablishSync() override;
    void CheckDeviceSignature() override;
    void InitializeDevice() override;
    void EnableProgrammingMode() override;
    void LeaveProgrammingMode() override;
    void LoadAddress(const Memory& memory, int offset) override;
    void ExecuteWritePage(const Memory& memory, int offset, std::span<const std::uint8_t> bytes) override;
    ByteArray ExecuteReadPage(const Memory& memory) override;

    int GetParameterValue(std::uint8_t param);

private:
    void Reset() override;
    /// Returns once the bootloader has begun its answer; the caller reads the rest.
    void SendWithSyncRetry(const STK500v1::NamedRequest& request);
};

} // namespace zavvo::Uploader
