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
    const auto pageCells = [&](int offset) {
        return std::span(memoryBlock.Cells).subspan(offset, std::min(pageSize, memoryBlock.MemorySize() - offset));
    };
    const auto touches = [&](int offset) {
        return std::ranges::any_of(pageCells(offset), &IntelHex::MemoryCell::Modified);
    };
    int pages = 0;
    for (int offset = 0; offset <= highest; offset += pageSize)
        pages += touches(offset) ? 1 : 0;
    const auto report = [&](int done) {
        if (onProgress)
            onProgress(pages == 0 ? 1.f : static_cast<float>(done) / static_cast<float>(pages));
    };

    for (int offset = 0, done = 0; offset <= highest; offset += pageSize) {
        if (!touches(offset))
            continue;
        report(done++);
        const auto cells = pageCells(offset);
        ByteArray content(pageSize, IntelHex::MemoryBlock::Erased);
        std::ranges::transform(cells, content.begin(), &IntelHex::MemoryCell::Value);
        if (ReadFlashPage(offset) == content)
            continue;

        for (; ErasesInSequence() && writtenUpTo < offset; writtenUpTo += pageSize)
            WriteFlashPage(writtenUpTo, ReadFlashPage(writtenUpTo));
        WriteFlashPage(offset, content);
        writtenUpTo = offset + pageSize;
    }
    report(pages);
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
