#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zavvo::IntelHex {

struct MemoryCell {
    int Address = 0;
    bool Modified = false; ///< A data record wrote it.
    std::uint8_t Value = 0;

    std::string ToString() const;
};

/// The image of a chip's memory that a HEX file describes.
struct MemoryBlock {
    static constexpr std::uint8_t Erased = 0xFF;

    explicit MemoryBlock(int memorySize, std::uint8_t fillValue = Erased);

    int MemorySize() const { return static_cast<int>(Cells.size()); }
    /// -1 when no cell is modified.
    int HighestModifiedOffset() const;

    std::vector<MemoryCell> Cells;
    std::uint16_t CS = 0; ///< With IP, from a start segment address record.
    std::uint16_t IP = 0;
    std::uint32_t EIP = 0; ///< From a start linear address record.
};

} // namespace zavvo::IntelHex
