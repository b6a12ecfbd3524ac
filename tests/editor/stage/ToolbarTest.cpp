/*
 * Drives the editor's window through its buttons and panels and compares the game, the history of
 * undo steps and the selection before and after. Some tests open the editor again or cut the
 * connection, and prepare the autosave under the data folder first, because its state decides what
 * the editor does next. The last three tests call the trash, the drop badge and the stick
 * directly, and step frames to see what they show once a gesture is over.
 */
#include "editor/stage/Joystick.h"
#include "editor/stage/ObjectHighlighter.h"
#include "editor/stage/Trash.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "runtime/ports/SavedLeaderboardPort.h"
#include "services/api/ConnectionProxy.h"
#include "support/screen/EditorTest.h"

namespace zavvo {
namespace {

class Toolbar : public EditorTest {
protected:
    // Settles before the click because the panel has to be up by then, and again afterwards so
    // that a caller can check the outcome at once.
    void Answer(const QString& button) {
        ui.Settle();
        ui.Click(button);
        ui.Settle();
        ui.Settle();
    }
};
using StageHelpers = EditorTest;

// The saved game and the step count are taken after the viewport and the wheel have moved the
// view, so the comparison covers Play and Stop alone.
TEST_F(Toolbar, PlayShowsOnlyTheGameAndStopMovesNothing) {
    Set(System(), "BackgroundImageUUID", std::string("backgroundMeadow"));
    ZSceneObject& fox = PlacePicture("heroFox", "Fox", {-1, -0.5});
    Give(fox, "ZPhysicsBehavior");
    ZSceneObject& badge = PlacePicture("emojiShiningStar", "Badge", {-2.5, 1.25});
    Set(badge, "Layer", std::string("User Interface"));
    Select(fox);
    ui.ShotAtEverySize("editor");

    Editor().SetHorizontalViewport(1);
    EXPECT_THAT(PositionOf(badge), IsNear(-1.5, 1.25, 1e-4)) << "Interface objects go along with the stage";
    ui.Wheel({200, 200}, 3);
    const Json before = SavedGame();
    const int steps = UndoSteps();
    ui.Click("play");
    // Play puts the point (1, 0) at the centre (512, 384), at 160 pixels a unit, whatever the
    // wheel did before. The badge counts from the centre itself: 512 - 400 = 112 across and 384 +
    // 200 = 584 up.
    EXPECT_THAT(PixelOf(badge), IsNear(512 - 2.5 * 160, 384 + 1.25 * 160, 2));
    EXPECT_THAT(PixelOf(Vec2(1, 0)), IsNear(512, 384, 0.1));
    for (const char* control : {"play", "undo", "library", "zoomIn", "gizmoFrame"})
        EXPECT_FALSE(ui.Shows(control)) << control;
    ui.ClickAt(PointOf(fox));
    EXPECT_EQ(Editor().GetSelectedObject(), nullptr);
    ui.Shot("playing");
    ui.Step(10);

    ui.Click("stop");
    EXPECT_TRUE(ui.Shows("library"));
    EXPECT_EQ(Json::diff(before, SavedGame()), Json::array());
    EXPECT_EQ(UndoSteps(), steps);
    // The badge is compared by address, so Stop has to leave the same objects in place.
    ui.ClickAt(PointOf(badge));
    EXPECT_EQ(Editor().GetSelectedObject(), &badge);
}

// Neither answer starts the game. After "yes" it takes a further call, here ToggleRunTime, which
// now goes through without asking.
TEST_F(Toolbar, AnUnsavedGameWithALeaderboardAsksToBeSavedBeforeItPlays) {
    struct : SavedLeaderboardPort {
        ZBehavior* LeaderboardBehavior() override { return &System(); }
    } leaderboard;
    leaderboard.Plug();
    ui.Click("play");
    Answer("YesNoPanel/no");
    EXPECT_FALSE(Scene().Play().IsPlaying());
    ui.Click("play");
    Answer("YesNoPanel/yes");
    EXPECT_FALSE(Scene().Play().IsPlaying());
    Editor().ToggleRunTime();
    EXPECT_TRUE(Scene().Play().IsPlaying());
}

TEST_F(Toolbar, OnlyANewProjectIsAskedForItsShape) {
    OpenEditor();
    ui.Settle();
    ui.Shot("orientation");
    Answer("OrientationPanel/portrait");
    EXPECT_EQ(System().Orientation(), "Portrait");

    // The current project now holds a title and the saved game, so opening the editor again asks
    // nothing and shows that title.
    UserData::I().CurrentZavvo = ApiDataZavvo{ApiDataZavvoHeader("Fox and the Stars", ""), Save()};
    OpenEditor();
    EXPECT_FALSE(ui.Shows("OrientationPanel"));
    EXPECT_EQ(ui.TextOf("projectTitle"), "Fox and the Stars");
}

// A handle turns false once its object is gone, which is how the reload is noticed; a plain
// reference would dangle here. The position must come back exactly, as the tolerance is 0.
TEST_F(Toolbar, LosingTheConnectionDuringPlayKeepsTheWork) {
    const Handle<ZSceneObject> fox = &Place("Fox", {1, 1});
    Give(*fox, "ZPhysicsBehavior");
    ui.Click("play");
    ConnectionProxy::I().ConnectionLost();
    Answer("MessagePanel/ok");
    EXPECT_FALSE(fox) << "The scene is loaded anew";
    EXPECT_THAT(PositionOf(Find("Fox")), IsNear(1, 1, 0));
}

TEST_F(Toolbar, AFailedAutosaveIsReportedAndNothingIsReloaded) {
    const Handle<ZSceneObject> fox = &Place("Fox");
    // A folder with something in it takes the place of the autosave file, so writing that file
    // fails. The scene in memory is then the sole copy, and the handle must stay valid.
    std::filesystem::create_directories(Paths::Data() / "autosave/in the way");
    ConnectionProxy::I().ConnectionLost();
    Answer("MessagePanel/ok");
    EXPECT_TRUE(fox);
    EXPECT_THAT(ui.TextOf("MessagePanel/message"), testing::HasSubstr("keep a copy"));
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(Toolbar, ADamagedAutosaveIsSetAsideAndANewGameStarts) {
    Files::Write(Paths::Data() / "autosave", "damaged");
    OpenEditor();
    Answer("MessagePanel/ok");
    EXPECT_TRUE(ui.Shows("OrientationPanel"));
    // The damaged bytes are moved aside unchanged, and the editor goes on as for a new project by
    // asking for the shape.
    EXPECT_EQ(Files::Read(Paths::Data() / "autosave.unreadable"), "damaged");
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(StageHelpers, TheTrashHoldsThePointerForAFrameAfterItLeaves) {
    Trash& trash = Trash::I();
    trash.Show(true);
    trash.FollowPointer(ui.PointOf("trash"));
    trash.FollowPointer({10, 10});
    EXPECT_TRUE(trash.IsOverTrash());
    ui.Step(2);
    EXPECT_FALSE(trash.IsOverTrash());

    trash.FollowPointer(ui.PointOf("trash"));
    // Hiding the trash keeps the last answer for whoever handles the drop, and showing it again
    // starts from "not over".
    trash.Show(false);
    EXPECT_TRUE(trash.IsOverTrash());
    trash.Show(true);
    EXPECT_FALSE(trash.IsOverTrash());
}

TEST_F(StageHelpers, ADropGoesToTheObjectUnderThePointerAndEndsItsBadge) {
    ZSceneObject& fox = PlacePicture("heroFox", "Fox", {1, 0});
    ObjectHighlighter& badge = ObjectHighlighter::I();
    badge.ShowSound(fox.GetNode().Position());
    badge.Hide();
    EXPECT_FALSE(ui.Shows("dropBadge"));

    ui.MoveTo({100, 100});
    ui.MoveTo(PointOf(fox));
    badge.ShowBehavior(fox.GetNode().Position());
    Trash::I().Show(true);
    EXPECT_EQ(ui.PointOf("dropBadge"), PointOf(fox));
    ui.Shot("dropping");
    // No object is given, so the target is found under the pointer. That is why the pointer was
    // moved onto the fox first.
    Scene().AddBehaviorToObject({.name = "Jump", .className = "ZJumpBehavior", .assetType = "behavior"}, nullptr);
    EXPECT_TRUE(fox.GetBehaviorByClassName("ZJumpBehavior"));
    ui.Step(60);
    EXPECT_FALSE(badge.Visible());
}

TEST_F(StageHelpers, AStickKeepsToItsAxisAndSpringsBack) {
    auto& stick = Node::Create("Stick").AddComponent<Joystick>();
    std::vector<Vec2> heard;
    stick.OnJoystickMovement.Subscribe([&](Joystick&, Vec2 tilt) { heard.push_back(tilt); });
    ui.ShowQml("Item { required property var stick; Face { objectName: 'stick'; x: 100; y: 300; of: stick } }",
               {{"stick", QVariant::fromValue<QObject*>(&stick)}});
    const QPoint centre = ui.PointOf("stick");
    ui.Drag(centre, centre + QPoint(60, -60), 3);
    // The sideways part of the drag is dropped and up counts as positive. The values fit moves of
    // 20, 40 and 60 points with full tilt at 40: 0.5, then 1, then 1 again as the tilt is capped.
    EXPECT_THAT(heard, testing::ElementsAre(IsNear(0, 0.5, 1e-4), IsNear(0, 1, 1e-4), IsNear(0, 1, 1e-4)));
    ui.Step(60);
    EXPECT_THAT(stick.Coordinates(), IsNear(0, 0, 0));
}

} // namespace
} // namespace zavvo
