#include "hardware/uploader/SketchUploader.h"

#include "hardware/hex/HexFileReader.h"
#include "hardware/uploader/UploaderLogger.h"
#include "hardware/uploader/avr109/ButterflyBootloaderProgrammer.h"
#include "hardware/uploader/stk500v1/OptibootBootloaderProgrammer.h"
#include "hardware/uploader/stk500v2/WiringBootloaderProgrammer.h"
#include "platform/Log.h"

#include <algorithm>
#include <cctype>

namespace zavvo::Uploader {
namespace {

template <class T> std::unique_ptr<BootloaderProgrammer> Make(const SerialPortConfig& config, const MCU& mcu) {
    return std::make_unique<T>(config, mcu);
}

struct Board {
    ArduinoModel model;
    const MCU& mcu;
    std::unique_ptr<BootloaderProgrammer> (*makeProgrammer)(const SerialPortConfig&, const MCU&);
    int baudRate;
    /// The first byte of the section that the board's bootloader occupies, up to the end of the flash. A write there
    /// would replace the bootloader, and the board could take no further upload.
    int bootloaderStart;
};

constexpr Board Boards[] = {
    {ArduinoModel::Mega2560, ATMega2560, Make<WiringBootloaderProgrammer>, 115200, 0x3E000},
    {ArduinoModel::Micro, ATMega32U4, Make<ButterflyBootloaderProgrammer>, 57600, 0x7000},
    // The Nano's older bootloader, which listens at 57600 baud, takes 2 KB.
    {ArduinoModel::NanoR3, ATMega328P, Make<OptibootBootloaderProgrammer>, 57600, 0x7800},
    {ArduinoModel::UnoR3, ATMega328P, Make<OptibootBootloaderProgrammer>, 115200, 0x7E00},
};

const Board& FindBoard(ArduinoModel model) {
    const Board* board = std::ranges::find(Boards, model, &Board::model);
    if (board == std::end(Boards))
        LogErrorAndQuit("Unsupported model: {}!", static_cast<int>(model));
    return *board;
}

/// The port's name as the system spells it, since only that spelling can be opened.
std::string FindPort(const std::string& name) {
    const std::vector<std::string> ports = SerialSystem::Current().PortNames();
    if (std::ranges::count(ports, name) > 0)
        return name;
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    for (const std::string& port : ports) {
        if (std::ranges::equal(port, name, {}, lower, lower))
            return port;
    }
    LogErrorAndQuit("Specified COM port name '{}' is not valid.", name);
}

/// The image of the file, once it is known to hold something that the board can take.
IntelHex::MemoryBlock ReadImage(const std::vector<std::string>& hexFileContents, const Board& board) {
    IntelHex::MemoryBlock image = IntelHex::HexFileReader(hexFileContents, board.mcu.Flash.Size).Parse();
    const int highest = image.HighestModifiedOffset();
    if (highest < 0)
        LogErrorAndQuit("The HEX file holds no bytes to write!");
    if (highest >= board.bootloaderStart) {
        const auto first = std::ranges::find_if(image.Cells.begin() + board.bootloaderStart, image.Cells.end(),
                                                &IntelHex::MemoryCell::Modified);
        LogErrorAndQuit("The image reaches 0x{:X}, where the bootloader starts!", first->Address);
    }
    return image;
}

void CloseAfterFailure(BootloaderProgrammer& programmer) {
    try {
        programmer.Close();
    } catch (const std::exception& error) {
        // The first failure is the one that the user needs to see.
        Log::Info("While closing after a failed upload: {}", error.what());
    }
}

} // namespace

void SketchUploader::UploadSketch() const {
    UploadSketch(IntelHex::HexFileReader::ReadLines(options.FileName));
}

void SketchUploader::UploadSketch(const std::vector<std::string>& hexFileContents) const {
    const std::string port = FindPort(options.PortName);
    const Board& board = FindBoard(options.ArduinoModel);
    // Before anything is sent, so that a file that the board cannot take leaves it as it is.
    const IntelHex::MemoryBlock image = ReadImage(hexFileContents, board);
    const auto programmer = board.makeProgrammer({.PortName = port, .BaudRate = board.baudRate}, board.mcu);
    programmer->onProgress = options.OnProgress;

    try {
        programmer->Open();
        programmer->EstablishSync();
        programmer->CheckDeviceSignature();
        programmer->InitializeDevice();
        programmer->EnableProgrammingMode();
        programmer->ProgramDevice(image);
        programmer->LeaveProgrammingMode();
    } catch (...) {
        CloseAfterFailure(*programmer);
        throw;
    }
    programmer->Close();
}

} // namespace zavvo::Uploader
