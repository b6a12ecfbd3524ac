/*
 * Parses and writes JSON text, and reads members of a value without failing on an unexpected kind.
 * Text passes a depth scan before the parser sees it. Lookups by the getters all end in
 * `JsonMember`, and a value of no usable kind gives way to the caller's fallback.
 */
#include "platform/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace zavvo {
namespace {

// Copying, comparing and writing a value recurse, so the depth is checked before one is made.
bool NestsDeeperThan(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Brackets inside a string do not count. The character after a backslash is skipped, so an
        // escaped quote does not end the string.
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\';
        else if (c == ']' || c == '}')
            --depth;
        else if ((c == '[' || c == '{') && ++depth > maxDepth)
            return true;
    }
    return false;
}

} // namespace

std::optional<Json> ParseJson(std::string_view text, int maxDepth) {
    if (NestsDeeperThan(text, maxDepth))
        return std::nullopt;
    // With exceptions off, the parser marks bad text as a discarded value, which becomes nothing
    // below.
    std::optional<Json> value(std::in_place, Json::parse(text, nullptr, false));
    if (value->is_discarded())
        value.reset();
    return value;
}

std::string WriteJson(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

const Json& JsonMember(const Json& object, std::string_view key) {
    static const Json Null;
    // A value that is not an object has no members to find, so it ends at the shared null too.
    const auto member = object.find(key);
    return member != object.end() ? *member : Null;
}

const Json& JsonArray(const Json& object, std::string_view key) {
    static const Json Empty = Json::array();
    const Json& member = JsonMember(object, key);
    return member.is_array() ? member : Empty;
}

std::string JsonText(const Json& object, std::string_view key, std::string_view fallback) {
    const Json& member = JsonMember(object, key);
    if (member.is_string())
        return member.get<std::string>();
    return member.is_number() || member.is_boolean() ? member.dump() : std::string(fallback);
}

double JsonNumber(const Json& object, std::string_view key, double fallback) {
    const Json& member = JsonMember(object, key);
    if (member.is_number())
        return member.get<double>();
    // The whole text must be a finite number: "12.5" reads as 12.5, while "12px", "inf" and "true"
    // give the fallback.
    const std::string text = JsonText(object, key);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(number) ? number : fallback;
}

int JsonInt(const Json& object, std::string_view key, int fallback) {
    using Limits = std::numeric_limits<int>;
    const double number = JsonNumber(object, key, fallback);
    // Clamped first because casting a double outside the range of int is undefined: 2.9 gives 2,
    // and 1e12 gives 2147483647.
    return std::isnan(number) ? fallback : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

bool JsonBool(const Json& object, std::string_view key, bool fallback) {
    const Json& member = JsonMember(object, key);
    return member.is_boolean() ? member.get<bool>() : fallback;
}

} // namespace zavvo
