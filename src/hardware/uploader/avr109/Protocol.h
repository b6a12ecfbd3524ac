#pragma once

#include "hardware/uploader/MCU.h"
#include "hardware/uploader/Messages.h"

/// The messages of Atmel's note AVR109. A command without arguments is just its letter.
namespace zavvo::Burnwell::AVR109 {

constexpr std::uint8_t END_OF_LIST = 0x00;
constexpr std::uint8_t CARRIAGE_RETURN = 0x0D;
constexpr std::uint8_t CMD_SET_ADDRESS = 'A';
constexpr std::uint8_t CMD_START_BLOCK_LOAD = 'B';
constexpr std::uint8_t CMD_EXIT_BOOTLOADER = 'E';
constexpr std::uint8_t CMD_LEAVE_PROGRAMMING_MODE = 'L';
constexpr std::uint8_t CMD_ENTER_PROGRAMMING_MODE = 'P';
constexpr std::uint8_t CMD_RETURN_SOFTWARE_IDENTIFIER = 'S';
constexpr std::uint8_t CMD_SELECT_DEVICE_TYPE = 'T';
constexpr std::uint8_t CMD_RETURN_SOFTWARE_VERSION = 'V';
constexpr std::uint8_t CMD_CHECK_BLOCK_SUPPORT = 'b';
constexpr std::uint8_t CMD_START_BLOCK_READ = 'g';
constexpr std::uint8_t CMD_RETURN_PROGRAMMER_TYPE = 'p';
constexpr std::uint8_t CMD_READ_SIGNATURE_BYTES = 's';
constexpr std::uint8_t CMD_RETURN_SUPPORTED_DEVICE_CODES = 't';

inline Request SelectDeviceTypeRequest(std::uint8_t deviceCode) {
    return {CMD_SELECT_DEVICE_TYPE, deviceCode};
}

inline Request SetAddressRequest(int wordAddress) {
    return {CMD_SET_ADDRESS, wordAddress >> 8, wordAddress};
}

inline Request StartBlockLoadRequest(const Memory& memory, std::span<const std::uint8_t> bytes) {
    const auto size = static_cast<int>(bytes.size());
    return {{CMD_START_BLOCK_LOAD, size >> 8, size, memory.Letter()}, bytes};
}

inline Request StartBlockReadRequest(const Memory& memory) {
    return {CMD_START_BLOCK_READ, memory.PageSize >> 8, memory.PageSize, memory.Letter()};
}

struct ReadSignatureBytesResponse : Response {
    /// The bootloader sends the last byte first.
    ByteArray Signature() const { return {Bytes.rbegin(), Bytes.rend()}; }
};

struct CheckBlockSupportResponse : Response {
    bool HasBlockSupport() const { return Bytes[0] == 'Y'; }
};

} // namespace zavvo::Burnwell::AVR109
