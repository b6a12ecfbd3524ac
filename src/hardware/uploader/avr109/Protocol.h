/*
 * Builds the AVR109 requests and interprets two of the answers. A request is a command letter
 * followed by its arguments, with numbers of two bytes sent high byte first. There is no frame,
 * length or checksum around an answer, so the caller must know how many bytes to expect.
 */
#pragma once

#include "hardware/uploader/MCU.h"
#include "hardware/uploader/Messages.h"

/// The messages of Atmel's note AVR109. A command without arguments is just its letter.
namespace zavvo::Uploader::AVR109 {

constexpr std::uint8_t EndOfList = 0x00;
constexpr std::uint8_t CarriageReturn = 0x0D;
constexpr std::uint8_t CmdSetAddress = 'A';
constexpr std::uint8_t CmdStartBlockLoad = 'B';
constexpr std::uint8_t CmdExitBootloader = 'E';
constexpr std::uint8_t CmdLeaveProgrammingMode = 'L';
constexpr std::uint8_t CmdEnterProgrammingMode = 'P';
constexpr std::uint8_t CmdReturnSoftwareIdentifier = 'S';
constexpr std::uint8_t CmdSelectDeviceType = 'T';
constexpr std::uint8_t CmdReturnSoftwareVersion = 'V';
constexpr std::uint8_t CmdCheckBlockSupport = 'b';
constexpr std::uint8_t CmdStartBlockRead = 'g';
constexpr std::uint8_t CmdReturnProgrammerType = 'p';
constexpr std::uint8_t CmdReadSignatureBytes = 's';
constexpr std::uint8_t CmdReturnSupportedDeviceCodes = 't';

inline Request SelectDeviceTypeRequest(std::uint8_t deviceCode) {
    return {CmdSelectDeviceType, deviceCode};
}

inline Request SetAddressRequest(int wordAddress) {
    // Word address 0x0140 goes out as 'A', 0x01, 0x40. Two bytes reach up to word 65535, which is
    // the end of 128 KB.
    return {CmdSetAddress, wordAddress >> 8, wordAddress};
}

inline Request StartBlockLoadRequest(const Memory& memory, std::span<const std::uint8_t> bytes) {
    // The size is that of the data given, not the memory's page size: 128 bytes are announced as
    // 0x00, 0x80.
    const auto size = static_cast<int>(bytes.size());
    return {{CmdStartBlockLoad, size >> 8, size, memory.Letter()}, bytes};
}

inline Request StartBlockReadRequest(const Memory& memory) {
    return {CmdStartBlockRead, memory.PageSize >> 8, memory.PageSize, memory.Letter()};
}

struct ReadSignatureBytesResponse : Response {
    /// The bootloader sends the last byte first.
    ByteArray Signature() const { return {Bytes.rbegin(), Bytes.rend()}; }
};

struct CheckBlockSupportResponse : Response {
    // Needs an answer of at least one byte. The two bytes that follow a 'Y' give the block size,
    // which is not looked at here.
    bool HasBlockSupport() const { return Bytes[0] == 'Y'; }
};

} // namespace zavvo::Uploader::AVR109
