/*
 * Checks that painting just the differences between two pictures gives the same pixels as painting
 * the second one whole. Drawing builds small pictures, and Canvas paints them into a framebuffer
 * that keeps its content between calls and reads the pixels back. The parameterised test paints a
 * first picture whole, paints the changes on top and compares the result with a fresh canvas. The
 * last test looks at the opposite side: pixels away from a change must stay untouched.
 */
#include "platform/graphics/GlPainter.h"
#include "platform/graphics/Picture.h"
#include "platform/media/Image.h"

#include <gmock/gmock.h>

#include <functional>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>

namespace zavvo {
namespace {

constexpr int Side = 64;
// Marker is a colour that no picture here uses, so finding it proves that nothing was painted
// there.
constexpr Pixel Grey{40, 40, 40, 255}, Red{255, 0, 0, 255}, Blue{0, 0, 255, 255}, Marker{1, 2, 3, 255};

// One colour throughout, so the result does not hang on how the texture is sampled.
TexturePtr Plain(Pixel color) {
    return Texture::Create(Image(8, 8, color));
}

/// A picture of quads, each given by its corners in pixels from the bottom left.
struct Drawing {
    Drawing& Quad(glm::vec2 low, glm::vec2 high, Pixel color, const TexturePtr& texture = nullptr,
                  Blend blend = Blend::Alpha) {
        // The first quad also creates the pass, whose projection takes 0 to 64 pixels to -1 to 1:
        // 32 * 2 / 64 - 1 = 0, the middle.
        if (picture.passes.empty())
            picture.passes.push_back({.projection = glm::mat3(2.f / Side, 0, 0, 0, 2.f / Side, 0, -1, -1, 1)});
        // Must come before the new vertices are added, since their number divided by 4 gives this
        // quad's index. The texture's version is noted as it is now, so a later change of its
        // pixels can be told from the picture.
        picture.batches.push_back({.texture = texture,
                                   .textureVersion = texture ? texture->Version() : 0,
                                   .blend = blend,
                                   .firstQuad = static_cast<std::uint32_t>(picture.vertices.size() / 4),
                                   .quadCount = 1});
        ++picture.passes.back().batchCount;
        for (const glm::vec2 corner : {low, glm::vec2(high.x, low.y), high, glm::vec2(low.x, high.y)})
            picture.vertices.push_back({corner, (corner - low) / (high - low), color});
        return *this;
    }

    Picture picture{.background = Grey};
};

/// Paints into a framebuffer of its own, which keeps what was painted into it.
class Canvas {
public:
    // The framebuffer and the painter need a current context, so they are optional members that
    // are filled once there is one.
    Canvas() {
        EXPECT_TRUE(context.create());
        surface.setFormat(context.format());
        surface.create();
        EXPECT_TRUE(context.makeCurrent(&surface));
        target.emplace(Side, Side);
        target->bind();
        painter.emplace();
    }

    // Another canvas may have become current since. The painter and the framebuffer are released
    // while their own context is current, because their GL objects belong to it.
    ~Canvas() {
        context.makeCurrent(&surface);
        painter.reset();
        target.reset();
        context.doneCurrent();
    }

    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    Image Paint(const Picture& picture, bool onlyChanges) {
        // A test may have two canvases alive, so the context and the target are set again before
        // painting.
        context.makeCurrent(&surface);
        target->bind();
        if (onlyChanges)
            painter->PaintChanges(picture, Side, Side);
        else
            painter->Paint(picture, Side, Side);
        return Read();
    }

    /// Writes over the corner of the framebuffer nearest its origin, as a change that the painter does not know of.
    void Scribble(int side) {
        context.makeCurrent(&surface);
        target->bind();
        QOpenGLFunctions& gl = *context.functions();
        gl.glEnable(GL_SCISSOR_TEST);
        gl.glScissor(0, 0, side, side);
        gl.glClearColor(Marker.r / 255.f, Marker.g / 255.f, Marker.b / 255.f, 1);
        gl.glClear(GL_COLOR_BUFFER_BIT);
        // Left on, the scissor would clip what the painter draws next.
        gl.glDisable(GL_SCISSOR_TEST);
    }

    Image Read() {
        Image image(Side, Side);
        // The rows come bottom first, so the y of a pixel read back counts from the bottom like
        // the corners of the quads.
        context.functions()->glReadPixels(0, 0, Side, Side, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        return image;
    }

private:
    QOpenGLContext context;
    QOffscreenSurface surface;
    std::optional<QOpenGLFramebufferObject> target;
    std::optional<GlPainter> painter;
};

// Holds functions instead of finished pictures, so that a change of the shared texture happens
// between the two paintings and not when the cases are listed.
struct Change {
    const char* name;
    std::function<Picture()> before;
    std::function<Picture(const TexturePtr&)> after;
};

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

/// The texture that the pictures of a case share, whose pixels a case may change between the two.
const TexturePtr& Shared() {
    static const TexturePtr Green = Plain({0, 200, 0, 255});
    return Green;
}

// The red and the textured quad overlap from (14, 14) to (20, 20), where the order shows; the blue
// one stands apart.
Picture Before() {
    return Drawing{}
        .Quad({4, 4}, {20, 20}, Red)
        .Quad({14, 14}, {40, 40}, {255, 255, 255, 255}, Shared())
        .Quad({44, 44}, {60, 60}, Blue)
        .picture;
}

class PaintChangesTest : public testing::TestWithParam<Change> {};

// A frame painted over the one before shows what a whole frame shows, wherever the change lies in the order.
TEST_P(PaintChangesTest, ShowsWhatAWholeFrameShows) {
    Canvas partly;
    partly.Paint(GetParam().before(), false);
    // Made after the first painting, because making it may already change the texture that the
    // first picture used.
    const Picture after = GetParam().after(Shared());
    const Image changed = partly.Paint(after, true);
    Canvas wholly;
    EXPECT_EQ(changed.pixels, wholly.Paint(after, false).pixels);
    // Puts the green back for the next case. The comparison above is an EXPECT, so this runs even
    // when it fails.
    Shared()->SetImage(Image(8, 8, {0, 200, 0, 255}));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PaintChangesTest,
    testing::Values(
        // The red quad lies under the textured one, which has to be painted again over it.
        Change{"AQuadUnderAnotherMoves", Before,
               [](const TexturePtr& shared) {
                   return Drawing{}
                       .Quad({8, 2}, {26, 18}, Red)
                       .Quad({14, 14}, {40, 40}, {255, 255, 255, 255}, shared)
                       .Quad({44, 44}, {60, 60}, Blue)
                       .picture;
               }},
        Change{"AQuadGoes", Before,
               [](const TexturePtr&) {
                   // Where the textured quad was, both the background and the covered corner of
                   // the red quad have to come back.
                   return Drawing{}.Quad({4, 4}, {20, 20}, Red).Quad({44, 44}, {60, 60}, Blue).picture;
               }},
        Change{"QuadsComeAtTheEndAndGlow", Before,
               [](const TexturePtr& shared) {
                   // The glowing quad lies partly on the textured and partly on the blue one.
                   // Added light would double if it were painted over a result that already has
                   // it, so what lies below must be right first.
                   return Drawing{}
                       .Quad({4, 4}, {20, 20}, Red)
                       .Quad({14, 14}, {40, 40}, {255, 255, 255, 255}, shared)
                       .Quad({44, 44}, {60, 60}, Blue)
                       .Quad({30, 30}, {50, 50}, {200, 100, 0, 255}, nullptr, Blend::Additive)
                       .picture;
               }},
        Change{"TheSharedTexturesPixelsChange", Before,
               [](const TexturePtr& shared) {
                   // The quads stay where they are. The picture is built after the new pixels are
                   // set, so it carries the texture's version of that moment.
                   shared->SetImage(Image(8, 8, {90, 0, 90, 255}));
                   return Before();
               }},
        Change{"TheBackgroundChanges", Before,
               [](const TexturePtr&) {
                   Picture picture = Before();
                   // No quad changes, yet the pixels that no quad covers do.
                   picture.background = {0, 60, 0, 255};
                   return picture;
               }},
        Change{"EverythingGoes", Before, [](const TexturePtr&) { return Picture{.background = Grey}; }},
        Change{"TheFirstPictureIsEmpty", [] { return Picture{.background = Grey}; },
               [](const TexturePtr&) { return Before(); }}),
    [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST(PaintChanges, LeavesThePixelsThatNoChangeReaches) {
    Canvas canvas;
    const Picture before = Drawing{}.Quad({44, 44}, {60, 60}, Blue).picture;
    canvas.Paint(before, false);
    canvas.Scribble(8);
    EXPECT_EQ(canvas.Paint(before, true).At(2, 2), Marker) << "the same picture again paints nothing";

    // The quad moves 4 pixels to the left, from 44..60 to 40..56. Column 58 is left empty, column
    // 42 is newly covered, and (2, 2) is touched by neither.
    const Image moved = canvas.Paint(Drawing{}.Quad({40, 44}, {56, 60}, Blue).picture, true);
    EXPECT_EQ(moved.At(2, 2), Marker);
    EXPECT_EQ(moved.At(58, 50), Grey) << "where the quad was";
    EXPECT_EQ(moved.At(42, 50), Blue);

    EXPECT_EQ(canvas.Paint(before, false).At(2, 2), Grey) << "a whole frame paints every pixel";
}

} // namespace
} // namespace zavvo
