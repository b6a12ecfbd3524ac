/*
 * Rounds numbers, writes them as text and reads them back. Conversions to int end in
 * TruncateToInt, which handles NaN and the limits. The number parsers trim blanks and share
 * ParseWhole, and text that does not fit gives an empty result.
 */
#include "engine/values/Numbers.h"

#include "engine/values/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace zavvo {
namespace {

// from_chars takes no plus sign, so one is dropped here. "+-5" keeps its plus and is refused.
template <class T> std::optional<T> ParseWhole(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, since casting a double outside the range of int is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

float RoundToDecimals(float value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Adding zero turns -0 into 0: -0.001 at two decimals would otherwise keep its sign.
    return static_cast<float>(std::nearbyint(value * scale) / scale) + 0.f;
}

std::string FormatFloat(float value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    char* end = std::to_chars(buffer, std::end(buffer), value + 0.f, std::chars_format::general, 7).ptr;
    std::replace(buffer, end, 'e', 'E');
    return {buffer, end};
}

std::string FormatFixed(float value, int decimals) {
    // Rounding first settles halves and the sign of zero before fmt sees the number.
    return std::isfinite(value) ? fmt::format("{:.{}f}", RoundToDecimals(value, decimals), decimals)
                                : FormatFloat(value);
}

std::optional<float> ParseFloat(std::string_view text) {
    text = Trim(text);
    std::string plain;
    if (const std::size_t comma = text.rfind(','); comma != text.npos) {
        // Commas may stand only in the whole part and not at its start: "1,234.5" reads as 1234.5,
        // while "1.5,0" is refused. Their spacing is not checked.
        if (text.starts_with(',') || text.find_first_of(".eE") < comma)
            return std::nullopt;
        plain = text;
        std::erase(plain, ',');
        text = plain;
    }
    const std::optional<float> value = ParseWhole<float>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(Trim(text));
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string lower = ToLower(Trim(text));
    if (lower != "true" && lower != "false")
        return std::nullopt;
    return lower == "true";
}

} // namespace zavvo
