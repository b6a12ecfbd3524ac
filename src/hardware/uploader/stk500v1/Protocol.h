/*
 * Builds the STK500 version 1 requests and checks two of the answers. Each builder lists its
 * command and arguments as integers, and NamedRequest joins them with any data and closes the
 * message. Byte order differs by field: sizes go high byte first, the load address low byte first.
 * The response types only inspect bytes that have already been received.
 */
#pragma once

#include "hardware/uploader/MCU.h"
#include "hardware/uploader/Messages.h"

#include <string_view>

/// The messages of STK500 version 1 (Atmel's note AVR061).
namespace zavvo::Uploader::STK500v1 {

constexpr std::uint8_t CmdStkGetSync = 0x30;
constexpr std::uint8_t CmdStkGetParameter = 0x41;
constexpr std::uint8_t CmdStkSetDevice = 0x42;
constexpr std::uint8_t CmdStkEnterProgmode = 0x50;
constexpr std::uint8_t CmdStkLeaveProgmode = 0x51;
constexpr std::uint8_t CmdStkLoadAddress = 0x55;
constexpr std::uint8_t CmdStkProgPage = 0x64;
constexpr std::uint8_t CmdStkReadPage = 0x74;
constexpr std::uint8_t CmdStkReadSignature = 0x75;
constexpr std::uint8_t SyncCrcEop = 0x20;
constexpr std::uint8_t RespStkOk = 0x10;
constexpr std::uint8_t RespStkFailed = 0x11;
constexpr std::uint8_t RespStkNodevice = 0x13;
constexpr std::uint8_t RespStkInsync = 0x14;
constexpr std::uint8_t RespStkNosync = 0x15;
constexpr std::uint8_t ParmStkSwMajor = 0x81;
constexpr std::uint8_t ParmStkSwMinor = 0x82;

/// A request with the end mark that all of them carry, and the name by which error messages call it.
struct NamedRequest : Request {
    // The end mark is added after the base class has placed head and data, so it is the last byte
    // even behind a page. A sync request becomes 0x30, 0x20; a page of 128 bytes makes 4 + 128 + 1
    // = 133 bytes. The name is a view and is not sent, so it should refer to text that outlives
    // the request, such as a literal.
    NamedRequest(std::string_view name, std::initializer_list<int> head, std::span<const std::uint8_t> data = {})
        : Request(head, data), name(name) {
        Bytes.push_back(SyncCrcEop);
    }

    std::string_view name;
};

inline NamedRequest GetSyncRequest() {
    return {"GetSyncRequest", {CmdStkGetSync}};
}

inline NamedRequest ReadSignatureRequest() {
    return {"ReadSignatureRequest", {CmdStkReadSignature}};
}

inline NamedRequest SetDeviceProgrammingParametersRequest(const MCU& mcu) {
    const Memory& flash = mcu.Flash;
    const Memory& eeprom = mcu.EEPROM;
    // The bootloader tells these 20 parameters apart by position alone, so their order and number
    // must not change. The flash size takes four bytes, high byte first: 32768 is sent as 0x00,
    // 0x00, 0x80, 0x00.
    return {"SetDeviceProgrammingParametersRequest",
            {CmdStkSetDevice,  mcu.DeviceCode,  mcu.DeviceRevision, mcu.ProgType,        mcu.ParallelMode,
             mcu.Polling,      mcu.SelfTimed,   mcu.LockBytes,      mcu.FuseBytes,       flash.PollVal1,
             flash.PollVal2,   eeprom.PollVal1, eeprom.PollVal2,    flash.PageSize >> 8, flash.PageSize,
             eeprom.Size >> 8, eeprom.Size,     flash.Size >> 24,   flash.Size >> 16,    flash.Size >> 8,
             flash.Size}};
}

inline NamedRequest EnableProgrammingModeRequest() {
    return {"EnableProgrammingModeRequest", {CmdStkEnterProgmode}};
}

inline NamedRequest LeaveProgrammingModeRequest() {
    return {"LeaveProgrammingModeRequest", {CmdStkLeaveProgmode}};
}

inline NamedRequest LoadAddressRequest(int wordAddress) {
    // Low byte first, unlike the sizes below: word address 0x0140 is sent as 0x40, 0x01.
    return {"LoadAddressRequest", {CmdStkLoadAddress, wordAddress, wordAddress >> 8}};
}

inline NamedRequest ExecuteProgramPageRequest(const Memory& memory, std::span<const std::uint8_t> bytes) {
    const auto size = static_cast<int>(bytes.size());
    // The size counts the data alone, without the four bytes ahead of it or the end mark.
    return {"ExecuteProgramPageRequest", {CmdStkProgPage, size >> 8, size, memory.Letter()}, bytes};
}

inline NamedRequest ExecuteReadPageRequest(const Memory& memory) {
    return {"ExecuteReadPageRequest", {CmdStkReadPage, memory.PageSize >> 8, memory.PageSize, memory.Letter()}};
}

inline NamedRequest GetParameterRequest(std::uint8_t param) {
    return {"GetParameterRequest", {CmdStkGetParameter, param}};
}

struct GetSyncResponse : Response {
    bool IsInSync() const { return !Bytes.empty() && Bytes[0] == RespStkInsync; }
};

struct ReadSignatureResponse : Response {
    bool IsCorrectResponse() const { return Bytes.size() == 4 && Bytes[3] == RespStkOk; }
    // Call this only after IsCorrectResponse has held, as it needs three bytes to be there. The
    // result is a view into this response and must not outlive it.
    std::span<const std::uint8_t> Signature() const { return std::span(Bytes).first(3); }
};

} // namespace zavvo::Uploader::STK500v1
