#pragma once

#include "engine/math/Color.h"
#include "platform/media/Font.h"

#include <limits>

namespace zavvo {

enum class TextAlignment { Left, Center, Right };

/// How much of a line lies to the left of the point that it is aligned to.
constexpr float ShareBeforeAnchor(TextAlignment alignment) {
    return alignment == TextAlignment::Left ? 0 : alignment == TextAlignment::Center ? 0.5f : 1;
}

struct TextStyle {
    /// The em of a font of size 1, in local units.
    static constexpr float EmPerSize = 0.1f;
    static constexpr float NoWrapping = std::numeric_limits<float>::infinity();

    Font font;
    float size = 1;
    TextAlignment alignment = TextAlignment::Center;
    /// Lines break between words to fit this width, and inside a word that is wider by itself.
    float wrapWidth = NoWrapping;
    /// Obey the tags of `ParseMarkup`.
    bool markup = false;
    /// Give all digits one width, so that a running number stands still.
    bool evenDigits = false;
};

struct PlacedGlyph {
    GlyphId id = 0;
    /// On the baseline.
    Vec2 pen{0};
    float em = 0;
    /// From a tag.
    std::optional<Color32> color;
};

/// A text in lines, in local units, hanging down from y = 0. Its lines begin at, are centred on, or end at x = 0.
struct TextLayout {
    /// No more of a text is laid out, which bounds what a stranger's text can cost. Tags do not count.
    static constexpr std::size_t MaxCodePoints = 1000;

    /// Without the blanks.
    std::vector<PlacedGlyph> glyphs;
    /// An empty text is one line high. Blanks at which a line wraps take no room.
    Vec2 size{0};
    int lineCount = 0;

    static TextLayout Of(std::string_view text, const TextStyle& style);
};

} // namespace zavvo
