#pragma once

#include "hardware/hex/MemoryBlock.h"
#include "hardware/uploader/MCU.h"
#include "hardware/uploader/Messages.h"

#include <functional>

namespace zavvo::Uploader {

/// The steps of an upload, in their order, and the page loop that all bootloader protocols share.
class BootloaderProgrammer {
public:
    explicit BootloaderProgrammer(const MCU& mcu) : mcu(mcu) {}
    virtual ~BootloaderProgrammer() = default;

    virtual void Open() = 0;
    virtual void EstablishSync() = 0;
    virtual void CheckDeviceSignature() = 0;
    virtual void InitializeDevice() = 0;
    virtual void EnableProgrammingMode() = 0;
    /// Writes and verifies the flash pages that the block touches. Those that hold its bytes already are left alone
    /// while no page before them has differed.
    void ProgramDevice(const IntelHex::MemoryBlock& memoryBlock);
    virtual void LeaveProgrammingMode() = 0;
    /// May follow a failure of any step, Open included.
    virtual void Close() = 0;

    /// Offsets are in bytes.
    virtual void LoadAddress(const Memory& memory, int offset) = 0;
    virtual void ExecuteWritePage(const Memory& memory, int offset, std::span<const std::uint8_t> bytes) = 0;
    virtual ByteArray ExecuteReadPage(const Memory& memory) = 0;

    /// Told the share of the block's pages that `ProgramDevice` has dealt with.
    std::function<void(float)> onProgress;

protected:
    /// Whether the bootloader's nth write erases the nth page, whatever the address. No page before a changed one can
    /// be skipped then, or it would be lost.
    virtual bool ErasesInSequence() const { return false; }

    const MCU& mcu;

private:
    ByteArray ReadFlashPage(int offset);
    void WriteFlashPage(int offset, const ByteArray& content);
};

} // namespace zavvo::Uploader
