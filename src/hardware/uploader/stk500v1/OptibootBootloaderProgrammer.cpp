/*
 * Uploads over STK500 version 1, where an answer opens with an in-sync byte and normally closes
 * with a status. SendWithSyncRetry consumes the opening byte and restores lost sync, so its
 * callers read just the data and the status. They have to read both, or the remainder would be
 * mistaken for the opening of the next answer. EstablishSync sends its request directly, which
 * keeps the two methods from calling each other endlessly.
 */
#include "hardware/uploader/stk500v1/OptibootBootloaderProgrammer.h"

#include "hardware/uploader/UploaderLogger.h"

namespace zavvo::Uploader {

using namespace std::chrono_literals;
using namespace STK500v1;

namespace {

// Only these two replies count as a refusal; the callers accept any other value.
bool IsRefusal(int reply) {
    return reply == RespStkFailed || reply == RespStkNodevice;
}

} // namespace

void OptibootBootloaderProgrammer::Reset() {
    ToggleDtrRts(250ms, 50ms, false);
}

void OptibootBootloaderProgrammer::Open() {
    ArduinoBootloaderProgrammer::Open();
    // Whatever arrives during this pause is dropped, so that EstablishSync does not read it as an
    // answer.
    Sleep(250ms);
    DiscardInput();
}

void OptibootBootloaderProgrammer::EstablishSync() {
    for (int attempt = 0; attempt < MaxSyncRetries; ++attempt) {
        Send(GetSyncRequest());
        // Silence or a stray byte costs one attempt and the request is sent again. Once the
        // in-sync byte has come, a missing OK ends the upload at once.
        if (const auto response = Receive<GetSyncResponse>(); response && response->IsInSync()) {
            if (ReceiveNext() != RespStkOk)
                LogErrorAndQuit("Unable to establish sync.");
            return;
        }
    }
    QuitWithoutSync();
}

void OptibootBootloaderProgrammer::SendWithSyncRetry(const NamedRequest& request) {
    for (int retries = 0;; ++retries) {
        Send(request);
        const int reply = ReceiveNext();
        if (reply == RespStkInsync)
            return;
        // Only an explicit report of lost sync is worth another try; any other reply, or none,
        // ends the upload.
        if (reply != RespStkNosync)
            LogErrorAndQuit("Unable to acquire sync in SendWithSyncRetry for request of type "
                            "Uploader.Protocols.STK500v1.Messages.{}!",
                            request.name);
        // Checked before syncing again, so a request goes out at most MaxSyncRetries + 1 times.
        if (retries == MaxSyncRetries)
            QuitWithoutSync();
        EstablishSync();
    }
}

void OptibootBootloaderProgrammer::CheckDeviceSignature() {
    SendWithSyncRetry(ReadSignatureRequest());
    // Three signature bytes and the closing status, the in-sync byte having been read already.
    const auto response = Receive<ReadSignatureResponse>(4);
    if (!response || !response->IsCorrectResponse())
        LogErrorAndQuit("Unable to check device signature!");
    CheckSignature(response->Signature(), ExpectedDeviceSignature);
}

void OptibootBootloaderProgrammer::InitializeDevice() {
    SendWithSyncRetry(SetDeviceProgrammingParametersRequest(mcu));
    if (ReceiveNext() != RespStkOk)
        LogErrorAndQuit("Unable to set device programming parameters!");
}

void OptibootBootloaderProgrammer::EnableProgrammingMode() {
    SendWithSyncRetry(EnableProgrammingModeRequest());
    if (IsRefusal(ReceiveNext()))
        LogErrorAndQuit("Unable to enable programming mode on the device!");
}

void OptibootBootloaderProgrammer::LeaveProgrammingMode() {
    SendWithSyncRetry(LeaveProgrammingModeRequest());
    if (IsRefusal(ReceiveNext()))
        LogErrorAndQuit("Unable to leave programming mode on the device!");
}

void OptibootBootloaderProgrammer::LoadAddress(const Memory&, int offset) {
    // Converts bytes to words: offset 128 becomes word address 64.
    SendWithSyncRetry(LoadAddressRequest(offset / 2));
    if (const int result = ReceiveNext(); result != RespStkOk)
        LogErrorAndQuit("LoadAddress failed with result {}!", result);
}

void OptibootBootloaderProgrammer::ExecuteWritePage(const Memory& memory, int offset,
                                                    std::span<const std::uint8_t> bytes) {
    // The request carries no address. The page goes where the last LoadAddress pointed, and the
    // offset here serves the error message alone.
    SendWithSyncRetry(ExecuteProgramPageRequest(memory, bytes));
    if (ReceiveNext() != RespStkOk)
        LogErrorAndQuit("Write at offset {} failed!", offset);
}

ByteArray OptibootBootloaderProgrammer::ExecuteReadPage(const Memory& memory) {
    SendWithSyncRetry(ExecuteReadPageRequest(memory));
    auto page = ReceiveNext(memory.PageSize);
    // The status follows the page and must be read even though the data is complete.
    if (!page || ReceiveNext() != RespStkOk)
        LogErrorAndQuit("Execute read page failed!");
    return std::move(*page);
}

int OptibootBootloaderProgrammer::GetParameterValue(std::uint8_t param) {
    SendWithSyncRetry(GetParameterRequest(param));
    const int value = ReceiveNext();
    // The value comes before the status, so it can be judged only after both have been read.
    const int status = ReceiveNext();
    if (status == RespStkFailed)
        LogErrorAndQuit("Retrieving parameter '{}' failed!", param);
    if (status != RespStkOk)
        LogErrorAndQuit("General protocol error while retrieving parameter '{}'.", param);
    return value;
}

} // namespace zavvo::Uploader
