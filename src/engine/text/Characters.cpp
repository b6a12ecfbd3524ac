/*
 * Walks UTF-8 text by code points, and by characters as a reader sees them, so that accents,
 * joined emoji and flags stay whole. Offsets are in bytes.
 */
#include "engine/text/Characters.h"

#include <bit>

namespace zavvo {
namespace {

constexpr char32_t Joiner = 0x200D;

/// Reads the code point at `offset`, and moves past it.
char32_t Read(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    // The leading one bits give the length: 0xE2 has three, so 0xE2 0x82 0xAC reads as 0x20AC.
    // ASCII, with none, and bytes that cannot lead are returned as they are.
    const int length = std::countl_one(lead);
    if (length < 2 || length > 4)
        return lead;
    char32_t code = lead & (0x7F >> length);
    // A sequence cut short ends before the first byte that does not continue it, which is then
    // read as a lead itself.
    for (int i = 1; i < length && offset < text.size() && (text[offset] & 0xC0) == 0x80; ++i)
        code = code << 6 | (text[offset++] & 0x3F);
    return code;
}

bool IsFlagLetter(char32_t code) {
    return code >= 0x1F1E6 && code <= 0x1F1FF;
}

bool ExtendsCharacter(char32_t code) {
    constexpr std::pair<char32_t, char32_t> Ranges[] = {
        {0x0300, 0x036F},   // accents
        {Joiner, Joiner},   //
        {0x20D0, 0x20FF},   // keycaps and other enclosures
        {0xFE00, 0xFE0F},   // variation selectors
        {0x1F3FB, 0x1F3FF}, // skin tones
        {0xE0020, 0xE007F}, // the tags of regional flags
    };
    return std::ranges::any_of(Ranges, [&](auto range) { return code >= range.first && code <= range.second; });
}

} // namespace

std::string_view FirstCodePoints(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (; count > 0 && end < text.size(); --count)
        Read(text, end);
    return text.substr(0, end);
}

std::size_t CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count)
        Read(text, offset);
    return count;
}

std::size_t NextCharacter(std::string_view text, std::size_t offset) {
    if (offset >= text.size())
        return text.size();
    char32_t last = Read(text, offset);
    // Holds for the second code point only, so four flag letters in a row make two flags.
    for (bool halfFlag = IsFlagLetter(last); offset < text.size(); halfFlag = false) {
        std::size_t after = offset;
        const char32_t code = Read(text, after);
        const bool joined = last == Joiner && code >= 0x80;
        if (!joined && !ExtendsCharacter(code) && !(halfFlag && IsFlagLetter(code)))
            break;
        last = code;
        offset = after;
    }
    return offset;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t start = 0;
    // Goes from the start of the text, because where a character begins depends on what precedes
    // it, as in a row of flag letters. An offset inside a character gives that character's start,
    // and 0 gives 0.
    for (std::size_t end = 0; end < offset; end = NextCharacter(text, end))
        start = end;
    return start;
}

} // namespace zavvo
