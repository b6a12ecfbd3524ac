/*
 * Works the frame around the selected object with real presses and drags, then checks position,
 * scale, rotation, selection and the number of undo steps. Placing an object is a step too, so the
 * expected counts begin with the objects a test has placed. Handles are looked up on the screen
 * just before use, because they move along with the object, and some frames are stepped where a
 * change needs them. The last test chains the edits together and walks the whole history back and
 * forth.
 */
#include "editor/stage/EditorCameraBehavior.h"
#include "editor/stage/gizmo/ObjectManipulator.h"
#include "support/screen/EditorTest.h"

#include <QTest>

namespace zavvo {
namespace {

using testing::ElementsAre;

// Added to an object's node, it keeps the names of the messages in the order they arrive.
struct MessageLog final : Component {
    void OnMessage(Symbol message, const Value&) override { heard.push_back(message.Text()); }
    std::vector<std::string> heard;
};

class Gizmo : public EditorTest {
protected:
    // Gives an empty string when nothing is selected, so a test can compare names without checking
    // for null.
    static std::string Selected() { return Editor().GetSelectedObject() ? Editor().GetSelectedObject()->Name() : ""; }
    static Vec2 ScaleOf(const ZSceneObject& object) { return object.BaseBehavior().Get("Scale").ToVec3(); }
    static bool HasGroups() { return !Scene().groupManager.GroupList().empty(); }

    /// Drags the resize handle straight away from the frame's centre.
    void Resize(qreal points) {
        // Lengthens the line from the centre through the handle, so a negative number pulls the
        // handle inward. The end is rounded to whole points, which is one reason the scales are
        // compared with a tolerance.
        const QPoint handle = ui.PointOf("resizeHandle");
        QLineF outward(Editor().GetObjectManipulator().Shape().frame.center(), handle);
        outward.setLength(outward.length() + points);
        ui.Drag(handle, outward.p2().toPoint());
    }
    // The link button acts on the selection and brings up the join handle, so the order of select,
    // click and drag matters.
    void Join(ZSceneObject& from, const ZSceneObject& to) {
        Select(from);
        ui.Click("link");
        ui.Drag(ui.PointOf("joinHandle"), PointOf(to));
        ui.Step(2);
    }
    // The 25 frames between press and release are what make this a long press instead of a click.
    void Hold(QPoint point) {
        ui.Press(point);
        ui.Step(25);
        ui.Release(point);
    }
};

TEST_F(Gizmo, DraggingSelectsAndMovesAnObjectInOneUndoStep) {
    ZSceneObject& cat = Place("Cat");
    // The object is held 20 points off its centre, and the targets below carry the same offset, so
    // it must keep its distance to the pointer and not jump to it.
    const QPoint grip = PointOf(cat) + QPoint(20, 20);
    ui.Drag(grip, grip + QPoint(2, 1));
    EXPECT_EQ(Selected(), "Cat");
    EXPECT_THAT(PositionOf(cat), IsNear(0, 0, 0)) << "A shaky click is no drag";

    Editor().SetSelectedObject(nullptr);
    ui.Press(grip);
    ui.MoveTo(PointOf({1, 0.5}) + QPoint(20, 20));
    EXPECT_NEAR(cat.BaseBehavior().PositionX(), 1, 0.02) << "The properties follow while it is held";
    // Still the one step from placing the cat: moving while held changes the properties, and the
    // release records the whole drag as a second step.
    EXPECT_EQ(UndoSteps(), 1);
    ui.Release(PointOf({-2, 1}) + QPoint(20, 20));
    EXPECT_EQ(UndoSteps(), 2);

    ui.Click("undo");
    EXPECT_THAT(PositionOf(Find("Cat")), IsNear(0, 0, 0));
    EXPECT_FALSE(ui.Shows("gizmoFrame"));
    ui.Click("redo");
    EXPECT_THAT(PositionOf(Find("Cat")), IsNear(-2, 1, 0.02));
}

TEST_F(Gizmo, ResizesByOneForAHundredPointsAndNeverThroughZero) {
    ZSceneObject& cat = Place("Cat", {-1, 0.5});
    Select(cat);
    Resize(100);
    // A hundred points outward add 1 to both axes: 1 + 100 / 100 = 2.
    EXPECT_THAT(ScaleOf(cat), IsNear(2, 2, 0.02));
    EXPECT_EQ(UndoSteps(), 2);
    // Pressing the handle without moving it must add no step.
    ui.ClickAt(ui.PointOf("resizeHandle"));
    EXPECT_EQ(UndoSteps(), 2);

    Set(cat, "Scale", Vec3(-0.5, 1, 1));
    ui.Step();
    Resize(-70);
    // Seventy points inward take 0.7 off the size of each axis. Y goes from 1 to 0.3; x has a size
    // of 0.5, would pass zero, and stops at 0.05 with its minus sign kept.
    EXPECT_THAT(ScaleOf(cat), IsNear(-0.05, 0.3, 0.02));
}

TEST_F(Gizmo, ControlStretchesEachAxisByItself) {
    ZSceneObject& cat = Place("Cat");
    Select(cat);
    const QPoint handle = ui.PointOf("resizeHandle");
    ui.KeyDown(Qt::Key_Control);
    // Moves the handle out by its own sideways distance from the centre, which doubles the width
    // and leaves the height alone.
    ui.Drag(handle, handle + QPoint((handle - PointOf(cat)).x(), 0));
    EXPECT_THAT(ScaleOf(cat), IsNear(2, 1, 0.03));
    // The last argument makes this a single move, in which 200 points add just 0.3 to the height.
    ui.Drag(ui.PointOf("resizeHandle"), ui.PointOf("resizeHandle") + QPoint(0, 200), 1);
    EXPECT_THAT(ScaleOf(cat), IsNear(2, 1.3, 0.03));
}

TEST_F(Gizmo, AQuarterTurnOfTheHandleGivesNinetyDegreesInOneStep) {
    ZSceneObject& cat = Place("Cat");
    Select(cat);
    ui.Drag(ui.PointOf("rotateHandle"), PointOf(cat) + QPoint(150, 0));
    EXPECT_NEAR(cat.BaseBehavior().Rotation(), 90, 1);
    // Further frames after the release must not add another step to the two from placing and
    // turning.
    ui.Step(3);
    EXPECT_EQ(UndoSteps(), 2);
}

// The handles have to be found and dragged inside the window although the frame reaches far beyond
// it. The rule of points stays the same at this size: 1 - 50 / 100 = 0.5.
TEST_F(Gizmo, HandlesOfAnObjectLargerThanTheWindowStayInReach) {
    ZSceneObject& wall = Place("Wall", {0, 0}, {30, 30});
    Select(wall);
    Resize(-50);
    EXPECT_THAT(ScaleOf(wall), IsNear(0.5, 0.5, 0.02));
    ui.Shot("gizmo-huge");
    ui.Click("removeObject");
    EXPECT_THAT(Scene().SceneObjects(), testing::IsEmpty());
}

TEST_F(Gizmo, ClicksGoRoundAStackOfObjects) {
    for (const char* name : {"C", "B", "A"})
        PlacePicture("shapeStar", name);
    std::vector<std::string> picked;
    for (int click = 0; click < 5; ++click) {
        ui.ClickAt(PointOf(Vec2(0, 0)));
        picked.push_back(Selected());
    }
    // The object placed last lies on top. The second click stays on A, and later ones go one
    // object down each time and from the bottom back to the top.
    EXPECT_THAT(picked, ElementsAre("A", "A", "B", "C", "A"));

    // A is selected. From top to bottom the stack goes from A B C to B A C, to B C A, and forward
    // again to B A C, so B is on top in the end. Three placings and three moves make six steps.
    ui.Click("sendBack");
    ui.Click("sendBack");
    ui.Click("sendForward");
    EXPECT_EQ(UndoSteps(), 6);
    ui.ClickAt(PointOf({-3, 1.5}));
    EXPECT_EQ(Selected(), "");
    ui.ClickAt(PointOf(Vec2(0, 0)));
    EXPECT_EQ(Selected(), "B");
}

TEST_F(Gizmo, AnInterfaceObjectIsPickedAtOnceUnderAnotherFrame) {
    PlacePicture("shapeStar", "Star");
    ZSceneObject& badge = PlacePicture("shapeStar", "Badge", {0.1, 0});
    Set(badge, "Layer", std::string("User Interface"));
    EXPECT_THAT(PositionOf(badge), IsNear(0.1, 0, 1e-4));
    // One click has to switch from the selected star to the badge, without the extra click that a
    // stack needs. The second round shows that it does not depend on what was picked before.
    for (int round = 0; round < 2; ++round) {
        Select(Find("Star"));
        ui.ClickAt(PointOf(Vec2(0.05, 0)));
        EXPECT_EQ(Selected(), "Badge");
    }
}

TEST_F(Gizmo, ObjectsHearOfTheirSelectionAndCanBePickedAgainAfterDetaching) {
    ZSceneObject& cat = Place("Cat", {-2, 0});
    const auto& log = cat.GetNode().AddComponent<MessageLog>();
    ui.ClickAt(PointOf(cat));
    ui.Drag(PointOf(cat), PointOf({-2, 1}));
    ui.ClickAt(PointOf(Place("Dog", {2, 0})));
    // The click gives the first two messages and the drag the next three; the last comes when the
    // selection passes to the dog. A click alone begins no gesture.
    EXPECT_THAT(log.heard, ElementsAre("OnObjectSelected", "OnPress", "OnObjectManipulatorGestureBegan", "OnPress",
                                       "OnObjectManipulatorGestureEnded", "OnObjectDeselected"));
    Editor().DeselectAll();
    ui.ClickAt(PointOf(Find("Dog")));
    EXPECT_TRUE(ui.Shows("gizmoFrame"));
}

TEST_F(Gizmo, JoinedObjectsMoveAsOneAndStayInPlaceWhenTheLinkIsBroken) {
    ZSceneObject& a = Place("A", {-2, 1});
    ZSceneObject& b = Place("B", {0, 1});
    Join(a, b);
    EXPECT_EQ(ui.TextOf("gizmoName"), "Group 1");
    EXPECT_EQ(UndoSteps(), 3);
    // A goes from (-2, 1) to (-1, 0), so B shifts by the same (1, -1) from (0, 1) to (1, 0).
    ui.Drag(PointOf(a), PointOf({-1, 0}));
    EXPECT_THAT(PositionOf(b), IsNear(1, 0, 0.02));

    // As the list of objects selects it.
    Select(Find("Group 1"));
    ui.Click("breakLink");
    EXPECT_FALSE(HasGroups());
    EXPECT_EQ(Selected(), "A");
    EXPECT_EQ(UndoSteps(), 5);
    EXPECT_THAT(PositionOf(Find("A")), IsNear(-1, 0, 0.02));
    EXPECT_THAT(PositionOf(Find("B")), IsNear(1, 0, 0.02));
}

TEST_F(Gizmo, ALongPressPicksOneMemberToMoveOrRemove) {
    ZSceneObject& a = Place("A", {-2, 1});
    ZSceneObject& b = Place("B", {0, 1});
    Join(a, b);
    // Joining from a member adds C to the existing group, which now has three objects.
    Join(a, Place("C", {2, 1}));
    Hold(PointOf(b));
    EXPECT_EQ(Selected(), "B");
    ui.Drag(PointOf(b), PointOf({0, 0}));
    EXPECT_THAT(PositionOf(b), IsNear(0, 0, 0.02));
    EXPECT_THAT(PositionOf(a), IsNear(-2, 1, 0.001));
    ui.Click("removeObject");
    EXPECT_EQ(Scene().groupManager.GroupList().at(0)->groupObjects.size(), 2);

    Join(Place("D", {0, -0.5}), a);
    EXPECT_EQ(Selected(), "D") << "A member cannot be joined to something else";
    // Plain selection of a member stands for its group, unlike the long press above. Removing it
    // therefore takes A and C together, in one step, and leaves D.
    Select(a);
    const int steps = UndoSteps();
    ui.Click("removeObject");
    EXPECT_EQ(Scene().SceneObjects().size(), 1);
    EXPECT_EQ(UndoSteps(), steps + 1);
}

TEST_F(Gizmo, DuplicatesByButtonAndCommandDUnlessThatIsForbidden) {
    Select(Place("Cat"));
    ui.Click("duplicate");
    EXPECT_EQ(Selected(), "Cat-c1");
    // Just one of the two modifiers may copy: the placing, the button and one chord make three
    // steps. The copy of "Cat-c1" is called "Cat-c2", so the numbers do not pile up in the name.
    for (const Qt::Key modifier : {Qt::Key_Control, Qt::Key_Meta}) {
        ui.KeyDown(modifier);
        ui.Key(Qt::Key_D);
        ui.KeyUp(modifier);
    }
    EXPECT_EQ(Selected(), "Cat-c2");
    EXPECT_EQ(UndoSteps(), 3);
    Editor().GetSelectedObject()->SetAllowNewDuplication(false);
    ui.Click("duplicate");
    EXPECT_EQ(Scene().SceneObjects().size(), 3);
}

TEST_F(Gizmo, EitherCommandKeyDuplicatesAndStretchesEvenInAChordOfOneFrame) {
    Select(Place("Cat"));
    // The frames between the presses and the release of D, and between that and the release of the Command key.
    const auto chord = [&](Qt::Key command, int framesHeld, int framesAfter) {
        // The events are sent directly so that the test alone decides how many frames lie between
        // them. With 0 and 0 the whole chord happens before the next frame and must still give a
        // copy.
        QTest::keyPress(&window, command);
        QTest::keyPress(&window, Qt::Key_D);
        ui.Step(framesHeld);
        QTest::keyRelease(&window, Qt::Key_D);
        ui.Step(framesAfter);
        QTest::keyRelease(&window, command);
        ui.Step(2);
    };
    // Starts with the cat. Three keys with three timings each must add exactly one object a time,
    // ending at ten.
    std::size_t objects = 1;
    for (const auto& [command, name] :
         {std::pair{Qt::Key_Meta, "Meta"}, {Qt::Key_Super_L, "left"}, {Qt::Key_Super_R, "right"}}) {
        for (const auto& [framesHeld, framesAfter] : {std::pair{3, 2}, {3, 0}, {0, 0}}) {
            chord(command, framesHeld, framesAfter);
            EXPECT_EQ(Scene().SceneObjects().size(), ++objects) << name << " " << framesHeld << " " << framesAfter;
        }
    }

    ZSceneObject& dog = Place("Dog", {2, 0});
    Select(dog);
    const QPoint handle = ui.PointOf("resizeHandle");
    ui.KeyDown(Qt::Key_Super_R);
    ui.Drag(handle, handle + QPoint((handle - PointOf(dog)).x(), 0));
    ui.KeyUp(Qt::Key_Super_R);
    EXPECT_THAT(ScaleOf(dog), IsNear(2, 1, 0.03));
}

TEST_F(Gizmo, ThirtyMixedEditsUndoAndRedoThroughTheSameDocuments) {
    std::vector<Json> documents{SavedGame()};
    // Waits for the edit to be finished, then keeps the document. The first entry is the state
    // before any edit, so entry n is the document after n steps, and an edit that records none or
    // two fails here at once.
    const auto edited = [&] {
        ui.Step(2);
        documents.push_back(SavedGame());
        ASSERT_EQ(UndoSteps() + 1, documents.size());
    };
    for (const std::string round : {"1", "2", "3"}) {
        ZSceneObject& fox = PlacePicture("heroFox", "Fox " + round, {-2, 1});
        edited();
        ZSceneObject& star = PlacePicture("shapeStar", "Star " + round, {2, 1});
        edited();
        Select(fox);
        ui.Drag(PointOf(fox), PointOf({-1, 0.5})), edited();
        Resize(30), edited();
        ui.Drag(ui.PointOf("rotateHandle"), PointOf({0, 0})), edited();
        Editor().AddBehavior("ZJumpBehavior"), edited();
        ui.Click("sendForward"), edited();
        Join(fox, star), edited();
        ui.Drag(ui.PointOf("rotateHandle"), PointOf({0, -2})), edited();
        // The rounds end differently: the first removes the group, the second copies it and the
        // third breaks its link.
        ui.Click(round == "3" ? "breakLink" : round == "2" ? "duplicate" : "removeObject"), edited();
    }
    // With 31 documents the first undo has to reach entry 29 + 0, the one before the last, and the
    // final one entry 0. The test in the condition comes before the decrement, so the unsigned
    // index does not wrap inside the loop.
    for (std::size_t step = documents.size() - 1; step-- > 0;) {
        ui.Click("undo");
        ASSERT_EQ(Json::diff(documents[step], SavedGame()), Json::array()) << "Back at step " << step;
    }
    EXPECT_FALSE(ui.Get("undo").isEnabled());
    for (std::size_t step = 1; step < documents.size(); ++step) {
        ui.Click("redo");
        ASSERT_EQ(Json::diff(documents[step], SavedGame()), Json::array()) << "On at step " << step;
    }
    EXPECT_FALSE(ui.Get("redo").isEnabled());
}

} // namespace
} // namespace zavvo
