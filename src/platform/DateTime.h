#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zavvo {

/// An instant, the same in every time zone.
struct DateTime {
    /// Since 1970-01-01 00:00:00 UTC.
    std::chrono::microseconds sinceEpoch{};

    /// By this device's clock, which may be wrong by any amount.
    static DateTime Now();
    /// How far `Now` is from the true time; tests set it to try a wrong clock.
    static inline std::chrono::microseconds skew{};
    static DateTime FromUnixSeconds(std::int64_t seconds);
    /// Reads ISO 8601, with "T" or a space before the time. A text that names no zone is in UTC.
    static std::optional<DateTime> Parse(std::string_view text);

    /// Truncated toward zero.
    std::int64_t UnixSeconds() const;
    /// As in "2024-03-09T17:05:00.250Z".
    std::string ToIso() const;
    /// The reading of the user's clock, in a pattern such as "yyyy-MM-dd HH:mm:ss" or "MMMM d"; names are English.
    std::string FormatLocal(std::string_view pattern) const;

    auto operator<=>(const DateTime&) const = default;
};

} // namespace zavvo
