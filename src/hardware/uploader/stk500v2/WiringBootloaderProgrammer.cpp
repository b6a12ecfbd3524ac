/*
 * Uploads over STK500 version 2, where each request travels in a numbered frame and the answer
 * must bear the same number. Send wraps and numbers a body, Receive unwraps and verifies one, and
 * Execute joins the two and also checks the command and status. Only one request is under way at a
 * time, since Receive compares with the last number sent. EstablishSync keeps the name from the
 * sign-on answer, which CheckDeviceSignature later compares without any traffic.
 */
#include "hardware/uploader/stk500v2/WiringBootloaderProgrammer.h"

#include "hardware/uploader/UploaderLogger.h"

#include <functional>
#include <numeric>

namespace zavvo::Uploader {

using namespace std::chrono_literals;
using namespace STK500v2;

namespace {

/// The longest answer is a page of 256 bytes with three more around it.
constexpr int MaxBodyLength = 294;

// The checksum is the exclusive or of all bytes before it, start mark included. Sign-on with
// number 1 gives 1B 01 00 01 0E 01, and so the checksum 14.
Request Frame(std::uint8_t sequenceNumber, std::span<const std::uint8_t> body) {
    const auto length = static_cast<int>(body.size());
    Request frame({MessageStart, sequenceNumber, length >> 8, length, Token}, body);
    frame.Bytes.push_back(
        std::accumulate(frame.Bytes.begin(), frame.Bytes.end(), std::uint8_t{}, std::bit_xor<std::uint8_t>()));
    return frame;
}

} // namespace

void WiringBootloaderProgrammer::Reset() {
    ToggleDtrRts(50ms, 50ms, true);
}

void WiringBootloaderProgrammer::Open() {
    ArduinoBootloaderProgrammer::Open();
    Sleep(50ms);
    DiscardInput();
}

void WiringBootloaderProgrammer::Send(const Request& request) {
    // 254 is followed by 255, and 255 % 255 + 1 leads back to 1, so 0 is never sent.
    LastCommandSequenceNumber = static_cast<std::uint8_t>(LastCommandSequenceNumber % 255 + 1);
    ArduinoBootloaderProgrammer::Send(Frame(LastCommandSequenceNumber, request.Bytes));
}

std::optional<Answer> WiringBootloaderProgrammer::Receive() {
    // The reads in these conditions take bytes off the line in frame order, so they cannot be
    // rearranged.
    if (ReceiveNext() != MessageStart || ReceiveNext() != LastCommandSequenceNumber)
        return std::nullopt;
    const auto lengthBytes = ReceiveNext(2);
    if (!lengthBytes || ReceiveNext() != Token)
        return std::nullopt;
    // High byte first: 0x01, 0x03 means 259, a page of 256 bytes and three more.
    const int length = (*lengthBytes)[0] << 8 | (*lengthBytes)[1];
    if (length > MaxBodyLength)
        return std::nullopt;
    auto body = ReceiveNext(length);
    // Framing the received body again under the same number yields the checksum that should have
    // arrived.
    if (!body || ReceiveNext() != Frame(LastCommandSequenceNumber, *body).Bytes.back())
        return std::nullopt;
    return Answer{std::move(*body)};
}

std::optional<Answer> WiringBootloaderProgrammer::Execute(const Request& request) {
    Send(request);
    auto answer = Receive();
    return answer && answer->Succeeded(request) ? answer : std::nullopt;
}

void WiringBootloaderProgrammer::EstablishSync() {
    for (int attempt = 0; attempt < MaxSyncRetries; ++attempt) {
        if (const auto answer = Execute(GetSyncRequest())) {
            deviceSignature = answer->Signature();
            return;
        }
    }
    QuitWithoutSync();
}

void WiringBootloaderProgrammer::CheckDeviceSignature() {
    if (deviceSignature != ExpectedDeviceSignature)
        QuitWithSignature(deviceSignature, ExpectedDeviceSignature);
}

void WiringBootloaderProgrammer::EnableProgrammingMode() {
    Send(EnableProgrammingModeRequest(mcu));
    // Any intact frame with the right number will do here; its status is not examined.
    if (!Receive())
        LogErrorAndQuit("Unable to enable programming mode on the device!");
}

void WiringBootloaderProgrammer::LeaveProgrammingMode() {
    Send(LeaveProgrammingModeRequest());
    if (!Receive())
        LogErrorAndQuit("Unable to leave programming mode on the device!");
}

void WiringBootloaderProgrammer::LoadAddress(const Memory& memory, int offset) {
    const auto answer = Execute(LoadAddressRequest(memory, offset / 2));
    // Success is command and status with nothing behind them, so extra data counts as a failure.
    if (!answer || !answer->Data().empty())
        LogErrorAndQuit("Unable to execute load address!");
}

void WiringBootloaderProgrammer::ExecuteWritePage(const Memory& memory, int offset,
                                                  std::span<const std::uint8_t> bytes) {
    if (!Execute(ExecuteProgramPageRequest(memory, bytes)))
        LogErrorAndQuit("Executing write page request at offset {} failed!", offset);
}

ByteArray WiringBootloaderProgrammer::ExecuteReadPage(const Memory& memory) {
    const auto answer = Execute(ExecuteReadPageRequest(memory));
    if (!answer || std::ssize(answer->Data()) < memory.PageSize)
        LogErrorAndQuit("Executing read page request failed!");
    // A status byte follows the page within the data, hence the test for at least a page and the
    // cut to its exact size.
    const auto page = answer->Data().first(memory.PageSize);
    return {page.begin(), page.end()};
}

int WiringBootloaderProgrammer::GetParameterValue(std::uint8_t param) {
    const auto answer = Execute(GetParameterRequest(param));
    if (!answer || answer->Data().empty())
        LogErrorAndQuit("Retrieving parameter '{}' failed!", param);
    return answer->Data().front();
}

} // namespace zavvo::Uploader
