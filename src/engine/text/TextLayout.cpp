#include "engine/text/TextLayout.h"

#include "engine/text/Characters.h"
#include "engine/text/Markup.h"

namespace zavvo {
namespace {

/// Of a text with its tags.
constexpr std::size_t MaxBytes = 32 * TextLayout::MaxCodePoints;
constexpr float LargestSize = 1e6f;

bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

bool IsPlainDigit(std::string_view text, std::size_t offset) {
    return text[offset] >= '0' && text[offset] <= '9' && NextCharacter(text, offset) == offset + 1;
}

/// The start of a text that is shaped in one go: a blank, a digit, or a word up to the next of either. Shaping is
/// remembered piece by piece, so a score or a clock that changes in every frame shapes nothing anew.
std::string_view FirstPiece(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && !IsBlank(text[end]) && !IsPlainDigit(text, end)) {
        if (text[end++] == '-')
            break;
    }
    return text.substr(0, std::max<std::size_t>(end, 1));
}

/// Takes a text piece by piece and breaks it into lines.
class Typesetter {
public:
    explicit Typesetter(const TextStyle& style)
        : style(style), metrics(style.font.Metrics()),
          baseEm(style.size > 0 ? std::min(style.size, LargestSize) * TextStyle::EmPerSize : 0),
          // A text must fit the width that it was measured to have, whatever the rounding.
          wrapWidth(style.wrapWidth + baseEm * 1e-3f) {}

    void Add(const TextSpan& span) {
        const Font font = span.bold || span.italic ? style.font.Styled(span.bold, span.italic) : style.font;
        const float em = baseEm * span.scale;
        for (std::string_view rest = span.text; !rest.empty();) {
            const std::string_view piece = FirstPiece(rest);
            rest.remove_prefix(piece.size());
            if (piece == "\n") {
                EndLine(layout.glyphs.size(), pen);
                pen = 0;
            } else if (piece == " " || piece == "\t") {
                AllowBreak(font.Shape(" ").width * em);
            } else if (!IsBlank(piece[0])) {
                AddGlyphs(Shape(font, piece), em, span.color);
                if (piece.size() > 1 && piece.ends_with('-'))
                    AllowBreak(0);
            }
        }
    }

    TextLayout Finish() {
        EndLine(layout.glyphs.size(), pen);
        return std::move(layout);
    }

private:
    /// A place where the line may end: before which glyph, how wide it then is, and where the next one starts.
    struct Break {
        std::size_t glyph;
        float width;
        float resume;
    };

    ShapedText Shape(const Font& font, std::string_view piece) const {
        ShapedText shaped = font.Shape(piece);
        if (style.evenDigits && IsPlainDigit(piece, 0)) {
            const float cell = font.Shape("0").width;
            for (ShapedGlyph& glyph : shaped.glyphs)
                glyph.x += (cell - shaped.width) / 2;
            shaped.width = cell;
        }
        return shaped;
    }

    void AllowBreak(float gap) {
        if (lastBreak && lastBreak->glyph == layout.glyphs.size())
            lastBreak->resume = pen + gap;
        else if (layout.glyphs.size() > lineStart)
            lastBreak = {layout.glyphs.size(), pen, pen + gap};
        pen += gap;
    }

    void AddGlyphs(const ShapedText& shaped, float em, std::optional<Color32> color) {
        for (const ShapedGlyph& glyph : shaped.glyphs) {
            const float right = std::min(glyph.x + glyph.advance, shaped.width) * em;
            while (glyph.advance > 0 && pen + right > wrapWidth && layout.glyphs.size() > lineStart) {
                const float left = pen + glyph.x * em;
                Wrap(lastBreak.value_or(Break{layout.glyphs.size(), left, left}));
            }
            layout.glyphs.push_back({glyph.id, {pen + glyph.x * em, glyph.y * em}, em, color});
        }
        pen += shaped.width * em;
    }

    void Wrap(Break at) {
        EndLine(at.glyph, at.width);
        for (PlacedGlyph& glyph : std::span(layout.glyphs).subspan(at.glyph))
            glyph.pen.x -= at.resume;
        pen -= at.resume;
    }

    void EndLine(std::size_t end, float width) {
        const auto line = std::span(layout.glyphs).subspan(lineStart, end - lineStart);
        const float em = line.empty() ? baseEm : std::ranges::max(line, {}, &PlacedGlyph::em).em;
        const Vec2 start(-width * ShareBeforeAnchor(style.alignment), -layout.size.y - metrics.ascent * em);
        for (PlacedGlyph& glyph : line)
            glyph.pen += start;
        layout.size = {std::max(layout.size.x, width), layout.size.y + metrics.lineHeight * em};
        ++layout.lineCount;
        lineStart = end;
        lastBreak.reset();
    }

    const TextStyle& style;
    const FontMetrics metrics;
    const float baseEm;
    const float wrapWidth;

    TextLayout layout;
    std::size_t lineStart = 0;
    float pen = 0;
    std::optional<Break> lastBreak;
};

} // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style) {
    text = text.substr(0, MaxBytes);
    Typesetter typesetter(style);
    std::size_t room = MaxCodePoints;
    for (TextSpan span : style.markup ? ParseMarkup(text) : std::vector{TextSpan{text}}) {
        span.text = FirstCodePoints(span.text, room);
        room -= CountCodePoints(span.text);
        typesetter.Add(span);
        if (room == 0)
            break;
    }
    return typesetter.Finish();
}

} // namespace zavvo
