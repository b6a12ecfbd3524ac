#include "services/gif/GifLzw.h"

#include <algorithm>
#include <cstring>

namespace zavvo {
namespace {

constexpr int MaxCodeSize = 12;
constexpr uint32_t TableSize = 1 << MaxCodeSize;

/// Writes `length` bytes and may spoil a few after them. Only the last byte of the source may lie in the target.
void CopyRun(uint8_t* target, const uint8_t* source, size_t length) {
    // Most runs are short, and a copy of a fixed size is two instructions.
    constexpr size_t Short = 16;
    if (length <= Short)
        std::memmove(target, source, Short);
    else
        std::memmove(target, source, length);
    target[length - 1] = source[length - 1];
}

} // namespace

std::optional<std::span<const uint8_t>> GifLzw::Expand(std::span<const uint8_t> data, int minimumCodeSize,
                                                       size_t count) {
    // Indices have at most eight bits, and two-colour images are written with a code size of 2 all the same.
    if (minimumCodeSize < 2 || minimumCodeSize > 8)
        return std::nullopt;
    table.resize(TableSize);
    // The last run is written whole, and none is longer than the table.
    pixels.resize(std::max(pixels.size(), count + TableSize));
    uint8_t* const output = pixels.data();
    Run* const runs = table.data();

    const uint32_t clear = 1u << minimumCodeSize;
    const uint32_t end = clear + 1;
    uint32_t available = end + 1;
    int codeSize = minimumCodeSize + 1;
    uint32_t previousLength = 0;
    uint32_t written = 0;
    uint32_t bits = 0;
    int bitCount = 0;

    for (auto next = data.begin(); written < count;) {
        for (; bitCount < codeSize && next != data.end(); bitCount += 8)
            bits |= uint32_t{*next++} << bitCount;
        if (bitCount < codeSize)
            break;
        const uint32_t code = bits & ((1u << codeSize) - 1);
        bits >>= codeSize;
        bitCount -= codeSize;

        if (code == clear) {
            available = end + 1;
            codeSize = minimumCodeSize + 1;
            previousLength = 0;
            continue;
        }
        // The new string is the previous one and the index about to be written. A full table stays as it is.
        if (previousLength > 0 && available < TableSize) {
            runs[available++] = {written - previousLength, previousLength + 1};
            if (available >= (1u << codeSize) && codeSize < MaxCodeSize)
                ++codeSize;
        }
        if (code == end)
            break;
        if (code >= available)
            return std::nullopt;

        if (code < clear) {
            output[written] = static_cast<uint8_t>(code);
            previousLength = 1;
        } else {
            previousLength = runs[code].length;
            CopyRun(output + written, output + runs[code].start, previousLength);
        }
        written += previousLength;
    }
    return std::span<const uint8_t>(output, std::min<size_t>(written, count));
}

} // namespace zavvo
