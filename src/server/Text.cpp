/*
 * Checks, splits and converts text byte by byte, whatever the locale, and reads whole files.
 */
#include "server/Text.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace zavvo::server {

std::string LowerCase(std::string text) {
    // Bytes of multi-byte UTF-8 characters lie outside this range and stay as they are.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        // Without a further separator `find` gives `npos`, which is cut to the size, so the last
        // piece ends with the text. "a,,b" gives "a" and "b".
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::optional<int64_t> ParseInteger(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, value);
    // `from_chars` stops at the first character that does not fit, so "12x" yields 12 but is
    // refused here, as are empty text, a leading "+" and overflow.
    if (parsed.ec != std::errc() || parsed.ptr != end)
        return std::nullopt;
    return value;
}

bool IsAlphanumeric(std::string_view text, std::string_view others) {
    return !text.empty() && std::ranges::all_of(text, [&](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               others.find(c) != std::string_view::npos;
    });
}

bool IsUtf8(std::string_view text) {
    // Indexed by the number of following bytes; a smaller code was written longer than it needs to
    // be.
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        if (lead < 0x80)
            continue;
        const size_t following = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
        if (lead < 0xc0 || lead > 0xf4 || text.size() - i < following)
            return false;
        // Keeps the payload bits of the lead byte. For E2 82 AC the code grows from 0x2 to 0x82 to
        // 0x20AC.
        char32_t code = lead & (0x3f >> following);
        for (size_t n = 0; n < following; ++n, ++i) {
            if ((text[i] & 0xc0) != 0x80)
                return false;
            code = code << 6 | (text[i] & 0x3f);
        }
        if (code < Smallest[following] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
            return false;
    }
    return true;
}

std::string ReadWholeFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

} // namespace zavvo::server
