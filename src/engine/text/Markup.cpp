/*
 * Splits tagged text into styled spans in one pass. ParseMarkup takes what stands between a '<'
 * and the next '>' in lower case and offers it to OpenTags, which either changes the open style
 * and accepts it or leaves the style alone and refuses. An accepted tag ends the span before it; a
 * refused one stays in the text, because `start` does not move. The spans point into the caller's
 * text, which must outlive them.
 */
#include "engine/text/Markup.h"

#include "engine/values/Strings.h"

#include <charconv>

namespace zavvo {
namespace {

// Counts the closing bracket, so at most 23 bytes fit between the two. It also bounds the search
// after each '<', however long the text is.
constexpr std::size_t LongestTag = 24;
constexpr unsigned SmallestPercent = 10;
constexpr unsigned LargestPercent = 1000;

constexpr std::pair<std::string_view, std::uint32_t> ColorNames[] = {
    {"black", 0x000000},  {"white", 0xFFFFFF},  {"grey", 0x808080}, {"gray", 0x808080},
    {"red", 0xFF0000},    {"green", 0x00C000},  {"blue", 0x0000FF}, {"yellow", 0xFFEB04},
    {"orange", 0xFF8000}, {"purple", 0xA020F0}, {"pink", 0xFF69B4}, {"brown", 0x8B4513},
};

// Succeeds only if every character is used: empty text, a sign, a stray letter or a number beyond
// 32 bits gives nothing.
std::optional<std::uint32_t> ParseDigits(std::string_view text, int base) {
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// Expects lower case, which ParseMarkup provides, as the names are compared exactly.
std::optional<Color32> ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : ColorNames) {
        if (text == name)
            return Color::FromHex(rgb).ToBytes();
    }
    const auto hex = text.starts_with('#') ? ParseDigits(text.substr(1), 16) : std::nullopt;
    if (!hex)
        return std::nullopt;
    switch (text.size() - 1) {
    // Doubles each digit: #F80 gives 0xFF0000 + 0x8800 + 0, which is #FF8800.
    case 3: return Color::FromHex((*hex & 0xF00) * 0x1100 + (*hex & 0xF0) * 0x110 + (*hex & 0xF) * 0x11).ToBytes();
    case 6: return Color::FromHex(*hex).ToBytes();
    // The last two digits are the alpha, so the other six move down by eight bits.
    case 8: return Color::FromHex(*hex >> 8).WithAlpha(static_cast<float>(*hex & 0xFF) / 255).ToBytes();
    default: return std::nullopt;
    }
}

std::optional<float> ParseScale(std::string_view text) {
    const auto percent = text.ends_with('%') ? ParseDigits(text.substr(0, text.size() - 1), 10) : std::nullopt;
    if (!percent)
        return std::nullopt;
    // 5% becomes 0.1 and 5000% becomes 10, so an extreme size is limited and not refused.
    return static_cast<float>(std::clamp(*percent, SmallestPercent, LargestPercent)) / 100;
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    /// False for what is no tag.
    bool Apply(std::string_view tag) {
        // Drops quotes, so that color="red" reads as red.
        const auto valueAfter = [&](std::string_view name) { return Trim(tag.substr(name.size()), "\"'"); };
        // Bold and italic are flags and do not nest: one closing tag ends them however often they
        // were opened.
        if (tag == "b" || tag == "/b")
            bold = tag == "b";
        else if (tag == "i" || tag == "/i")
            italic = tag == "i";
        else if (tag.starts_with("color="))
            return Open(colors, ParseColor(valueAfter("color=")));
        else if (tag.starts_with("size="))
            return Open(scales, ParseScale(valueAfter("size=")));
        else if (tag == "/color")
            return Close(colors);
        else if (tag == "/size")
            return Close(scales);
        else
            return tag == "br";
        return true;
    }

    TextSpan Span(std::string_view text) const {
        return {text, bold, italic, scales.empty() ? 1 : scales.back(),
                colors.empty() ? std::nullopt : std::optional(colors.back())};
    }

private:
    // A value that could not be read leaves the stack as it was, and the tag is shown as text.
    template <class T> static bool Open(std::vector<T>& stack, std::optional<T> value) {
        if (value)
            stack.push_back(*value);
        return value.has_value();
    }

    // Uncovers the value of the enclosing tag. With none open, the closing tag is shown as text.
    template <class T> static bool Close(std::vector<T>& stack) {
        if (stack.empty())
            return false;
        stack.pop_back();
        return true;
    }

    bool bold = false;
    bool italic = false;
    std::vector<Color32> colors;
    std::vector<float> scales;
};

} // namespace

std::vector<TextSpan> ParseMarkup(std::string_view text) {
    std::vector<TextSpan> spans;
    OpenTags tags;
    std::size_t start = 0;
    // Goes on right after the '<', even if it began no tag, so in "<<b>" the second one still
    // opens bold and the first is shown.
    for (std::size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
        const std::size_t length = text.substr(open + 1, LongestTag).find('>');
        if (length == text.npos)
            continue;
        const std::string tag = ToLower(text.substr(open + 1, length));
        // Taken before Apply, which changes the style that this stretch must keep.
        const TextSpan before = tags.Span(text.substr(start, open - start));
        if (!tags.Apply(tag))
            continue;
        if (!before.text.empty())
            spans.push_back(before);
        if (tag == "br")
            spans.push_back(tags.Span("\n"));
        // Skips both brackets as well: a "<b>" at offset 3 has length 1, and the text resumes at
        // 6.
        start = open + length + 2;
    }
    if (start < text.size())
        spans.push_back(tags.Span(text.substr(start)));
    return spans;
}

} // namespace zavvo
