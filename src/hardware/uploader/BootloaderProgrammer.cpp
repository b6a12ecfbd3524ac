#include "hardware/uploader/BootloaderProgrammer.h"

#include "hardware/uploader/UploaderLogger.h"
#include "platform/serial/SerialSystem.h"

#include <algorithm>

namespace zavvo::Uploader {

using namespace std::chrono_literals;

void BootloaderProgrammer::ProgramDevice(const IntelHex::MemoryBlock& memoryBlock) {
    const int pageSize = mcu.Flash.PageSize;
    const int highest = memoryBlock.HighestModifiedOffset();
    int writtenUpTo = 0;

    for (int offset = 0; offset <= highest; offset += pageSize) {
        const auto cells =
            std::span(memoryBlock.Cells).subspan(offset, std::min(pageSize, memoryBlock.MemorySize() - offset));
        if (std::ranges::none_of(cells, &IntelHex::MemoryCell::Modified))
            continue;
        ByteArray content(pageSize, IntelHex::MemoryBlock::Erased);
        std::ranges::transform(cells, content.begin(), &IntelHex::MemoryCell::Value);
        if (ReadFlashPage(offset) == content)
            continue;

        for (; ErasesInSequence() && writtenUpTo < offset; writtenUpTo += pageSize)
            WriteFlashPage(writtenUpTo, ReadFlashPage(writtenUpTo));
        WriteFlashPage(offset, content);
        writtenUpTo = offset + pageSize;
    }
}

ByteArray BootloaderProgrammer::ReadFlashPage(int offset) {
    LoadAddress(mcu.Flash, offset);
    return ExecuteReadPage(mcu.Flash);
}

void BootloaderProgrammer::WriteFlashPage(int offset, const ByteArray& content) {
    LoadAddress(mcu.Flash, offset);
    ExecuteWritePage(mcu.Flash, offset, content);
    SerialSystem::Current().Sleep(10ms);
    if (ReadFlashPage(offset) != content)
        LogErrorAndQuit("Difference encountered during verification, write failed!");
}

} // namespace zavvo::Uploader
