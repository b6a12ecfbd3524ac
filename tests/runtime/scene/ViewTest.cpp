/*
 * Plays small scenes and checks how the game's frame is fitted into a window: the opening left
 * between the covers, the scale of the canvas, the orientation of the screen and the background
 * behind it all. Apart from the test of background images, the tests arrange a scene, play it,
 * read pixels or positions and stop it. What play has shown, turned or moved must be back as it
 * was after Stop.
 */
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "runtime/scene/CanvasScaler.h"
#include "runtime/scene/Letterbox.h"
#include "support/GameTest.h"

namespace zavvo {
namespace {

class View : public GameTest {
protected:
    static SpriteRenderer& Background() { return *Scene().View().Background()->GetComponent<SpriteRenderer>(); }
};

TEST_F(View, EveryWindowShowsTheSameWholeGameAndCoversTheRest) {
    struct Case {
        bool legacy;
        const char* orientation;
        /// The top right corner of what is seen, in metres.
        Vec2 corner;
    };
    const Case cases[] = {{false, "Landscape", {3.195f, 1.797f}},
                          {false, "Portrait", {1.797f, 3.195f}},
                          {true, "Landscape", {1.667f, 1.25f}},
                          {true, "Portrait", {1.25f, 1.667f}}};
    // The frame keeps its shape and the covers take the rest. A legacy landscape game is 4:3, so
    // in 1920 x 1080 its opening is 1440 x 1080 and the covers have to fill the other 480 x 1080
    // pixels.
    const glm::ivec2 windows[] = {{1920, 1080}, {1024, 768}, {2560, 800}, {900, 900}, {720, 1280}, {500, 1400}};
    for (const Case& game : cases) {
        Set(System(), "Aspect", game.legacy);
        Set(System(), "Orientation", game.orientation);
        Scene().View().InitializeBackground();
        Play(1);
        for (const glm::ivec2 window : windows) {
            SCOPED_TRACE(fmt::format("{} {} in {} x {}", game.legacy, game.orientation, window.x, window.y));
            Screen::SetSize(window.x, window.y);
            const Rect opening = Scene().View().Covers()->Opening();
            const Vec2 corner = PixelOf(game.corner);
            EXPECT_THAT(opening.Max(), IsNear(corner.x, corner.y, 1));

            float covered = 0;
            for (const SpriteRenderer* cover : Scene().View().Covers()->GetNode().GetComponentsInTree<SpriteRenderer>())
                covered += cover->IsActiveAndEnabled() ? cover->Size().x * cover->Size().y : 0;
            // Covers that overlap or reach beyond the window add up to more than its area, so the
            // sum is only held to a minimum.
            EXPECT_GE(covered + opening.width * opening.height, static_cast<float>(window.x * window.y));
            const Vec2 beyondFrame = Background().Bounds().Max() / World::UnitsPerMetre - game.corner;
            // On either axis this admits a background that ends anywhere from 0.005 metres short
            // of the frame's corner to 0.045 metres beyond it.
            EXPECT_THAT(beyondFrame, IsNear(0.02, 0.02, 0.025));
        }
        Stop();
        EXPECT_FALSE(Scene().View().Covers()->IsShown());
    }
}

TEST_F(View, PlayScalesTheCanvasAndTurnsTheScreenAndStopUndoesIt) {
    OpenScene(Mode::Editor);
    CanvasScaler& canvas = *Scene().View().GetCanvasScaler();
    canvas.referenceResolution = {640, 1136};
    canvas.matchWidthOrHeight = 0.5f;
    Screen::SetSize(1024, 768);
    Play();
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
    // A 16:9 frame in 1024 x 768 is 576 pixels high, which leaves 96 below it. Divided by the
    // scale of 0.5, that is an offset of 192 canvas units.
    EXPECT_NEAR(Scene().View().Covers()->Opening().y / canvas.ScaleFactor(), Scene().View().HeightOffset().y, 3);
    Stop();
    EXPECT_EQ(canvas.referenceResolution, Vec2(640, 1136));
    EXPECT_EQ(canvas.matchWidthOrHeight, 0.5f);

    Set(System(), "Orientation", "Portrait");
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Landscape);
    Play();
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    Stop();
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Landscape);
}

TEST_F(View, ABackgroundIsFittedOnceForEachResolutionMode) {
    const TexturePtr small = Texture::Create(Image(64, 64));
    Scene().View().SetBackgroundImage(small, "beach");
    const SpritePtr shown = Background().GetSprite();
    EXPECT_EQ(shown->texture->Width(), 1920);
    // The same image under the same name keeps the very sprite that is shown. Once Aspect has
    // changed it must not, as that mode's texture is 1024 wide and not 1920.
    Scene().View().SetBackgroundImage(small, "beach");
    EXPECT_EQ(Background().GetSprite(), shown);
    Set(System(), "Aspect", true);
    Scene().View().SetBackgroundImage(small, "beach");
    EXPECT_EQ(Background().GetSprite()->texture->Width(), 1024);
}

TEST_F(View, TheBackgroundTravelsWithTheCameraDuringPlay) {
    for (const Mode mode : {Mode::Player, Mode::Editor}) {
        OpenScene(mode);
        AtStart().Do(CameraBehavior(), "FollowObject", Add("Cat", {5, 2}));
        Play(2);
        EXPECT_THAT(PositionOf(Background()), IsNear(5, 2, 1e-4));
        EXPECT_THAT(Scene().View().ViewportRect().Size(), IsNear(1920, 1080, 4));
        Stop();
        EXPECT_THAT(PositionOf(Background()), IsNear(0, 0, 1e-4));
    }
}

} // namespace
} // namespace zavvo
