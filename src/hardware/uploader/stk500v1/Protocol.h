#pragma once

#include "hardware/uploader/MCU.h"
#include "hardware/uploader/Messages.h"

#include <string_view>

/// The messages of STK500 version 1 (Atmel's note AVR061).
namespace zavvo::Burnwell::STK500v1 {

constexpr std::uint8_t CMD_STK_GET_SYNC = 0x30;
constexpr std::uint8_t CMD_STK_GET_PARAMETER = 0x41;
constexpr std::uint8_t CMD_STK_SET_DEVICE = 0x42;
constexpr std::uint8_t CMD_STK_ENTER_PROGMODE = 0x50;
constexpr std::uint8_t CMD_STK_LEAVE_PROGMODE = 0x51;
constexpr std::uint8_t CMD_STK_LOAD_ADDRESS = 0x55;
constexpr std::uint8_t CMD_STK_PROG_PAGE = 0x64;
constexpr std::uint8_t CMD_STK_READ_PAGE = 0x74;
constexpr std::uint8_t CMD_STK_READ_SIGNATURE = 0x75;
constexpr std::uint8_t SYNC_CRC_EOP = 0x20;
constexpr std::uint8_t RESP_STK_OK = 0x10;
constexpr std::uint8_t RESP_STK_Failed = 0x11;
constexpr std::uint8_t RESP_STK_NODEVICE = 0x13;
constexpr std::uint8_t RESP_STK_INSYNC = 0x14;
constexpr std::uint8_t RESP_STK_NOSYNC = 0x15;
constexpr std::uint8_t PARM_STK_SW_MAJOR = 0x81;
constexpr std::uint8_t PARM_STK_SW_MINOR = 0x82;

/// A request with the end mark that all of them carry, and the name by which error messages call it.
struct NamedRequest : Request {
    NamedRequest(std::string_view name, std::initializer_list<int> head, std::span<const std::uint8_t> data = {})
        : Request(head, data), name(name) {
        Bytes.push_back(SYNC_CRC_EOP);
    }

    std::string_view name;
};

inline NamedRequest GetSyncRequest() {
    return {"GetSyncRequest", {CMD_STK_GET_SYNC}};
}

inline NamedRequest ReadSignatureRequest() {
    return {"ReadSignatureRequest", {CMD_STK_READ_SIGNATURE}};
}

inline NamedRequest SetDeviceProgrammingParametersRequest(const MCU& mcu) {
    const Memory& flash = mcu.Flash;
    const Memory& eeprom = mcu.EEPROM;
    return {"SetDeviceProgrammingParametersRequest",
            {CMD_STK_SET_DEVICE, mcu.DeviceCode,  mcu.DeviceRevision, mcu.ProgType,        mcu.ParallelMode,
             mcu.Polling,        mcu.SelfTimed,   mcu.LockBytes,      mcu.FuseBytes,       flash.PollVal1,
             flash.PollVal2,     eeprom.PollVal1, eeprom.PollVal2,    flash.PageSize >> 8, flash.PageSize,
             eeprom.Size >> 8,   eeprom.Size,     flash.Size >> 24,   flash.Size >> 16,    flash.Size >> 8,
             flash.Size}};
}

inline NamedRequest EnableProgrammingModeRequest() {
    return {"EnableProgrammingModeRequest", {CMD_STK_ENTER_PROGMODE}};
}

inline NamedRequest LeaveProgrammingModeRequest() {
    return {"LeaveProgrammingModeRequest", {CMD_STK_LEAVE_PROGMODE}};
}

inline NamedRequest LoadAddressRequest(int wordAddress) {
    return {"LoadAddressRequest", {CMD_STK_LOAD_ADDRESS, wordAddress, wordAddress >> 8}};
}

inline NamedRequest ExecuteProgramPageRequest(const Memory& memory, std::span<const std::uint8_t> bytes) {
    const auto size = static_cast<int>(bytes.size());
    return {"ExecuteProgramPageRequest", {CMD_STK_PROG_PAGE, size >> 8, size, memory.Letter()}, bytes};
}

inline NamedRequest ExecuteReadPageRequest(const Memory& memory) {
    return {"ExecuteReadPageRequest", {CMD_STK_READ_PAGE, memory.PageSize >> 8, memory.PageSize, memory.Letter()}};
}

inline NamedRequest GetParameterRequest(std::uint8_t param) {
    return {"GetParameterRequest", {CMD_STK_GET_PARAMETER, param}};
}

struct GetSyncResponse : Response {
    bool IsInSync() const { return !Bytes.empty() && Bytes[0] == RESP_STK_INSYNC; }
};

struct ReadSignatureResponse : Response {
    bool IsCorrectResponse() const { return Bytes.size() == 4 && Bytes[3] == RESP_STK_OK; }
    std::span<const std::uint8_t> Signature() const { return std::span(Bytes).first(3); }
};

} // namespace zavvo::Burnwell::STK500v1
