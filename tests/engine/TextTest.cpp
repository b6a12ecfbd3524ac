/*
 * Checks text from the splitting of bytes into characters, through markup and line layout, to the
 * quads that are drawn. The fixture holds a camera and a label. Tests change the label and read
 * its layout directly, or call Record, which renders into the shared picture that later lines
 * inspect. The last tests feed in huge amounts of text and more large glyphs than the atlas can
 * hold at full size.
 */
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/Characters.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Markup.h"
#include "engine/text/TextRenderer.h"
#include "support/EngineTest.h"

#include <set>

namespace zavvo {
namespace {

std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

class Texts : public EngineTest {
protected:
    // Lays the text out with the label's current style, so the result depends on the size and
    // digit settings made before the call.
    float WidthOf(std::string_view text) const { return TextLayout::Of(text, label.Style()).size.x; }

    const Picture& Record() {
        RenderSystem::Current().Record(picture, 1000, 1000);
        return picture;
    }

    Camera& camera = Node::Create("camera").AddComponent<Camera>();
    TextRenderer& label = Node::Create("label").AddComponent<TextRenderer>();
    Picture picture;
};

} // namespace

TEST(Characters, WhatReadsAsOneCharacterIsOneStep) {
    for (const std::string one :
         {"a", "я", "e\u0301", "👍🏽", "🇫🇷", "👩‍👩‍👧", "1️⃣", "\xFF", "\xF0\x9F"}) {
        // Doubling the piece shows that neighbours don't merge: two flags side by side are four
        // regional indicators and must split after the second. Broken UTF-8 also counts as one
        // step, the cut-off pair of bytes included.
        const std::string text = one + one + "z";
        EXPECT_EQ(NextCharacter(text, 0), one.size()) << one;
        EXPECT_EQ(PreviousCharacter(text, 2 * one.size()), one.size()) << one;
    }
}

TEST(Markup, TagsStyleTheirTextAndAnythingElseIsShown) {
    // Writes each span as its text, flags, colour and scale in brackets, leaving out what is at
    // its default: bold c at scale 1.5 would read "[c B x1.5]".
    const auto describe = [](std::string_view text) {
        std::string all;
        for (const TextSpan& span : ParseMarkup(text)) {
            all += fmt::format("[{}{}{}", span.text, span.bold ? " B" : "", span.italic ? " I" : "");
            if (const auto c = span.color)
                all += fmt::format(" {:02x}{:02x}{:02x}{:02x}", c->r, c->g, c->b, c->a);
            all += span.scale == 1 ? "]" : fmt::format(" x{}]", span.scale);
        }
        return all;
    };
    // Tags ignore case and needn't be nested properly, and closing a colour returns to the one
    // around it. Short colours double their digits, so 1a3 becomes 11aa33. Sizes are held between
    // 0.1 and 10 times, while a negative size, a malformed colour or a closing tag without its
    // opening is shown as text.
    const std::pair<const char*, const char*> cases[] = {
        {"a<B>b<i>c</b>d", "[a][b B][c B I][d I]"},
        {"<color=red>a<color=\"#1a3\">b</color>c</color>d", "[a ff0000ff][b 11aa33ff][c ff0000ff][d]"},
        {"<color=#01020380>a", "[a 01020380]"},
        {"<size=150%>a<size=999999%>b<size=0%>c", "[a x1.5][b x10][c x0.1]"},
        {"a<br>b", "[a][\n][b]"},
        {"1 < 2 > 0 <3 <<b>x", "[1 < 2 > 0 <3 <][x B]"},
        {"<color=#12><size=-5%></size><img>", "[<color=#12><size=-5%></size><img>]"},
    };
    for (const auto& [text, spans] : cases)
        EXPECT_EQ(describe(text), spans);
}

TEST_F(Texts, ALineIsAboutATenthOfAUnitHighForEachUnitOfSize) {
    label.SetText("Привет 42");
    const Vec2 atOne = label.PreferredSize();
    EXPECT_NEAR(atOne.y, 0.12f, 0.025f);
    label.SetFontSize(7);
    EXPECT_THAT(label.PreferredSize(), IsNear(atOne.x * 7, atOne.y * 7, 1e-4f));
    // Empty text has no width but keeps the height of one line.
    label.SetText("");
    EXPECT_THAT(label.PreferredSize(), IsNear(0.f, atOne.y * 7, 1e-4f));

    label.SetText("x");
    for (const float size : {0.f, -1.f, NAN}) {
        label.SetFontSize(size);
        EXPECT_EQ(label.PreferredSize(), Vec2(0));
    }
    label.SetFontSize(1);
    label.SetEvenDigits(true);
    EXPECT_FLOAT_EQ(WidthOf("11:111"), WidthOf("08:640"));
}

TEST_F(Texts, WrapsBetweenWordsAndInsideOnlyAWordThatIsTooWide) {
    // The box is made exactly as wide as widestLine. Spaces at a break don't count towards the
    // width, a hyphen allows a break after it, and a carriage return with a newline is one break.
    // Seven letters m in a box for three take lines of 3, 3 and 1.
    const struct {
        const char* text;
        const char* widestLine;
        int lines;
    } cases[] = {
        {"one two", "one two", 1}, {"one two   one two one", "one two", 3}, {"go level42", "level42", 2},
        {"mmmmmmm", "mmm", 3},     {"merry-go-round", "merry-", 3},         {"a\n\nbb\r\n", "bb", 4},
        {"i mmmmm", "mmm", 3},
    };
    for (const auto& [text, widestLine, lines] : cases) {
        label.SetText(text);
        label.SetBoxSize({WidthOf(widestLine), 1});
        EXPECT_EQ(label.Layout().lineCount, lines) << text;
        EXPECT_NEAR(label.Layout().size.x, WidthOf(widestLine), 2e-3f) << text;
        EXPECT_EQ(label.PreferredWidth(), WidthOf(text));
    }
    // Narrower than any letter, so "i mmmmm" gets one letter to a line; the space takes no line of
    // its own, which leaves 6.
    label.SetBoxSize({1e-6f, 1});
    EXPECT_EQ(label.Layout().lineCount, 6);
    label.SetWordWrap(false);
    EXPECT_EQ(label.Layout().lineCount, 1);
}

TEST_F(Texts, AlignsInItsBoxAndShadesFromTopToBottom) {
    label.SetText("HH");
    label.SetBoxSize({4, 1});
    label.SetGradient({1, 0, 0, 0.5f}, {0, 0, 1, 0.5f});
    const float half = label.PreferredWidth() / 2;
    for (const auto& [alignment, x] :
         {std::pair{TextAlignment::Left, half - 2}, {TextAlignment::Center, 0.f}, {TextAlignment::Right, 2 - half}}) {
        label.SetAlignment(alignment);
        EXPECT_THAT(label.Bounds().Center(), IsNear(x, 0.f, 1e-4f));
        ASSERT_EQ(Record().vertices.size(), 8u);
        // Corners 0 and 6 are the bottom left of the first quad and the top right of the second,
        // so their mean is the centre of the drawn text. The box reaches from -2 to 2, which puts
        // left-aligned text at half - 2.
        EXPECT_THAT((picture.vertices[0].position + picture.vertices[6].position) / 2.f, IsNear(x, 0.f, 0.01f));
    }
    EXPECT_EQ(picture.vertices[0].color, (Pixel{0, 0, 255, 128}));
    EXPECT_EQ(picture.vertices[2].color, (Pixel{255, 0, 0, 128}));

    label.SetText("🍎");
    // An emoji keeps its own colours: the gradient tints it white and passes on only the alpha.
    EXPECT_EQ(Record().vertices.at(0).color, (Pixel{255, 255, 255, 128}));
}

TEST_F(Texts, HasAboutOneTexelForEachPixelAtEveryZoom) {
    label.SetText("O");
    for (const float viewSize : {5.f, 1.3f, 0.4f, 0.11f}) {
        camera.SetOrthographicSize(viewSize);
        const std::vector<Vertex>& quad = Record().vertices;
        // The orthographic size is half the height of the view, so 1000 pixels cover twice
        // viewSize and one unit covers 500 / viewSize pixels.
        const float pixels = (quad.at(2).position.y - quad[0].position.y) * 500 / viewSize;
        EXPECT_NEAR((quad[2].uv.y - quad[0].uv.y) * GlyphAtlas::PageSide / pixels, 1.08f, 0.13f) << viewSize;
    }
}

TEST_F(Texts, AStrangersTextCostsABoundedAmount) {
    label.SetMarkup(true);
    label.SetBoxSize({0.01f, 1});
    for (const char* piece : {"x", "<", "<size=1000%>W", "<b>", "\n", "\xF0", "\u0301"}) {
        label.SetText(Repeated(piece, 200'000));
        EXPECT_LE(label.Layout().glyphs.size(), 2 * TextLayout::MaxCodePoints) << piece;
        EXPECT_LE(label.Layout().lineCount, 1001) << piece;
    }
}

TEST_F(Texts, MoreHugeGlyphsThanTheAtlasHoldsSettleAtASmallerSize) {
    for (char letter = '!'; letter <= '~'; ++letter) {
        for (const char* style : {"", "<b>"}) {
            auto& huge = Node::Create("huge").AddComponent<TextRenderer>(style + std::string(1, letter));
            huge.SetMarkup(true);
            huge.SetFontSize(80);
        }
    }
    // Several frames are allowed for the atlas to settle on a smaller size; after that one more
    // frame must draw exactly the same picture.
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        Record();
    }
    const Picture settled = picture;
    Step();
    EXPECT_TRUE(Record() == settled);

    std::set<const Texture*> pages;
    for (const Picture::Batch& batch : picture.batches)
        pages.insert(batch.texture.get());
    EXPECT_LE(pages.size(), GlyphAtlas::MaxPages);
    // The range from '!' to '~' has 94 characters, each in two styles with four corners. A lone
    // '<' counts too, because markup shows it as text.
    EXPECT_EQ(picture.vertices.size(), 4u * 2 * 94);
}

} // namespace zavvo
