/*
 * Fills an image with unmodified cells, one per address, and searches it backwards for the last
 * one written.
 */
#include "hardware/hex/MemoryBlock.h"

#include <algorithm>

#include <fmt/format.h>

namespace zavvo::IntelHex {

std::string MemoryCell::ToString() const {
    return fmt::format("MemoryCell : {:08X} Value: {:02X} (modified = {})", Address, Value,
                       Modified ? "True" : "False");
}

MemoryBlock::MemoryBlock(int memorySize, std::uint8_t fillValue) {
    Cells.reserve(std::max(memorySize, 0));
    for (int address = 0; address < memorySize; ++address)
        Cells.push_back({address, false, fillValue});
}

int MemoryBlock::HighestModifiedOffset() const {
    // When cell 5 of 8 is the last modified, rend() - last is 6, giving 5; with none it is 0,
    // giving -1.
    const auto last = std::ranges::find(Cells.rbegin(), Cells.rend(), true, &MemoryCell::Modified);
    return static_cast<int>(Cells.rend() - last) - 1;
}

} // namespace zavvo::IntelHex
