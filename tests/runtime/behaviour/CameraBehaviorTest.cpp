/*
 * Checks how the game camera chooses its size, zooms, and follows or glides to objects. ChaseCam
 * is an action of the object to be followed, while zooming and gliding are actions of the camera's
 * own behaviour. Size is read in two scales: from the scene camera in world units, and from the
 * behaviour's property as a fraction that ends near 0 and 1.
 */
#include "support/GameTest.h"

namespace zavvo {
namespace {

using GameCamera = GameTest;

TEST_F(GameCamera, FitsItsSizeToScreenAndOrientation) {
    struct Row {
        bool legacy;
        const char* orientation;
        glm::ivec2 screen;
        float size;
    };
    // In the first two rows size times aspect ratio is 31.95 (17.972 * 1920 / 1080 and 23.963 *
    // 1024 / 768), so the visible width stays the same and the height gives way.
    for (const Row& row :
         {Row{false, "Landscape", {1920, 1080}, 17.972f}, Row{false, "Landscape", {1024, 768}, 23.963f},
          Row{false, "Portrait", {1080, 1920}, 31.951f}, Row{false, "Portrait", {900, 2000}, 39.619f},
          Row{true, "Landscape", {1024, 768}, 12.5f}, Row{true, "Portrait", {768, 1024}, 16.8f}}) {
        Screen::SetSize(row.screen.x, row.screen.y);
        Set(System(), "Aspect", row.legacy);
        Set(System(), "Orientation", row.orientation);
        Play();
        EXPECT_NEAR(Scene().View().SceneCamera()->OrthographicSize(), row.size, 0.002)
            << row.orientation << row.screen.x;
        Stop();
    }
}

TEST_F(GameCamera, ZoomStopsAtItsLimits) {
    Play();
    const float size = Scene().View().SceneCamera()->OrthographicSize();
    Do(CameraBehavior(), "ZoomIn");
    // ZoomIn raises the orthographic size, which shows more of the world.
    EXPECT_NEAR(Scene().View().SceneCamera()->OrthographicSize(), size + 2.5f, 0.01);

    for (const auto& [action, limit] : {std::pair(Symbol("ZoomIn"), 1.003), std::pair(Symbol("ZoomOut"), 0.003)}) {
        for (int i = 0; i < 200; ++i)
            Do(CameraBehavior(), action);
        EXPECT_NEAR(CameraBehavior().Get("orthographicSize").ToFloat(), limit, 0.0035);
    }
}

TEST_F(GameCamera, FollowsSnapsAndGlidesAndReturnsAtStop) {
    ZSceneObject& hero = Add("Hero", {4, 2});
    ZSceneObject& home = Add("Home", {-4, 0});
    ZCameraBehavior& camera = CameraBehavior();
    Set(hero, "Rotation", 30.f);
    Play();

    Do(hero.BaseBehavior(), "ChaseCam", "Orientate to Object");
    Step();
    EXPECT_THAT(PositionOf(camera), IsNear(4, 2, 1e-4));
    EXPECT_EQ(AngleOf(camera), 30);
    Do(hero.BaseBehavior(), "ChaseCam", "Fixed Orientation");
    Step();
    EXPECT_EQ(AngleOf(camera), 0);
    EXPECT_TRUE(Ask(camera, "IsFollowingObject", hero));

    Do(camera, "SetPositionToObjectSmoothly", home);
    EXPECT_FALSE(Ask(camera, "IsFollowingObject", hero));
    // The glide aims at the place home had when the action ran, so moving it now must not change
    // the goal. After 8 frames the camera is about halfway from (4, 2) to (-4, 0), which is (0,
    // 1).
    MoveTo(home, {9, 9});
    Step(8);
    EXPECT_THAT(PositionOf(camera), IsNear(0, 1, 1));
    Step(60);
    EXPECT_THAT(PositionOf(camera), IsNear(-4, 0, 0.01));

    Stop();
    EXPECT_THAT(PositionOf(camera), IsNear(0, 0, 0));
}

TEST_F(GameCamera, ChasesAMovingBodyCloselyAndStaysWhenItGoes) {
    ZSceneObject& hero = Add("Hero");
    Play();
    Do(CameraBehavior(), "FollowObjectSmoothly", hero);
    hero.SetVelocity({3, 0});
    Step(30);
    // Three units a second for 30 frames bring the hero to x = 3.
    EXPECT_THAT(PositionOf(CameraBehavior()), IsNear(3, 0, 0.2));

    Scene().RemoveObject(&hero, {.soft = false, .sort = false});
    Step(30);
    EXPECT_THAT(PositionOf(CameraBehavior()), IsNear(3, 0, 0.2));
}

} // namespace
} // namespace zavvo
