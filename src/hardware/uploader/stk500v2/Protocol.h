/*
 * Builds the bodies of STK500 version 2 requests and takes answers apart. Start mark, sequence
 * number, length and checksum are not part of a body; the sender adds them. Flash and EEPROM have
 * separate commands for writing and reading, chosen here by the memory's type. An Answer is
 * checked against the request that it belongs to, and its accessors cope with bodies that are too
 * short.
 */
#pragma once

#include "hardware/uploader/MCU.h"
#include "hardware/uploader/Messages.h"

#include <algorithm>
#include <string>

/// The message bodies of STK500 version 2 (Atmel's note AVR068).
namespace zavvo::Uploader::STK500v2 {

constexpr std::uint8_t CmdSignOn = 0x01;
constexpr std::uint8_t CmdGetParameter = 0x03;
constexpr std::uint8_t CmdLoadAddress = 0x06;
constexpr std::uint8_t CmdEnterProgrmodeIsp = 0x10;
constexpr std::uint8_t CmdLeaveProgmodeIsp = 0x11;
constexpr std::uint8_t CmdProgramFlashIsp = 0x13;
constexpr std::uint8_t CmdReadFlashIsp = 0x14;
constexpr std::uint8_t CmdProgramEepromIsp = 0x15;
constexpr std::uint8_t CmdReadEepromIsp = 0x16;
constexpr std::uint8_t StatusCmdOk = 0x00;
constexpr std::uint8_t MessageStart = 0x1B;
constexpr std::uint8_t Token = 0x0E;
constexpr std::uint8_t ParamHwVer = 0x90;
constexpr std::uint8_t ParamSwMajor = 0x91;
constexpr std::uint8_t ParamSwMinor = 0x92;

inline Request GetSyncRequest() {
    return {CmdSignOn};
}

inline Request EnableProgrammingModeRequest(const MCU& mcu) {
    return {{CmdEnterProgrmodeIsp, mcu.Timeout, mcu.StabDelay, mcu.CmdExeDelay, mcu.SynchLoops, mcu.ByteDelay,
             mcu.PollValue, mcu.PollIndex},
            mcu.CommandBytes};
}

inline Request LeaveProgrammingModeRequest() {
    return {CmdLeaveProgmodeIsp, 0x01, 0x01};
}

inline Request LoadAddressRequest(const Memory& memory, int wordAddress) {
    // The top bit of the four address bytes marks flash, and the mask keeps the address itself out
    // of it. Word address 0x8000 in flash is sent as 0x80, 0x00, 0x80, 0x00.
    const int extended = memory.Type == MemoryType::FLASH ? 0x80 : 0x00;
    return {CmdLoadAddress, (wordAddress >> 24 & 0x7F) | extended, wordAddress >> 16, wordAddress >> 8, wordAddress};
}

inline Request ExecuteProgramPageRequest(const Memory& memory, std::span<const std::uint8_t> data) {
    constexpr std::uint8_t WholePageMode = 0xC1;
    const int command = memory.Type == MemoryType::FLASH ? CmdProgramFlashIsp : CmdProgramEepromIsp;
    const auto size = static_cast<int>(data.size());
    // Ten bytes precede the data, so a page of 256 bytes makes a body of 266. The size covers the
    // data only.
    return {{command, size >> 8, size, WholePageMode, memory.Delay, memory.CmdBytesWrite[0], memory.CmdBytesWrite[1],
             memory.CmdBytesWrite[2], memory.PollVal1, memory.PollVal2},
            data};
}

inline Request ExecuteReadPageRequest(const Memory& memory) {
    const int command = memory.Type == MemoryType::FLASH ? CmdReadFlashIsp : CmdReadEepromIsp;
    return {command, memory.PageSize >> 8, memory.PageSize, memory.CmdBytesRead[0]};
}

inline Request GetParameterRequest(std::uint8_t param) {
    return {CmdGetParameter, param};
}

/// Every answer repeats its command, then gives a status, then any data.
struct Answer : Response {
    bool Succeeded(const Request& request) const {
        // The length is tested first, so an empty or one-byte body counts as a failure and is not
        // read past its end.
        return Bytes.size() >= 2 && Bytes[0] == request.Bytes[0] && Bytes[1] == StatusCmdOk;
    }
    // Empty for a body of fewer than two bytes. The view points into this answer, which must stay
    // alive while it is used.
    std::span<const std::uint8_t> Data() const { return std::span(Bytes).subspan(std::min<size_t>(2, Bytes.size())); }

    /// The name in a sign-on answer, as far as it was sent.
    std::string Signature() const {
        const auto data = Data();
        if (data.empty())
            return {};
        // The first data byte gives the name's length. If it says 8 but only 5 characters follow,
        // the result is those 5.
        const auto name = data.subspan(1, std::min<size_t>(data[0], data.size() - 1));
        return {name.begin(), name.end()};
    }
};

} // namespace zavvo::Uploader::STK500v2
