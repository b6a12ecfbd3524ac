#pragma once

#include <cstddef>

namespace zavvo {

/// How often this thread has allocated, so that a benchmark can show that a frame does not.
inline thread_local std::size_t allocations = 0;

} // namespace zavvo
