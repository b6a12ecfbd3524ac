/*
 * Drives the object inspector with clicks, drags and typing, then checks the stored values, the
 * rows on screen and the number of undo steps. A test places its objects, opens a tab through the
 * fixture and usually takes the undo count after that set-up, so that only later actions are
 * counted. Later counts in a test are given relative to that first one, so an action added in the
 * middle shifts the expectations after it.
 */
#include "InspectorTest.h"

#include "behaviours/display/ZSoundBehavior.h"
#include "editor/inspector/panels/DynamicPropertyManager.h"
#include "editor/ports/LibraryPort.h"
#include "engine/audio/AudioSource.h"
#include "services/audio/AudioManager.h"

namespace zavvo {
namespace {

using Inspector = InspectorTest;

TEST_F(Inspector, FollowsTheSelectionAndLookingChangesNothing) {
    const auto isOpen = [](const char* window) { return WindowManager::I().IsOpen(window); };
    ZSceneObject& fox = PlaceFox();
    fox.BaseBehavior().SetPosition({-1.2345f, 0.5678f, 0});
    ui.Step();
    // Both are taken before the first selection, so the comparison at the end covers selecting,
    // visiting the tabs and closing.
    const Json before = SavedGame();
    const int steps = UndoSteps();

    Select(fox);
    EXPECT_EQ(ui.TextOf("TabsPanel/objectName"), "Fox");
    EXPECT_FALSE(isOpen("InspectorPanel"));
    ui.Shot("inspector-closed");
    for (const QString tab : {"appearance", "physics", "behaviors", "effects", "classes", "sounds"}) {
        ui.Click("TabsPanel/" + tab);
        ui.Settle();
        EXPECT_TRUE(isOpen("InspectorPanel"));
        ui.Shot("inspector-" + tab);
    }
    // The loop ended on this tab, so this second click folds the panel away while the row of tabs
    // stays.
    ui.Click("TabsPanel/sounds");
    ui.Settle();
    EXPECT_FALSE(isOpen("InspectorPanel"));

    ui.Click("TabsPanel/close");
    ui.Settle();
    EXPECT_EQ(Editor().GetSelectedObject(), nullptr);
    EXPECT_FALSE(isOpen("TabsPanel"));
    EXPECT_EQ(SavedGame(), before);
    EXPECT_EQ(UndoSteps(), steps);
}

TEST_F(Inspector, PoseFieldsFollowADragAndMoveTheObject) {
    ZSceneObject& fox = PlaceFox();
    Open(fox, "appearance");
    ui.Press(PointOf(fox));
    for (const float x : {-0.8f, -0.6f, -0.5f})
        ui.MoveTo(PointOf({x, 0}));
    ui.Step(2);
    // Read while the button is still down: the field has to follow the drag without waiting for
    // the release.
    EXPECT_NEAR(std::stof(ui.TextOf("Position/x/field")), -0.5, 0.1);
    ui.Release(PointOf({-0.5f, 0}));

    // Taken after the release, so whatever the drag recorded is left out of the counts below.
    const int steps = UndoSteps();
    Enter("Position/y/field", "0.75");
    EXPECT_FLOAT_EQ(PositionOf(fox).y, 0.75f);
    ui.Click("view/turn");
    Enter("Rotation/field", "-90");
    ui.Step(2);
    // The typed angle comes back within one turn: -90 + 360 = 270.
    EXPECT_FLOAT_EQ(AngleOf(fox), 270);
    EXPECT_EQ(UndoSteps(), steps + 2);

    ui.Click("view/size");
    const QPoint stick = ui.PointOf("Scale/x/stick");
    ui.Press(stick);
    ui.MoveTo(stick - QPoint(0, 60));
    ui.Step(49);
    // Panning is blocked for as long as the stick is held, so that pulling it does not drag the
    // view as well.
    EXPECT_TRUE(Editor().blockPan);
    ui.Release(stick - QPoint(0, 60));
    ui.Step(5);
    EXPECT_NEAR(fox.BaseBehavior().ScaleX(), 1.5, 0.015);
    EXPECT_FALSE(Editor().blockPan);
    // The whole pull of the stick is one step, after one each for the position and the rotation.
    EXPECT_EQ(UndoSteps(), steps + 3);
}

TEST_F(Inspector, WhatIsBeingTypedStaysWithItsOwnObject) {
    ZSceneObject& cat = Place("Cat", {-1, 0});
    ZSceneObject& dog = Place("Dog", {1, 0});
    Open(cat, "appearance");
    // The dog already has this name, so the cat gets another, and the field must show the name
    // that was stored and not the one typed.
    Enter("Name/field", "Dog");
    EXPECT_EQ(ui.TextOf("Name/field"), cat.Name());
    EXPECT_NE(cat.Name(), "Dog");

    // There is no Enter here: the text is still uncommitted when the selection moves on, and it
    // must reach the cat and not the dog.
    ui.Fill("Position/y/field", "2");
    Open(dog, "appearance");
    EXPECT_FLOAT_EQ(PositionOf(cat).y, 2);
    EXPECT_FLOAT_EQ(PositionOf(dog).y, 0);
    const Json typed = SavedGame();
    Undo();
    Redo();
    EXPECT_EQ(SavedGame(), typed);
}

TEST_F(Inspector, ColliderRowsSuitTheShapeOfTheObjectThatIsShown) {
    // Joins the visible rows in the order of this list, so the result tells which rows are shown
    // but not how they are laid out.
    const auto rows = [&] {
        QStringList shown;
        for (const char* row :
             {"Collider", "Edit Collider", "Center of Collider", "Collider Size", "Collider Radius"}) {
            if (ui.Shows(QString("view/") + row))
                shown << row;
        }
        return shown.join(", ").toStdString();
    };
    ZSceneObject& cat = Place("Cat", {-1, 0});
    ZSceneObject& dog = Place("Dog", {1, 0});
    Open(cat, "appearance");
    EXPECT_EQ(rows(), "Collider, Edit Collider");
    ui.Click("Edit Collider");
    EXPECT_EQ(rows(), "Collider, Edit Collider, Center of Collider, Collider Size");
    // The new shape trades the size row for the radius row, and the unfolded state survives the
    // change.
    Choose("Collider", "Item 1: Circle");
    EXPECT_EQ(rows(), "Collider, Edit Collider, Center of Collider, Collider Radius");
    Enter("Collider Radius/field", "0.8");
    EXPECT_EQ(cat.BaseBehavior().Get("Collider Radius"), Value("0.8"));
    ui.Shot("inspector-collider");

    Open(dog, "appearance");
    // The cat changes while the dog is on show, so the rows must stay those of the dog, still
    // folded.
    Set(cat, "Collider", "Box");
    EXPECT_EQ(rows(), "Collider, Edit Collider");
    // Once the two are grouped, none of the collider rows is left, not even the shape list.
    Scene().groupManager.GroupObjects({&cat, &dog});
    Open(cat, "appearance");
    EXPECT_EQ(rows(), "");
}

TEST_F(Inspector, PhysicsSwitchAddsAndRemovesTheBehaviorInOneStepEach) {
    ZSceneObject& fox = PlaceFox();
    Open(fox, "physics");
    const int steps = UndoSteps();
    ui.Click("usePhysics");
    ASSERT_TRUE(fox.GetBehaviorByName("Physics"));
    EXPECT_EQ(UndoSteps(), steps + 1);
    ui.Shot("inspector-physics-on");
    ui.Click("view/Gravity");
    EXPECT_EQ(fox.GetBehaviorByName("Physics")->Get("Gravity"), Value(false));

    ui.Click("usePhysics");
    EXPECT_FALSE(fox.GetBehaviorByName("Physics"));
    EXPECT_FALSE(ui.Shows("view/Mass"));
    // Three steps: physics on, Gravity off, physics off.
    EXPECT_EQ(UndoSteps(), steps + 3);
}

TEST_F(Inspector, SpeedDraggedToThreeStoresNineInOneStepOnRelease) {
    ZSceneObject& fox = PlaceFox();
    ZBehavior& pad = Give(fox, "Z8DirectionMoveBehavior");
    Give(fox, "ZJumpBehavior");
    Snapshot();
    Open(fox, "behaviors");
    ui.ShotAtEverySize("inspector-pad");
    const int steps = UndoSteps();

    constexpr double Knob = 22;
    const double width = ui.Get("Speed/track").width();
    // The knob's centre travels from half a knob inside the left end to half a knob inside the
    // right end. Position 3 on the scale from 0.1 to 7.072 is 2.9 / 6.972 = 0.416 of that way. On
    // a track 222 pixels wide this gives 11 + 0.416 * 200 = 94 pixels, or 0.424 of the width.
    const double along = (Knob / 2 + (3 - 0.1) / (7.072 - 0.1) * (width - Knob)) / width;
    ui.Press(ui.PointOf("Speed/track", {0.9, 0.5}));
    ui.MoveTo(ui.PointOf("Speed/track", {0.7, 0.5}));
    ui.MoveTo(ui.PointOf("Speed/track", {along, 0.5}));
    EXPECT_EQ(UndoSteps(), steps);
    ui.Release(ui.PointOf("Speed/track", {along, 0.5}));
    // One pixel is worth 0.17.
    EXPECT_NEAR(pad.Get("Speed").ToFloat(), 9, 0.17);
    EXPECT_EQ(UndoSteps(), steps + 1);

    ui.ClickAt(ui.PointOf("Speed/track", {0.9, 0.5}));
    EXPECT_EQ(UndoSteps(), steps + 2);
}

TEST_F(Inspector, AsksTheLibraryAndShowsWhatIsDropped) {
    // Stands in for the library and appends each request to one string, so the last check covers
    // the order of the requests too.
    struct Library : LibraryPort {
        void OnAddBehaviorClick() override { asked += "behavior "; }
        void OnSwapImageClick() override { asked += "image "; }
        std::string asked;
    } library;
    library.Plug();
    ZSceneObject& fox = PlaceFox();
    Open(fox, "behaviors");
    ui.Click("view/add");
    InspectorManager::I().PanelFor(DropPort::Kind::Behavior).ShowDragPanel();
    ui.Shot("inspector-drop-hint");
    EXPECT_TRUE(ui.Shows("dropHint"));
    // The behavior is added through the scene and not by a pointer, and the hint still has to give
    // way to it.
    Scene().AddBehaviorToObject({"", "Jump", "ZJumpBehavior", "behavior"}, &fox);
    ui.Step();
    EXPECT_FALSE(ui.Shows("dropHint"));

    const int steps = UndoSteps();
    ui.Click("title Jump/delete");
    EXPECT_FALSE(fox.GetBehaviorByName("Jump"));
    EXPECT_TRUE(ui.Shows("view/emptyHint"));

    ui.Click("TabsPanel/appearance");
    ui.Click("swapImage");
    // The click only asked the library; this call plays its answer.
    InspectorManager::I().SwapImage("emojiCactus");
    EXPECT_EQ(fox.GetBehaviorByName("Sprite")->Get("SpriteUUID"), Value("emojiCactus"));
    EXPECT_EQ(library.asked, "behavior image ");
    // Deleting the behavior and swapping the picture are one step each, and merely asking the
    // library adds none.
    EXPECT_EQ(UndoSteps(), steps + 2);
}

TEST_F(Inspector, ASoundStopsWhenItsTabIsLeft) {
    ZSceneObject& fox = PlaceFox();
    const auto* sound = Cast<ZSoundBehavior>(fox.AddBehavior("ZSoundBehavior", AudioManager::I().SoundNames().front()));
    const auto sounding = [&] {
        // The source is tested first, so IsPlaying is not called when there is none.
        return sound->CurrentAudioData().Source && sound->CurrentAudioData().Source->IsPlaying();
    };
    Open(fox, "sounds");
    ui.Click("listen");
    EXPECT_TRUE(sounding());
    EXPECT_EQ(ui.Get("listen").property("glyph").toString(), "stop");
    ui.Shot("inspector-sound");
    // The tab is switched by code, without a second click on the listen button, so leaving the tab
    // must be enough to stop the sound.
    InspectorManager::I().SetTab(InspectorManager::Effects, true);
    EXPECT_FALSE(sounding());
}

TEST_F(Inspector, AGifKeepsItsBehaviorAndShowsItsLooksOnlyOnce) {
    ZSceneObject& gif = Scene().AddObjectToWorldWithUUIDAndPos("stickerFoxRun", "Gif", {0, 0}, "gif");
    Give(gif, "ZParticleParameterizableBehavior");
    Open(gif, "appearance");
    EXPECT_TRUE(ui.Shows("view/Opacity"));
    EXPECT_FALSE(ui.Shows("swapImage"));
    ui.Click("TabsPanel/behaviors");
    EXPECT_TRUE(ui.Shows("title Gif"));
    EXPECT_FALSE(ui.Shows("title Gif/delete"));
    // The appearance tab already has this row; a second one here would give one value two editors.
    EXPECT_FALSE(ui.Shows("view/Opacity"));
    ui.Click("TabsPanel/effects");
    EXPECT_TRUE(ui.Shows("view/Color"));
}

TEST_F(Inspector, ClassCommandsAreOneStepEachAndTheRowsFollowUndo) {
    const auto create = [&](const QString& name) {
        ui.Click("newClass");
        Enter("className", name);
    };
    ZSceneObject& cat = Place("Cat", {-1, 0});
    Give(cat, "ZJumpBehavior");
    Snapshot();
    Open(cat, "classes");
    const int steps = UndoSteps();
    create("Pets");
    create("Foes");
    // The name exists already, so nothing is created and the cat stays in Foes. The three steps
    // counted below are the two new classes and the choice of Pets.
    create("Pets");
    EXPECT_EQ(cat.Class().View(), "Foes");
    ui.Click("class Pets/choose");
    EXPECT_EQ(cat.Class().View(), "Pets");
    EXPECT_EQ(UndoSteps(), steps + 3);

    ui.Click("view/edit");
    ui.Shot("inspector-classes-edit");
    ui.Click("class Pets/rename");
    // Another class has this name, so the rename is refused and takes no step; only the rename to
    // Friends brings the count to four.
    Enter("className", "Foes");
    EXPECT_EQ(cat.Class().View(), "Pets");
    ui.Click("view/edit");
    ui.Click("class Pets/rename");
    Enter("className", "Friends");
    EXPECT_EQ(cat.Class().View(), "Friends");
    EXPECT_EQ(UndoSteps(), steps + 4);

    // A rename that was cancelled does not turn the next new class into one.
    ui.Click("view/edit");
    ui.Click("class Foes/rename");
    ui.Shot("inspector-classes-name");
    ui.Click("view/cancel");
    create("Birds");
    EXPECT_TRUE(ui.Shows("class Foes"));

    ui.Click("view/edit");
    ui.Click("class Birds/delete");
    EXPECT_TRUE(cat.BaseBehavior().Get("Group").IsNull());
    EXPECT_TRUE(ui.Get("noClass").property("selected").toBool());
    // The cancelled rename adds nothing: creating Birds is the fifth step and deleting it the
    // sixth.
    EXPECT_EQ(UndoSteps(), steps + 6);

    Undo();
    // After the undo the object is looked up by name, and the reference from before is no longer
    // relied on.
    Open(Find("Cat"), "classes");
    EXPECT_TRUE(ui.Get("class Birds/choose").property("selected").toBool());
    ui.Click("noClass");
    EXPECT_TRUE(Find("Cat").BaseBehavior().Get("Group").IsNull());
}

} // namespace
} // namespace zavvo
