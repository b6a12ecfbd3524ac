#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zavvo {

/// Expands the LZW data of GIF images into colour indices. Its tables and its buffer serve image after image.
class GifLzw {
public:
    /// At most `count` indices, fewer when the data ends early. Nothing for a code size other than 2 to 8 or a code
    /// beyond the table, which no encoder writes. The indices are valid until the next call.
    std::optional<std::span<const uint8_t>> Expand(std::span<const uint8_t> data, int minimumCodeSize, size_t count);

private:
    /// Every string of the table has been written before, so it is kept as a place in `pixels`.
    struct Run {
        uint32_t start = 0;
        uint32_t length = 0;
    };

    std::vector<Run> table;
    std::vector<uint8_t> pixels;
};

} // namespace zavvo
