/*
 * Draws small scenes and compares single pixels of the result, to check sprites, lines, text,
 * scaling, texture changes, the atlas and cameras with a size of their own. The fixture makes one
 * world unit one pixel, so a place in the world is also the place to look at in the shot. Place
 * puts a component into the scene, Shot draws the scene anew, and Is compares a pixel. Several
 * tests take one shot after another, since what the first leaves behind in the painter is what the
 * next ones put to the test.
 */
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "platform/files/Files.h"
#include "platform/graphics/OffScreenCanvas.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace zavvo {
namespace {

constexpr Pixel Black{0, 0, 0, 255}, White{255, 255, 255, 255};
constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};

// Each channel may be off by 3, which leaves room for rounding in blending and filtering: 125 to
// 131 pass for 128. The channels are promoted to int before the subtraction, so a smaller value
// does not wrap round.
MATCHER_P(Is, expected, "") {
    *result_listener << fmt::format("which is ({}, {}, {}, {})", arg.r, arg.g, arg.b, arg.a);
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b),
                     std::abs(arg.a - expected.a)}) <= 3;
}

// Pixels are stored row by row from the bottom, so paint is called with y = 0 for the lowest row.
// The sprite has one pixel to a unit: a side of 40 covers 40 units around its node.
template <class Paint> SpritePtr Painted(int side, Paint paint) {
    Image image(side, side);
    for (int i = 0; i < side * side; ++i)
        image.pixels[i] = paint(i % side, i / side);
    return Sprite::Create(Texture::Create(std::move(image)), 1);
}

/// Red and green above, blue and white below.
SpritePtr Quarters() {
    return Painted(40, [](int x, int y) { return y >= 20 ? (x < 20 ? Red : Green) : (x < 20 ? Blue : White); });
}

/// A world unit is a pixel, and the origin is the bottom left corner.
class PictureTest : public EngineTest {
protected:
    PictureTest() {
        Screen::SetSize(400, 200);
        // This is half the height of the view: 100 shows 200 units on 200 pixels. With the center
        // at (200, 100) the view begins at (0, 0).
        camera.SetOrthographicSize(100);
        camera.GetNode().SetPosition(Vec2(200, 100));
    }

    template <class T, class... Args> static T& Place(Vec2 position, Args... args) {
        Node& node = Node::Create("Shown");
        node.SetPosition(position);
        return node.AddComponent<T>(args...);
    }

    /// Set ZAVVO_SHOTS to a folder to look at the pictures.
    static Image Shot() {
        // Having no picture to give is an error here, and value() then ends the test. The file
        // below is named after the test alone, so the shots of one test share one path.
        const Image image = Screenshot::OfScreen().value();
        if (const char* folder = std::getenv("ZAVVO_SHOTS")) {
            const char* test = testing::UnitTest::GetInstance()->current_test_info()->name();
            Files::Write(fmt::format("{}/{}.png", folder, test), image.EncodePng());
        }
        return image;
    }

    // Made by its initializer, after the engine of the base class and before the constructor's
    // body, which already uses it.
    Camera& camera = Node::Create("Camera").AddComponent<Camera>();
};

TEST_F(PictureTest, ShowsTintedTurnedMirroredAndAdditiveSpritesALineAndCyrillicText) {
    camera.SetClearColor(Color::FromBytes({0, 0, 100, 255}));
    const SpritePtr sprite = Quarters();
    const auto at = [&](int column) -> SpriteRenderer& {
        return Place<SpriteRenderer>(Vec2(column * 50, 160), sprite);
    };
    at(1);
    // The white quarter becomes (255, 128, 0), and at half opacity over the clear color (0, 0,
    // 100) it gives (128, 64, 50).
    at(2).SetColor({1, 0.5f, 0, 0.5f});
    at(3).GetNode().SetAngle(90);
    at(4).GetNode().SetLocalScale({-1, 1, 0});
    at(5).SetMaterial({.blend = Blend::Additive});
    // Half a width of scrolling wraps round, so the left and right halves change places: green is
    // at the upper left and red at the upper right.
    at(6).SetMaterial({.scrolls = true, .offset = {-0.5f, 0}});
    // Turned by 45 degrees, the green corner points straight up. The point (366, 176) is 16 to the
    // right and 16 above the center, about 22.6 along the sprite's own axis and so beyond its edge
    // at 20, though within the upright square around it.
    at(7).GetNode().SetAngle(45);

    LineRenderer& line = Place<LineRenderer>({20, 100});
    line.SetSpace(LineRenderer::Space::Local);
    // The point given twice makes a piece of no length, which has no direction of its own to set
    // the line's width across.
    line.SetPoints({{0, 0}, {200, 0}, {200, 0}, {280, 25}, {360, -10}});
    line.SetWidth(5);
    line.SetColor({0, 1, 0});

    TextRenderer& text = Place<TextRenderer>({200, 45}, "Привет, Ёж!");
    text.SetFontSize(500);
    text.SetColor({1, 1, 0});

    const Image shot = Shot();
    const auto topLeftOf = [&](int column) { return shot.At(column * 50 - 10, 170); };
    EXPECT_THAT(topLeftOf(1), Is(Red));
    EXPECT_THAT(shot.At(110, 150), Is(Pixel{128, 64, 50, 255}));
    EXPECT_THAT(topLeftOf(3), Is(Green));
    EXPECT_THAT(topLeftOf(4), Is(Green));
    EXPECT_THAT(topLeftOf(5), Is(Pixel{255, 0, 100, 255}));
    EXPECT_THAT(topLeftOf(6), Is(Green));
    EXPECT_THAT(shot.At(310, 170), Is(Red));
    EXPECT_THAT(shot.At(350, 180), Is(Green));
    EXPECT_THAT(shot.At(366, 176), Is(Pixel{0, 0, 100, 255}));

    // A width of 5 around y = 100 reaches up to 102.5. Row 101 is covered in full, row 102 by
    // half, which mixes green with the clear color, and row 103 not at all.
    EXPECT_THAT(shot.At(100, 101), Is(Green));
    EXPECT_THAT(shot.At(100, 102), Is(Pixel{0, 128, 50, 255}));
    EXPECT_THAT(shot.At(100, 103), Is(Pixel{0, 0, 100, 255}));

    // The first letter is a gate: two legs under one bar, and open at the foot.
    const auto inked = [&](int x, int y) { return shot.At(x, y).r > 200; };
    int left = 0, foot = 0, top = 80;
    while (left < 200 && !inked(left, 45))
        ++left;
    // Has to hold before the two loops below, which have no bound of their own and rely on finding
    // ink in this column.
    ASSERT_LT(left, 200);
    while (!inked(left + 1, foot))
        ++foot;
    while (!inked(left + 1, top))
        --top;
    EXPECT_NEAR(top - foot, 36, 3);
    EXPECT_THAT(shot.At(left + 14, top - 2), Is(Pixel{255, 255, 0, 255}));
    EXPECT_FALSE(inked(left + 14, foot + 1) || inked(left + 14, 45));
}

TEST_F(PictureTest, StretchesASlicedSpriteButNotItsBorder) {
    const SpritePtr framed = Painted(12, [](int x, int y) {
        return std::min({x, y, 11 - x, 11 - y}) < 3 ? Red : Blue;
    });
    // The border of 4 takes in the 3 red pixels and one blue one, so only blue is stretched. The
    // sprite covers x from 50 to 350: 50 to 52 are red and 53 is blue. Stretched as a whole, 12
    // pixels to 300, the red would be 75 wide.
    Place<SpriteRenderer>({200, 100}, Sprite::Sliced(framed->texture, {4, 4, 4, 4}, 1)).SetSize(Vec2(300, 100));
    const Image shot = Shot();
    EXPECT_THAT(shot.At(49, 100), Is(Black));
    EXPECT_THAT(shot.At(52, 100), Is(Red));
    EXPECT_THAT(shot.At(53, 100), Is(Blue));
    EXPECT_THAT(shot.At(200, 146), Is(Blue));
    EXPECT_THAT(shot.At(200, 147), Is(Red));
}

TEST_F(PictureTest, ReducedSpritesNeitherShimmerNorTakeColourFromClearPixels) {
    // Every other column is clear but has red in its hidden color. A true average is half white
    // over black, 128 in each channel; if the hidden red counted, green and blue would fall behind
    // red.
    const SpritePtr stripes = Painted(2048, [](int x, int) { return x % 2 ? White : Pixel{255, 0, 0, 0}; });
    SpriteRenderer& renderer = Place<SpriteRenderer>({200.3f, 100}, stripes);
    // Shown at its size first, as large pictures often are, before it is made smaller.
    renderer.SetSize(Vec2(2048));
    Shot();
    // About 55 and 5.25 texture pixels fall on one screen pixel, so taking just a few of them
    // would give stripes that differ from column to column. Both sizes cover the 20 columns that
    // are checked.
    for (const float side : {37.f, 390.f}) {
        renderer.SetSize(Vec2(side));
        const Image shot = Shot();
        for (int x = 190; x < 210; ++x)
            EXPECT_THAT(shot.At(x, 100), Is(Pixel{128, 128, 128, 255})) << side;
    }
}

TEST_F(PictureTest, FollowsTexturesThatChangeOrAreReplaced) {
    SpriteRenderer& renderer = Place<SpriteRenderer>({20, 20}, Quarters());
    Texture& texture = *renderer.GetSprite()->texture;
    EXPECT_THAT(Shot().At(5, 35), Is(Red));
    // Only part of this lies on the texture: columns 0 to 9 and rows 30 to 39 are written, and the
    // rest is cut off.
    texture.Write(-10, 30, Image(20, 20, Green));
    EXPECT_THAT(Shot().At(5, 35), Is(Green));
    texture.Write(0, 2, Image(10, 6, Red));
    EXPECT_THAT(Shot().At(5, 5), Is(Red));
    // The sprite takes on the new size: 80 units around (20, 20) reach to 60, so (50, 50) is now
    // covered.
    texture.SetImage(Image(80, 80, Blue));
    EXPECT_THAT(Shot().At(50, 50), Is(Blue));
    texture.SetImage({});
    EXPECT_THAT(Shot().At(20, 20), Is(Black));

    // More than the painter keeps at hand, and each likely at the address of the one before.
    for (int i = 0; i < 200; ++i) {
        // The red wraps at 256 but still differs by at least 40 from that of the picture before,
        // far more than Is forgives, so a picture left over from the last round would be noticed.
        const Pixel color{static_cast<std::uint8_t>(i * 40), static_cast<std::uint8_t>(i), 0, 255};
        renderer.SetSprite(nullptr);
        renderer.SetSprite(Sprite::Create(Texture::Create(Image(250, 250, color)), 1));
        // The last pixel inside, as 250 units around 20 end at 145.
        ASSERT_THAT(Shot().At(144, 144), Is(color)) << i;
    }
}

TEST_F(PictureTest, ManySmallPicturesAreDrawnRightInEveryFrameWhileTheAtlasGrowsForThem) {
    // 160 pictures of 100 x 100 pixels, each shown at its size: more than an atlas of 1024 x 1024 holds, so the first
    // frames show some from the atlas and the rest from their own textures, until it has grown for all.
    constexpr int Columns = 16, Rows = 10, Side = 100;
    Screen::SetSize(Columns * Side, Rows * Side);
    camera.SetOrthographicSize(Rows * Side / 2.f);
    camera.GetNode().SetPosition(Vec2(Columns * Side, Rows * Side) / 2.f);
    // Neighbors differ by 1 in green but by 53 or more in red, so a picture shown in another's
    // place does not pass within the tolerance.
    const auto colorOf = [](int i) {
        return Pixel{static_cast<std::uint8_t>(i * 53 % 256), static_cast<std::uint8_t>(i), 200, 255};
    };
    for (int i = 0; i < Columns * Rows; ++i) {
        const Vec2 center = (Vec2(i % Columns, i / Columns) + 0.5f) * static_cast<float>(Side);
        Place<SpriteRenderer>(center, Painted(Side, [&](int, int) { return colorOf(i); }));
    }
    for (int frame = 0; frame < 4; ++frame) {
        const Image shot = Shot();
        for (int i = 0; i < Columns * Rows; ++i) {
            const int left = i % Columns * Side, top = i / Columns * Side;
            // The middle and two opposite corners, so that a picture that is shifted or cut from
            // the wrong part of the atlas shows as well.
            for (const auto& [x, y] : {std::pair{Side / 2, Side / 2}, {2, 2}, {Side - 3, Side - 3}})
                ASSERT_THAT(shot.At(left + x, top + y), Is(colorOf(i))) << "picture " << i << ", frame " << frame;
        }
    }
}

TEST_F(PictureTest, APictureFromAFileHoldsNoPixelsOnceDrawnAndIsDecodedAgainForEachNewUse) {
    // Too large for the atlas at its size.
    Image quarters(320, 160);
    for (int i = 0; i < 320 * 160; ++i) {
        const int x = i % 320, y = i / 320;
        quarters.pixels[i] = y >= 80 ? (x < 160 ? Red : Green) : (x < 160 ? Blue : White);
    }
    const std::string file = quarters.EncodePng();
    int decodes = 0;
    // The texture starts with the pixels it is given, so the count rises only when they have been
    // freed and are needed again.
    const TexturePtr texture = Texture::Decoded(quarters, [&] { return ++decodes, Image::Decode(file); });
    // Half the reach is used for y because the picture is twice as wide as it is high.
    const auto expectQuartersAround = [](const Image& shot, int x, int y, int reach) {
        EXPECT_THAT(shot.At(x - reach, y + reach / 2), Is(Red));
        EXPECT_THAT(shot.At(x + reach, y + reach / 2), Is(Green));
        EXPECT_THAT(shot.At(x - reach, y - reach / 2), Is(Blue));
        EXPECT_THAT(shot.At(x + reach, y - reach / 2), Is(White));
    };
    SpriteRenderer& large = Place<SpriteRenderer>({200, 100}, Sprite::Create(texture, 1));
    EXPECT_TRUE(texture->HoldsPixels());

    expectQuartersAround(Shot(), 200, 100, 100);
    EXPECT_FALSE(texture->HoldsPixels());
    EXPECT_EQ(decodes, 0);
    expectQuartersAround(Shot(), 200, 100, 100);
    EXPECT_EQ(decodes, 0);

    // A context of its own, as a new window has, and the atlas of small pictures.
    OffScreenCanvas canvas;
    Picture picture;
    RenderSystem::Current().Record(picture, 400, 200);
    expectQuartersAround(canvas.Paint(picture, 400, 200).value(), 200, 100, 100);
    EXPECT_FALSE(texture->HoldsPixels());
    EXPECT_EQ(decodes, 1);
    // At a quarter of its size the picture covers 80 x 40 pixels and goes into the atlas, which
    // needs the pixels once more.
    large.GetNode().SetLocalScale({0.25f, 0.25f, 1});
    expectQuartersAround(Shot(), 200, 100, 20);
    EXPECT_EQ(decodes, 2);

    // Reading them here adds no decode, so those decoded for the atlas must still be held.
    EXPECT_EQ(texture->GetImage(), quarters);
    EXPECT_EQ(decodes, 2);
    EXPECT_TRUE(texture->HoldsPixels());
    texture->Write(0, 0, Image(1, 1, Black));
    texture->FreePixels();
    EXPECT_TRUE(texture->HoldsPixels()) << "No longer what the file holds";
}

TEST_F(PictureTest, ACameraOffTheScreenIsShotAtItsOwnSize) {
    Place<SpriteRenderer>({1000, 0}, Quarters());
    Camera& cover = Place<Camera>({1000, 0});
    cover.SetTargetSize(glm::ivec2(320, 240));
    cover.SetOrthographicSize(20);
    const Image shot = Screenshot::Of(cover).value();
    EXPECT_EQ(std::pair(shot.width, shot.height), std::pair(320, 240));
    // The height of 240 pixels shows 40 units, 6 pixels each. The sprite of 40 units is thus 240
    // wide and centered in 320, from 40 to 279.
    EXPECT_THAT(shot.At(39, 230), Is(Black));
    EXPECT_THAT(shot.At(40, 230), Is(Red));

    const LogCapture log;
    // A side of zero and one that is far too large both give an empty result instead of a picture.
    EXPECT_FALSE(Screenshot::Of(cover, 0, 240));
    EXPECT_FALSE(Screenshot::Of(cover, 100'000, 10));
}

} // namespace
} // namespace zavvo
