/*
 * Escapes, unescapes and inspects addresses byte by byte, without state or locale, so a character
 * of several UTF-8 bytes becomes several escapes.
 */
#include "platform/net/Url.h"

#include <charconv>

#include <fmt/format.h>

namespace zavvo::Url {
namespace {

bool Contains(std::string_view characters, char c) {
    return characters.find(c) != characters.npos;
}

bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

// For example, "a b/c" becomes "a+b%2fc".
std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == ' ')
            escaped += '+';
        else if (IsLetterOrDigit(c) || Contains("-._~*()", c))
            escaped += c;
        else
            escaped += fmt::format("%{:02x}", static_cast<unsigned char>(c));
    }
    return escaped;
}

std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both digits must lie within the text, and the parse must use both: "%41" becomes "A",
        // while "%4G" and a final "%4" stay as they are.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

std::string PercentEncode(std::string_view text, std::string_view keep) {
    std::string encoded;
    for (const char c : text) {
        if (IsLetterOrDigit(c) || Contains("-._~", c) || Contains(keep, c))
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

bool IsWeb(std::string_view url) {
    std::string start(url.substr(0, 8));
    for (char& c : start)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return start.starts_with("http://") || start == "https://";
}

std::string_view WithoutQuery(std::string_view url) {
    // Without a "?" or "#" the search gives npos and the whole address is returned. The result
    // points into the argument's text.
    return url.substr(0, url.find_first_of("?#"));
}

} // namespace zavvo::Url
