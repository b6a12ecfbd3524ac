#pragma once

#include <cstdint>
#include <string>

namespace zavvo::StringUtils {

/// A count in few characters: 9999, 10K, 1M, 2B. Always rounded down.
inline std::string GetNumericString(std::int64_t num) {
    if (num >= 1'000'000'000)
        return std::to_string(num / 1'000'000'000) + "B";
    if (num >= 1'000'000)
        return std::to_string(num / 1'000'000) + "M";
    return num >= 10'000 ? std::to_string(num / 1'000) + "K" : std::to_string(num);
}

} // namespace zavvo::StringUtils
