/*
 * Checks how the stage is framed, drawn, panned and zoomed in the editor by mouse, wheel and
 * touch. Most tests turn a world point or the game frame into window pixels, act on the view, and
 * compare the pixels before and after. Several also compare the saved game, the undo count or an
 * object's position, because moving the view must not change the game.
 */
#include "editor/stage/EditorCameraBehavior.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "platform/system/Device.h"
#include "runtime/infra/Constants.h"
#include "support/screen/EditorTest.h"

#include <QTest>

namespace zavvo {
namespace {

class EditorView : public EditorTest {
protected:
    // The current device is shared state, and a test that plays a tablet changes it, so it is
    // reset here for the next test.
    ~EditorView() override { Device::Current() = {}; }

    static QRectF Stage() { return StageSpace::WorldToWindow(Rect::Around({0, 0}, Scene().View().GameFrameSize())); }

    /// Each finger goes from the first point of its pair to the second.
    void Swipe(const std::vector<std::pair<QPoint, QPoint>>& fingers) {
        // Static, so that one touch device serves the swipes of all tests.
        static QPointingDevice* const Screen = QTest::createTouchDevice();
        using Sequence = QTest::QTouchEventSequence;
        // Sends one phase for all fingers in a single commit. Sent finger by finger, a gesture
        // with two fingers would begin as one with a single finger.
        const auto send = [&](auto action, bool atEnd) {
            Sequence sequence = QTest::touchEvent(&window, Screen, false);
            for (int id = 0; const auto& [from, to] : fingers)
                (sequence.*action)(id++, atEnd ? to : from, nullptr);
            sequence.commit();
            // Moves are held back until the window is next drawn.
            ui.Grab();
            ui.Step();
        };
        send(&Sequence::press, false);
        send(&Sequence::move, true);
        send(&Sequence::release, true);
    }
};

TEST_F(EditorView, TheStageIsFramedClearOfTheBarAndASidePanelInAnyWindow) {
    // Each pair is a window size and the area left free in it. Wide windows lose 320 pixels at the
    // right, as in 1024 - 704; the narrow one keeps its full width and gives up height instead.
    const std::pair<QSize, QRectF> cases[] = {
        {{1024, 768}, {0, 84, 704, 616}}, {{1920, 1080}, {0, 84, 1600, 928}}, {{600, 960}, {0, 84, 600, 328}}};
    for (const bool portrait : {false, true}) {
        Editor().ToggleOrientation(portrait);
        for (const auto& [size, free] : cases) {
            ui.Resize(size.width(), size.height());
            ui.Step(2);
            EXPECT_TRUE(free.contains(Stage())) << size.width() << ' ' << portrait;
            EXPECT_LT(QLineF(Stage().center(), free.center()).length(), 1);
            EXPECT_EQ(ui.TextOf("frameStage"), "100%");
        }
    }
}

TEST_F(EditorView, TheGameAndItsEffectsAreDrawnBeyondTheFrameButNotOverTheBarOrAPanel) {
    // One fox half over the frame's right edge, and one under the side panel, with stars circling round them.
    const float edge = Scene().View().GameFrameSize().x / 2 / World::UnitsPerMetre;
    for (const auto& [name, x] : {std::pair("Fox", edge), std::pair("Far Fox", edge * 1.5f)})
        Give(PlacePicture("heroFox", name, {x, 0}), "ZParticleShiningGroupBehavior");
    ui.Click("world");
    ui.Step(30);
    const QRectF stage = Stage();
    const auto area = [&](const QString& name) {
        return ui.Get(name).mapRectToScene(ui.Get(name).boundingRect()).toRect();
    };
    const QRect bar = area("editorBar"), panel = area("GlobalTabsPanel/card");
    // Guards the set-up: with the far fox beyond the panel, the check that nothing is drawn over
    // the panel would prove little.
    ASSERT_LT(StageSpace::WorldToWindow(Vec2(edge * 1.5f, 0)).x(), panel.right());

    const QImage with = ui.Grab();
    Camera& camera = *Scene().View().SceneCamera();
    const std::uint32_t layers = camera.LayerMask();
    // Only the editor's layer is left for the second picture, so a pixel that differs between the
    // two was drawn by the game.
    camera.SetLayerMask(Camera::LayerBit(Constants::EditorLayer));
    ui.Step();
    const QImage without = ui.Grab();
    camera.SetLayerMask(layers);
    ui.Step();
    int beyond = 0, over = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const bool changed = with.pixel(x, y) != without.pixel(x, y);
            // The bar and the panel are tested first, since a pixel there may also lie beyond the
            // frame. The 4 pixels of margin below keep the frame's edge out of the count.
            if (y < bar.bottom() || x >= panel.left())
                over += changed;
            else if (x > stage.right() + 4)
                beyond += changed;
        }
    }
    EXPECT_GT(beyond, 300) << "The fox and its stars show beyond the frame";
    EXPECT_EQ(over, 0) << "and nothing of the foxes or their stars over the bar or the panel";
    ui.Shot("stage-clips-the-game");
}

TEST_F(EditorView, TheDeskSticksToThePointerAndTheWheelZoomsAroundIt) {
    const Json before = SavedGame();
    ui.Drag({100, 100}, {100, 100 + 384});
    // The stage's centre starts at 84 + 616 / 2 = 392, and the drag has to carry it along pixel
    // for pixel.
    EXPECT_NEAR(PointOf(Vec2(0, 0)).y(), 392 + 384, 1);
    EXPECT_EQ(SavedGame(), before) << "The game's own camera stays";
    ui.Click("frameStage");

    const QPoint corner = PointOf({2, 1});
    ui.Wheel(corner, 5);
    EXPECT_EQ(ui.TextOf("frameStage"), "201%");
    // The point under the pointer may drift by 3 pixels at most, across and down together, so the
    // zoom is centred there.
    EXPECT_LE((PointOf({2, 1}) - corner).manhattanLength(), 3);

    Select(Place("Cat", {2, 1}));
    ui.Press(corner, Qt::RightButton);
    ui.MoveTo(corner - QPoint(150, 0));
    ui.Release(corner - QPoint(150, 0), Qt::RightButton);
    EXPECT_NEAR(PointOf({2, 1}).x(), corner.x() - 150, 3);
    // The right button was pressed on the cat itself, yet it moved the view and left the selection
    // alone.
    EXPECT_TRUE(ui.Shows("gizmoFrame"));

    const QRectF view = Stage();
    ui.Click("undo");
    ui.Click("play");
    ui.Click("stop");
    EXPECT_EQ(Stage(), view) << "Undo and play leave the view alone";

    Editor().blockPan = true;
    ui.Drag({100, 100}, {300, 300});
    EXPECT_EQ(Stage(), view);
}

TEST_F(EditorView, ZoomStopsAtBothEnds) {
    const Camera& camera = *Scene().View().SceneCamera();
    const float size = camera.OrthographicSize();
    ui.Click("zoomIn");
    EXPECT_NEAR(camera.OrthographicSize(), size - 2.5, 1e-3);
    for (int step = 0; step < 20; ++step)
        Editor().ZoomSceneIn();
    // The calls run on past the limit, so the size has to be held there and not go on towards
    // zero.
    EXPECT_NEAR(camera.OrthographicSize(), 7.95, 1e-3);
    // The wheel alone goes to the far limit, so the click after it must have no effect.
    ui.Wheel({300, 300}, -100);
    ui.Click("zoomOut");
    EXPECT_NEAR(camera.OrthographicSize(), 407.95, 1e-3);
    EXPECT_EQ(UndoSteps(), 0);
}

TEST_F(EditorView, OnATabletOneFingerMovesObjectsAndTwoMoveTheView) {
    Device::Current().platform = Device::Platform::Android;
    ZSceneObject& cat = Place("Cat");
    const QRectF view = Stage();
    Swipe({{{100, 120}, {300, 150}}});
    Swipe({{PointOf(cat), PointOf({1, 0})}});
    EXPECT_THAT(PositionOf(cat), IsNear(1, 0, 0.02));
    EXPECT_EQ(Stage(), view);

    const QPoint at = PointOf(cat);
    // The fingers start 60 pixels apart and end 120 apart, which doubles the stage. Their midpoint
    // rises by 50 pixels, and the cat under it has to rise with it.
    Swipe({{at - QPoint(30, 0), at - QPoint(60, 50)}, {at + QPoint(30, 0), at + QPoint(60, -50)}});
    EXPECT_THAT(PositionOf(cat), IsNear(1, 0, 0.02));
    EXPECT_NEAR(Stage().width(), 2 * view.width(), 1);
    EXPECT_LE((PointOf(cat) - (at - QPoint(0, 50))).manhattanLength(), 2);
}

TEST_F(EditorView, ADoubleTapOnTheDeskTogglesAGridThatPlayHides) {
    const auto play = [&] {
        Play(1);
        const QImage picture = ui.Grab();
        Stop();
        ui.Step();
        return picture;
    };
    const QImage plainEditor = ui.Grab();
    const QImage plainGame = play();
    ui.ClickAt({100, 120});
    ui.Step(10);
    ui.ClickAt({100, 120});
    EXPECT_FALSE(Editor().EditorCamera().renderGrid) << "Too slow";
    // The late tap counts as a first one, so this tap completes a pair and turns the grid on. The
    // next begins a new pair and must not turn it off again.
    ui.ClickAt({100, 120});
    ui.ClickAt({100, 120});
    EXPECT_TRUE(Editor().EditorCamera().renderGrid) << "A third tap is the first of the next two";
    EXPECT_NE(ui.Grab(), plainEditor);
    ui.Shot("grid");
    // The grid is still switched on here, so the equal pictures show that play hides it.
    EXPECT_EQ(play(), plainGame);
}

TEST_F(EditorView, TheGamesZoomIsShownForASecondAndAHalf) {
    Editor().ZoomViewportOut();
    ui.Step(30);
    EXPECT_EQ(ui.TextOf("zoomIndicator"), "117%");
    // Still shown after 30 frames and gone after 48, so the time runs out between the two.
    ui.Step(18);
    EXPECT_FALSE(ui.Shows("zoomIndicator"));
    Editor().ZoomViewportIn();
    EXPECT_EQ(Editor().ZoomPercentage(), "100%");
}

} // namespace
} // namespace zavvo
