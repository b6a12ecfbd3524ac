/*
 * Checks text shaping and glyph drawing against properties of real letters, with tolerances in
 * place of stored images. Shaping gives positions in units of the text size, and rasterizing turns
 * a glyph into pixels at a given size.
 */
#include "platform/media/Font.h"

#include <gmock/gmock.h>

namespace zavvo {
namespace {

GlyphImage DrawFirst(const Font& font, std::string_view text) {
    return Font::Rasterize(font.Shape(text).glyphs.at(0).id, 100);
}

// Counts pixels more than half opaque, which makes the weights of two glyphs comparable.
int Ink(const GlyphImage& glyph) {
    return std::ranges::count_if(glyph.image.pixels, [](Pixel pixel) { return pixel.a > 128; });
}

} // namespace

TEST(Font, ShapesWithKerningAndCountsTrailingSpaces) {
    const Font font;
    // The margin keeps a rounding difference from passing for kerning.
    EXPECT_LT(font.Shape("AV").width, font.Shape("A").width + font.Shape("V").width - 0.01f);
    EXPECT_GT(font.Shape("A ").width, font.Shape("A").width + 0.1f);
    EXPECT_TRUE(font.Shape("").glyphs.empty());
    EXPECT_TRUE(DrawFirst(font, " ").image.IsEmpty());

    const ShapedText text = font.Shape("Кот 7");
    // Five characters in eight bytes: the Cyrillic letters take two each, so a glyph per byte
    // would show here.
    ASSERT_EQ(text.glyphs.size(), 5);
    EXPECT_NEAR(text.glyphs.back().x + text.glyphs.back().advance, text.width, 0.01);
    EXPECT_NEAR(text.glyphs.back().y, 0, 0.001);
}

TEST(Font, GlyphsStandUprightOnTheBaseline) {
    const GlyphImage ge = DrawFirst(Font(), "Г");
    EXPECT_NEAR(ge.bottom, 0, 1);
    EXPECT_NEAR(ge.image.height, 72, 3);
    // Row 0 is the bottom: the bar of this letter is found at the high rows, and the space under
    // it near row 0. Empty pixels stay white with zero alpha.
    EXPECT_EQ(ge.image.At(ge.image.width - 4, ge.image.height - 4), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(ge.image.At(ge.image.width - 4, 4), (Pixel{255, 255, 255, 0}));
    EXPECT_LT(DrawFirst(Font(), "p").bottom, -15);
    EXPECT_GT(Ink(DrawFirst(Font().Styled(true, false), "Г")), Ink(ge));
    EXPECT_GT(DrawFirst(Font().Styled(false, true), "Г").image.width, ge.image.width);
}

TEST(Font, AnEmojiComesInColourAtTheSizeOfTheText) {
    const ShapedText text = Font().Shape("a🍎b");
    ASSERT_EQ(text.glyphs.size(), 3);
    EXPECT_NEAR(text.glyphs[1].x + text.glyphs[1].advance, text.glyphs[2].x, 0.03);

    const GlyphImage apple = Font::Rasterize(text.glyphs[1].id, 40);
    ASSERT_TRUE(apple.isColored);
    // The advance is a fraction of the text size, so times 40 it is the width in pixels.
    EXPECT_NEAR(apple.image.width, text.glyphs[1].advance * 40, 3);
    EXPECT_NEAR(apple.bottom, -10, 3);
    // A third of the way up from the bottom lies the red body of the apple.
    const Pixel middle = apple.image.At(apple.image.width / 2, apple.image.height / 3);
    EXPECT_GT(middle.r, 2 * middle.b);
}

TEST(Font, LoadsTheWeightThatAFileHolds) {
    const std::filesystem::path folder = "/usr/share/fonts/truetype/comfortaa";
    const auto light = Font::Load(folder / "Comfortaa-Light.ttf"), bold = Font::Load(folder / "Comfortaa-Bold.ttf");
    ASSERT_TRUE(light && bold);
    EXPECT_GT(Ink(DrawFirst(*bold, "H")), Ink(DrawFirst(*light, "H")) * 1.2);
    EXPECT_FALSE(Font::Load(folder / "missing.ttf"));
}

} // namespace zavvo
