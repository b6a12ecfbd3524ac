#pragma once

#include <array>
#include <cstdint>

namespace zavvo::Uploader {

enum class MemoryType { FLASH, EEPROM };

/// One of a chip's memories, as a programmer describes it to a bootloader.
struct Memory {
    MemoryType Type{};
    int Size = 0; ///< Bytes, as is PageSize.
    int PageSize = 0;
    std::uint8_t PollVal1 = 0;
    std::uint8_t PollVal2 = 0;
    std::uint8_t Delay = 0;
    std::array<std::uint8_t, 3> CmdBytesRead{};
    std::array<std::uint8_t, 3> CmdBytesWrite{};

    /// How STK500v1 and AVR109 requests name it.
    constexpr std::uint8_t Letter() const { return Type == MemoryType::FLASH ? 'F' : 'E'; }
};

/// A chip's programming parameters, named as in Atmel's notes AVR061 and AVR068.
struct MCU {
    std::uint8_t DeviceCode = 0;
    std::uint8_t DeviceRevision = 0;
    std::uint8_t ProgType = 0;
    std::uint8_t ParallelMode = 0;
    std::uint8_t Polling = 1;
    std::uint8_t SelfTimed = 1;
    std::uint8_t LockBytes = 1;
    std::uint8_t FuseBytes = 3;
    std::uint8_t Timeout = 200;
    std::uint8_t StabDelay = 100;
    std::uint8_t CmdExeDelay = 25;
    std::uint8_t SynchLoops = 32;
    std::uint8_t ByteDelay = 0;
    std::uint8_t PollValue = 0x53;
    std::uint8_t PollIndex = 3;
    std::array<std::uint8_t, 4> CommandBytes{}; ///< The in-system programming command PGM_ENABLE.
    Memory Flash;
    Memory EEPROM;
};

inline constexpr MCU ATMega328P{
    .DeviceCode = 0x86,
    .ParallelMode = 1,
    .Flash = {.Type = MemoryType::FLASH, .Size = 32768, .PageSize = 128, .PollVal1 = 0xFF, .PollVal2 = 0xFF},
    .EEPROM = {.Type = MemoryType::EEPROM, .Size = 1024, .PollVal1 = 0xFF, .PollVal2 = 0xFF},
};

inline constexpr MCU ATMega32U4{
    .DeviceCode = 0x44,
    .Polling = 0,
    .SelfTimed = 0,
    .LockBytes = 0,
    .FuseBytes = 0,
    .Flash = ATMega328P.Flash,
    .EEPROM = ATMega328P.EEPROM,
};

inline constexpr MCU ATMega2560{
    .DeviceCode = 0xB2,
    .CommandBytes = {0xAC, 0x53, 0x00, 0x00},
    .Flash = {.Type = MemoryType::FLASH,
              .Size = 262144,
              .PageSize = 256,
              .Delay = 10,
              .CmdBytesRead = {0x20, 0x00, 0x00},
              .CmdBytesWrite = {0x40, 0x4C, 0x00}},
    .EEPROM = {.Type = MemoryType::EEPROM,
               .Size = 4096,
               .Delay = 10,
               .CmdBytesRead = {0xA0, 0x00, 0x00},
               .CmdBytesWrite = {0xC1, 0xC2, 0x00}},
};

} // namespace zavvo::Uploader
