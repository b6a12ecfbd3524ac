/*
 * Opens the world panel and works its tabs: screen and camera settings, background, leaderboard
 * and object list. After the clicks, drags or typing, the tests compare what the controls show
 * with the state of the scene and the editor. Many also count undo steps or compare saved games,
 * because one gesture should be one step and merely looking should change nothing.
 */
#include "WorldTest.h"
#include "behaviours/display/leaderboard/LeaderboardManager.h"
#include "editor/stage/gizmo/ObjectManipulator.h"

#include <QTest>

namespace zavvo {
namespace {

using WorldPanel = WorldTest;

TEST_F(WorldPanel, ShowsOneViewAtATimeAndGivesWayToTheStage) {
    ZSceneObject& fox = PlacePicture("heroFox", "Fox");
    Select(fox);
    const Json before = SavedGame();
    Open();
    EXPECT_FALSE(ui.Shows("TabsPanel"));
    // Opening the panel takes the object away from the manipulator, while the editor's own
    // selection stays on the fox.
    EXPECT_EQ(Editor().GetObjectManipulator().CurrentSelectedObject(), nullptr);
    EXPECT_EQ(Editor().GetSelectedObject(), &fox);

    // Pairs each tab with a control that must be visible there and on none of the other tabs. The
    // nested loop checks all 25 combinations.
    const std::pair<QString, QString> views[] = {{"scenes", "backgroundColor"},
                                                 {"variables", "newVariable"},
                                                 {"leaderboard", "useLeaderboard"},
                                                 {"hierarchy", "reveal"},
                                                 {"viewport", "moveCamera"}};
    for (const auto& [tab, shown] : views) {
        ui.Click("GlobalTabsPanel/" + tab);
        for (const auto& [other, control] : views)
            EXPECT_EQ(ui.Shows(control), other == tab) << tab.toStdString() << " " << control.toStdString();
        ui.Shot("world-" + tab);
    }
    EXPECT_EQ(SavedGame(), before);
    // The loop ended on this tab, so this click hits the one already open and closes its view. The
    // tab bar itself remains, and is closed in three ways below.
    ui.Click("GlobalTabsPanel/viewport");
    ui.Settle();
    EXPECT_FALSE(WindowManager::I().IsOpen("GlobalInspectorPanel"));

    for (const char* closer : {"world", "GlobalTabsPanel/close", "events"}) {
        ui.Click(closer);
        EXPECT_FALSE(ui.Shows("GlobalTabsPanel")) << closer;
        // Compares text and not pointers, thanks to the std::string. After "events" there is no
        // further turn, so the panel need not be opened again.
        if (closer != std::string("events"))
            Open();
    }
}

TEST_F(WorldPanel, SetsTheScreenAndFollowsUndo) {
    Open();
    ui.Click("GlobalTabsPanel/portrait");
    ui.Click("Aspect");
    ui.Click("seeMore");
    EXPECT_EQ(System().Orientation(), "Portrait");
    EXPECT_TRUE(System().IsLegacyResolution());
    // Seeing more means a larger orthographic size than the default.
    EXPECT_GT(CameraBehavior().Get("orthographicSize").ToFloat(), ZCameraBehavior::DefaultZoom);
    EXPECT_EQ(UndoSteps(), 3);

    for (int step = 0; step < 3; ++step)
        ClickUndo();
    EXPECT_EQ(System().Orientation(), "Landscape");
    // The buttons must follow the undone state as well, not just the game.
    EXPECT_FALSE(ui.Get("GlobalTabsPanel/portrait").property("selected").toBool());
    EXPECT_FALSE(ui.Get("Aspect").property("selected").toBool());
    EXPECT_TRUE(Editor().CanRedo());
}

TEST_F(WorldPanel, ABackgroundColourIsOneStep) {
    Open("scenes");
    // The drag passes over many colours on its way, but has to end up as one undo step.
    ui.Drag(ui.PointOf("backgroundColor", {0.2, 0.3}), ui.PointOf("backgroundColor", {0.5, 0.3}));
    EXPECT_NE(Scene().View().CurrentBackgroundColor(), Color::White());
    EXPECT_EQ(UndoSteps(), 1);
    ClickUndo();
    EXPECT_EQ(Scene().View().CurrentBackgroundColor(), Color::White());
}

TEST_F(WorldPanel, TheStickMovesTheCameraInBothAxesAsOneStepEach) {
    PlacePicture("heroFox", "Fox");
    // Where the stick would first appear below the panel's edge.
    ui.Resize(768, 1024);
    Open();
    ui.Click("moveCamera");
    ui.Settle();
    const int steps = UndoSteps();
    ui.ShotAtEverySize("world-stick");
    const QPoint centre = ui.PointOf("cameraStick");
    // First 50 pixels to the right, then 50 up, as screen y grows downwards. The camera's y must
    // nevertheless rise, to about 3.
    for (const QPoint tilt : {QPoint(50, 0), QPoint(0, -50)}) {
        ui.Press(centre + tilt);
        ui.Step(29);
        ui.Release(centre + tilt);
        // Lets time pass after the release. The camera covers about 3 units in some 30 steps, so
        // drifting on for these five would add about 0.5 and miss the tolerance of 0.1.
        ui.Step(5);
    }
    const Vec3 position = CameraBehavior().Get("Position").ToVec3();
    EXPECT_NEAR(position.x, 3, 0.1);
    EXPECT_NEAR(position.y, 3, 0.1);
    EXPECT_NEAR(std::stof(ui.TextOf("Position/y/field")), position.y, 0.01);
    EXPECT_EQ(UndoSteps(), steps + 2);

    Enter("Position/x/field", "-2");
    EXPECT_EQ(CameraBehavior().Get("Position").ToVec3().x, -2);
}

TEST_F(WorldPanel, TheLeaderboardIsAddedSetAndRemovedAndFollowsUndo) {
    // A reference to the manager's own member, so the checks see whatever adding, removing and
    // undoing put there.
    const auto& leaderboard = LeaderboardManager::I().leaderboardBehavior;
    const auto isOn = [&] { return ui.Get("useLeaderboard").property("selected").toBool(); };
    AddNumber("Score");
    Snapshot();
    Open("leaderboard");
    ui.Click("useLeaderboard");
    ClickUndo();
    EXPECT_FALSE(leaderboard || isOn() || ui.Shows("Source"));

    ui.Click("useLeaderboard");
    Choose("Source/list", "Score");
    Choose("Order/list", "Lowest score");
    Enter("Prefix/field", "Stars");
    ui.Shot("world-leaderboard-on");
    ui.Click("useLeaderboard");
    EXPECT_FALSE(SavedGame().contains("Leaderboard"));

    // A single undo of the removal has to bring back the leaderboard together with its three
    // settings.
    ClickUndo();
    ASSERT_TRUE(leaderboard && isOn());
    EXPECT_EQ(ui.TextOf("Source/list"), "Score");
    // The panel's "Lowest score" is stored under another wording.
    EXPECT_EQ(leaderboard->Get("Order").ToText(), "Lower first");
    EXPECT_EQ(leaderboard->Get("Prefix").ToText(), "Stars");
}

TEST_F(WorldPanel, LookingAtALeaderboardWhoseValuesAreNotOfferedChangesNothing) {
    AddNumber("Score");
    // A random number is not offered as a source, and "Sideways" is no known order. The lists must
    // still show both stored values without replacing them.
    AddNumber("Dice").SetIsRandom(true);
    ZLeaderboardBehavior& leaderboard = LeaderboardManager::I().AddLeaderboard();
    leaderboard.SetProperty("Source", "Dice");
    leaderboard.SetProperty("Order", "Sideways");
    Snapshot();
    const Json before = SavedGame();
    const int steps = UndoSteps();

    Open("leaderboard");
    ui.Settle();
    EXPECT_EQ(ui.TextOf("Source/list"), "Dice");
    EXPECT_EQ(ui.TextOf("Order/list"), "Sideways");
    // Comparing through a diff means that a failure prints just the changed entries.
    EXPECT_EQ(Json::diff(before, SavedGame()), Json::array());
    EXPECT_EQ(UndoSteps(), steps);

    Choose("Source/list", "Score");
    EXPECT_EQ(LeaderboardManager::I().leaderboardBehavior->Get("Source").ToText(), "Score");
    EXPECT_EQ(UndoSteps(), steps + 1);
    // Undo must return to "Dice", even though the list would not offer it.
    ClickUndo();
    EXPECT_EQ(LeaderboardManager::I().leaderboardBehavior->Get("Source").ToText(), "Dice");
}

TEST_F(WorldPanel, TheListFindsAnObjectAndThenSelectsIt) {
    PlacePicture("heroFox", "Fox");
    ZSceneObject& far = Place("Far away", {40, 25});
    Open("hierarchy");
    // Taken before the view moves: the spot on the screen where the world's origin lies. After the
    // double click, the distant object must appear within 2 pixels of it.
    const QPoint middle = PointOf(Vec2(0));
    EXPECT_FALSE(ui.Get("reveal").isEnabled());
    ui.Click("object Fox");
    ui.Shot("world-list");

    QTest::mouseDClick(ui.Get("reveal").window(), Qt::LeftButton, {}, ui.PointOf("object Far away"));
    ui.Step();
    EXPECT_LE((PointOf(far) - middle).manhattanLength(), 2);
    // The double click moves the view and the list's highlight, but selects nothing on the stage.
    // That is left to "reveal", which also closes the panel.
    EXPECT_EQ(Editor().GetSelectedObject(), nullptr);
    EXPECT_FALSE(ui.Get("object Fox").property("selected").toBool());

    ui.Click("reveal");
    EXPECT_EQ(Editor().GetSelectedObject(), &far);
    EXPECT_FALSE(ui.Shows("GlobalTabsPanel"));
}

} // namespace
} // namespace zavvo
