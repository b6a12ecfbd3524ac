/*
 * Turns a valid input into a damaged one by applying a few random edits to a copy. Mutate chooses
 * how many, Once picks and performs each, and ReplaceToken handles the edit meant for text. Every
 * choice draws from the one seeded generator, so adding, removing or reordering a draw changes all
 * results after it for the same seed.
 */
#include "fuzzing/Mutator.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zavvo::Fuzz {
namespace {

constexpr std::size_t MaxSize = 4 << 20;

// The size must match the list: with fewer entries the rest would be empty views, and a
// replacement would become a deletion.
constexpr std::array<std::string_view, 24> Tokens{
    "0",           "-1",
    "1e308",       "-1e308",
    "4294967296",  "9223372036854775807",
    "-2147483649", "NaN",
    "1e-320",      "0.5",
    "null",        "true",
    "\"\"",        "[]",
    "{}",          "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
    "\"\\u0000\"", "\"../../x\"",
    "\"%s%n\"",    "\"\xc3\x28\"",
    "{\"\":[]}",   "65535",
    "-0",          "100000000"};

constexpr std::array<unsigned char, 8> Bytes{0x00, 0x01, 0x7F, 0x80, 0xFF, 0xFE, 0x10, 0x40};

bool Delimits(char c) {
    return c == ',' || c == ':' || c == '[' || c == ']' || c == '{' || c == '}' || c == '\n' || c == ' ';
}

} // namespace

std::string Mutator::Mutate(const std::string& input, std::span<const std::string> others, bool text) {
    std::string bytes = input;
    // One to four edits, each working on the result of the one before.
    for (std::size_t times = 1 + Below(4); times > 0; --times)
        Once(bytes, others, text);
    // Checked once, after the edits, so an input that was already too long is cut as well.
    if (bytes.size() > MaxSize)
        bytes.resize(MaxSize);
    return bytes;
}

void Mutator::Once(std::string& bytes, std::span<const std::string> others, bool text) {
    // Ranges from 0 to the size itself, where an insertion appends. insert, erase and substr all
    // accept that position.
    const std::size_t at = Below(bytes.size() + 1);
    // Text draws from nine numbers, and 7 and 8 both fall to the default, so two edits in nine
    // replace a token. Binary input never gets there.
    switch (Below(text ? 9 : 7)) {
    case 0:
        if (!bytes.empty())
            bytes[Below(bytes.size())] ^= static_cast<char>(1 << Below(8));
        break;
    case 1:
        if (!bytes.empty())
            bytes[Below(bytes.size())] = static_cast<char>(Bytes[Below(Bytes.size())]);
        break;
    case 2: {
        std::string noise(1 + Below(16), '\0');
        std::ranges::generate(noise, [&] { return static_cast<char>(random()); });
        bytes.insert(at, noise);
        break;
    }
    // With 10 bytes and a position of 7, three remain and one to three go. At the very end the
    // count is 1 and nothing is removed.
    case 3: bytes.erase(at, 1 + Below(std::min<std::size_t>(bytes.size() - std::min(at, bytes.size()), 256))); break;
    case 4: {
        const std::size_t length = Below(std::min<std::size_t>(bytes.size() - std::min(at, bytes.size()), 512));
        // A copy, since the insertions shift the bytes it came from. "abcd" at 1 with length 2 and
        // two copies becomes "abcbcbcd".
        const std::string piece = bytes.substr(at, length);
        for (std::size_t copies = 1 + Below(3); copies > 0; --copies)
            bytes.insert(at, piece);
        break;
    }
    case 5: bytes.resize(Below(bytes.size() + 1)); break;
    case 6:
        if (!others.empty()) {
            const std::string& other = others[Below(others.size())];
            // An empty seed gives position 0 and length 0, so nothing is inserted.
            const std::size_t from = Below(other.size());
            bytes.insert(at, other.substr(from, Below(other.size() - from + 1)));
        }
        break;
    default: ReplaceToken(bytes); break;
    }
}

// Replaces the value between two delimiters, so that a number, a string or a list becomes something else.
void Mutator::ReplaceToken(std::string& bytes) {
    if (bytes.empty())
        return;
    // In {"a":12} a start on the 2 moves back to the 1 and the end stops at the brace, so 12 is
    // replaced. Between two delimiters, as in [], the range is empty and the token is inserted.
    // Quotes do not delimit, so they go along with their string.
    std::size_t start = Below(bytes.size());
    while (start > 0 && !Delimits(bytes[start - 1]))
        --start;
    std::size_t end = start;
    while (end < bytes.size() && !Delimits(bytes[end]))
        ++end;
    bytes.replace(start, end - start, Tokens[Below(Tokens.size())]);
}

} // namespace zavvo::Fuzz
