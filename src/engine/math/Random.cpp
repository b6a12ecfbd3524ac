/*
 * Provides the shared game generator and whole numbers from an inclusive range.
 */
#include "engine/math/Random.h"

#include <algorithm>

namespace zavvo {

Random& Random::Game() {
    static Random random;
    return random;
}

int Random::Between(int from, int to) {
    const std::int64_t low = std::min(from, to);
    const auto count = static_cast<std::uint64_t>(std::max(from, to) - low + 1);
    // Scales a 32-bit draw to 0 up to count - 1: for 1 to 6, a draw of 2^31 gives 3, hence 4.
    return static_cast<int>(low + static_cast<std::int64_t>((Next() * count) >> 32));
}

} // namespace zavvo
