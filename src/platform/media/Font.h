#pragma once

#include "platform/media/Image.h"

namespace zavvo {

/// Names one glyph of one typeface, among all fonts, for the whole run.
using GlyphId = std::uint32_t;

/// Lengths are in ems: multiply by the font size. Y is up and the baseline is at 0.
struct ShapedGlyph {
    GlyphId id = 0;
    /// The pen's position.
    float x = 0, y = 0;
    float advance = 0;
};

struct ShapedText {
    /// From left to right, spaces included.
    std::vector<ShapedGlyph> glyphs;
    float width = 0;
};

/// In ems; all are positive.
struct FontMetrics {
    float ascent = 0;
    float descent = 0;
    float lineHeight = 0;
};

struct GlyphImage {
    /// White with the coverage in alpha, unless `isColored`. Empty for a space.
    Image image;
    /// Pixels from the pen to the image's bottom left corner.
    int left = 0, bottom = 0;
    /// An emoji, which should not be tinted.
    bool isColored = false;
};

/// A typeface, with the system's other fonts standing in for the characters that it lacks. Cheap to copy.
/// Needs the Application, and is for the main thread only.
class Font {
public:
    static constexpr int Regular = 400, SemiBold = 600, Bold = 700;

    explicit Font(std::string_view family = "Manrope", int weight = SemiBold, bool italic = false);
    static std::optional<Font> Load(const std::filesystem::path& file);

    std::string Family() const;
    /// The same family in bold, in italic or both.
    Font Styled(bool bold, bool italic) const;
    FontMetrics Metrics() const;

    /// Lays out one line of UTF-8. Recent results are remembered, so shaping word by word is cheap.
    ShapedText Shape(std::string_view text) const;
    /// Draws a glyph with an em of `pixelSize` pixels (1 to 512). Not remembered: keep the result in an atlas.
    static GlyphImage Rasterize(GlyphId glyph, int pixelSize);

    /// Forgets every typeface; the Application calls it as it ends.
    static void ReleaseAll();

    bool operator==(const Font&) const = default;

private:
    std::size_t index = 0;
};

} // namespace zavvo
