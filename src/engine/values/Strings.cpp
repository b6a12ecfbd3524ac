/*
 * Trims, splits, replaces and lowercases text. Trimming and splitting return views into the text
 * they are given, which must outlive them, while the other functions build new strings.
 */
#include "engine/values/Strings.h"

namespace zavvo {
namespace {

/// For the code points that take two bytes.
unsigned LowerCodePoint(unsigned code) {
    // 0xD7 is the multiplication sign, which has no lower case.
    if ((code >= 0xC0 && code <= 0xDE && code != 0xD7) || (code >= 0x410 && code <= 0x42F))
        return code + 0x20;
    if (code >= 0x400 && code <= 0x40F)
        return code + 0x50;
    return code == 0x152 ? 0x153 : code;
}

} // namespace

std::string_view Trim(std::string_view text, std::string_view characters) {
    text = TrimEnd(text, characters);
    // What TrimEnd leaves ends in a character to keep, so the search succeeds unless nothing is
    // left.
    return text.empty() ? text : text.substr(text.find_first_not_of(characters));
}

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
    // If nothing is to be kept, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

// Keeps empty pieces: "a,,b" gives three, and an empty text gives one.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match forever at the start. Inserted text is not searched again.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (std::size_t i = 0; i < result.size(); ++i) {
        const auto lead = static_cast<unsigned char>(result[i]);
        if (lead >= 'A' && lead <= 'Z') {
            result[i] = static_cast<char>(lead + 0x20);
        } else if ((lead & 0xE0) == 0xC0 && i + 1 < result.size() && (result[i + 1] & 0xC0) == 0x80) {
            // Both bytes are rewritten, as the lead may change too: D0 A0 is 0x420, which becomes
            // 0x440, or D1 80. The length stays the same.
            const unsigned code = LowerCodePoint((lead & 0x1Fu) << 6 | (result[i + 1] & 0x3Fu));
            result[i] = static_cast<char>(0xC0 | code >> 6);
            result[++i] = static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return result;
}

} // namespace zavvo
