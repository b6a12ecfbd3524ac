#include "hardware/uploader/BootloaderProgrammer.h"

#include "hardware/uploader/UploaderLogger.h"

#include <algorithm>

namespace zavvo::Uploader {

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

    // A page is read before it is written only while those before it held the file's bytes already, as when the
    // same firmware goes on again: there the read spares a write. From the first page that differs on, every page is
    // written straight away, and each written page is read back once to verify it.
    bool boardHoldsTheFile = true;
    for (int offset = 0, done = 0; offset <= highest; offset += pageSize) {
        if (!touches(offset))
            continue;
        report(done++);
        const auto cells = pageCells(offset);
        ByteArray content(pageSize, IntelHex::MemoryBlock::Erased);
        std::ranges::transform(cells, content.begin(), &IntelHex::MemoryCell::Value);
        if (boardHoldsTheFile && ReadFlashPage(offset) == content)
            continue;
        boardHoldsTheFile = false;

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
    // Each bootloader answers a write once the page is in the flash, so the next request may follow at once.
    ExecuteWritePage(mcu.Flash, offset, content);
    if (ReadFlashPage(offset) != content)
        LogErrorAndQuit("Difference encountered during verification, write failed!");
}

} // namespace zavvo::Uploader
