/*
 * Uploads to a board whose bootloader shows up as a serial port of its own. Reset notes the
 * present ports, touches the configured one at 1200 baud and waits; EstablishSync has to follow,
 * since it recognises the bootloader as the one port missing from that note. After that, requests
 * go out one at a time and their answers are read in full, mostly through Ask and Command, because
 * a byte left unread would be taken for the start of the next answer. A wrong or missing answer
 * ends the upload.
 */
#include "hardware/uploader/avr109/ButterflyBootloaderProgrammer.h"

#include "hardware/uploader/UploaderLogger.h"
#include "hardware/uploader/avr109/Protocol.h"

#include <algorithm>

namespace zavvo::Uploader {

using namespace AVR109;

namespace {

constexpr int TouchBaudRate = 1200;
constexpr int BootloaderBaudRate = 57600;
constexpr int MaxDeviceCodes = 255;

} // namespace

template <class T>
T ButterflyBootloaderProgrammer::Ask(const Request& request, std::size_t length, std::string_view failure) {
    Send(request);
    auto response = Receive<T>(length);
    if (!response)
        LogErrorAndQuit("{}", failure);
    return std::move(*response);
}

void ButterflyBootloaderProgrammer::Command(const Request& request, std::string_view failure) {
    if (Ask(request, 1, failure).Bytes[0] != CarriageReturn)
        LogErrorAndQuit("{}", failure);
}

void ButterflyBootloaderProgrammer::Reset() {
    SerialSystem& system = SerialSystem::Current();
    // Taken before the touch: a list made later could already hold the bootloader's port, which
    // EstablishSync would then discard as an old one.
    originalPorts = system.PortNames();
    // Lets go of the port before it is opened again at the touch rate.
    serialPort.reset();
    system.Open({.PortName = serialPortConfig.PortName, .BaudRate = TouchBaudRate})->Close();
    Sleep(VirtualComCreationTimeout);
}

void ButterflyBootloaderProgrammer::Close() {
    // Moving the port out leaves serialPort empty even if closing it fails.
    const auto port = std::move(serialPort);
    try {
        if (port)
            port->Close();
    } catch (const SerialError& error) {
        LogErrorAndQuit("Exception during close of the programmer: '{}'.", error.what());
    }
    Sleep(VirtualComCreationTimeout);
}

void ButterflyBootloaderProgrammer::EstablishSync() {
    std::vector<std::string> newPorts = SerialSystem::Current().PortNames();
    std::erase_if(newPorts, [&](const std::string& name) { return std::ranges::count(originalPorts, name) > 0; });
    // With A and B noted before and A and C present now, C remains and is opened. None or several
    // new names give no way to choose.
    if (newPorts.size() != 1)
        LogErrorAndQuit("No (unambiguous) virtual COM port detected (after {}ms).", VirtualComCreationTimeout.count());
    try {
        serialPort = SerialSystem::Current().Open({.PortName = newPorts.front(), .BaudRate = BootloaderBaudRate});
    } catch (const SerialError& error) {
        LogErrorAndQuit("Unable to open serial port - {}.", error.what());
    }
}

void ButterflyBootloaderProgrammer::CheckDeviceSignature() {
    // The bytes 87 95 1e are turned round to 1e 95 87, the order in which the expected signature
    // is written.
    const auto response =
        Ask<ReadSignatureBytesResponse>({CmdReadSignatureBytes}, 3, "Unable to check device signature!");
    CheckSignature(response.Signature(), ExpectedDeviceSignature);
}

void ButterflyBootloaderProgrammer::InitializeDevice() {
    // The first three answers are read only to clear them from the line; their contents are not
    // used.
    Ask({CmdReturnSoftwareIdentifier}, 7, "Unable to retrieve software identifier!");
    Ask({CmdReturnSoftwareVersion}, 2, "Unable to retrieve software version!");
    Ask({CmdReturnProgrammerType}, 1, "Unable to retrieve programmer type!");
    const auto blocks = Ask<CheckBlockSupportResponse>({CmdCheckBlockSupport}, 3, "Unable to retrieve block support!");
    if (!blocks.HasBlockSupport())
        LogErrorAndQuit("Block support is not supported!");
    SkipDeviceCodes();
    Command(SelectDeviceTypeRequest(mcu.DeviceCode), "Unable to execute select device type command!");
}

void ButterflyBootloaderProgrammer::SkipDeviceCodes() {
    Send({CmdReturnSupportedDeviceCodes});
    // Allows 256 reads: up to 255 codes and the end mark after them.
    for (int count = 0; count <= MaxDeviceCodes; ++count) {
        const int code = ReceiveNext();
        if (code == EndOfList)
            return;
        if (code < 0)
            break;
    }
    LogErrorAndQuit("Unable to retrieve supported device codes!");
}

void ButterflyBootloaderProgrammer::EnableProgrammingMode() {
    Command({CmdEnterProgrammingMode}, "Unable to enter programming mode!");
}

void ButterflyBootloaderProgrammer::LeaveProgrammingMode() {
    Command({CmdLeaveProgrammingMode}, "Unable to leave programming mode!");
    // Has to come last, as the bootloader takes no further commands once it has been left.
    Command({CmdExitBootloader}, "Unable to exit boot loader!");
}

void ButterflyBootloaderProgrammer::LoadAddress(const Memory&, int offset) {
    // The bootloader counts in words of two bytes, so byte offset 256 is sent as 128.
    Command(SetAddressRequest(offset / 2), "Unable to execute set address request!");
}

void ButterflyBootloaderProgrammer::ExecuteWritePage(const Memory& memory, int, std::span<const std::uint8_t> bytes) {
    Command(StartBlockLoadRequest(memory, bytes), "Unable to execute write page!");
}

ByteArray ButterflyBootloaderProgrammer::ExecuteReadPage(const Memory& memory) {
    return Ask(StartBlockReadRequest(memory), memory.PageSize, "Unable to execute read page!").Bytes;
}

} // namespace zavvo::Uploader
