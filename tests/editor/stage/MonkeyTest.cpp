// A seeded monkey in the real window: clicks, drags, handles, the wheel, the bar's buttons, Escape, and Play and
// Stop among them. Whatever it does, nothing is logged as an error, Play and Stop move nothing, and undoing every step
// brings the empty project back. ZAVVO_MONKEY_GESTURES says how many gestures (300 unless told), ZAVVO_MONKEY_SEED
// with which seed.

#include "support/screen/EditorTest.h"

#include <cstdlib>
#include <random>

namespace zavvo {
namespace {

/// The document without the editor's camera, whose pan and zoom are no steps of the history.
Json WithoutTheView(Json document) {
    for (Json& object : document["Scenes"][0]["System Objects"]) {
        for (Json& behavior : object["Object Behaviors"]) {
            if (behavior.value("Behavior Name", "") == "Camera")
                behavior.erase("Behavior Properties");
        }
    }
    return document;
}

int FromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : otherwise;
}

class Monkey : public EditorTest {
protected:
    Monkey() : random(static_cast<std::mt19937::result_type>(FromEnvironment("ZAVVO_MONKEY_SEED", 1))) {}

    /// A point of the window below the bar, whatever the zoom.
    QPoint AnyPoint() {
        return {static_cast<int>(Between(0.03f, 0.97f) * static_cast<float>(window.width())),
                static_cast<int>(Between(0.12f, 0.95f) * static_cast<float>(window.height()))};
    }
    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    /// Presses the control when it shows and can be pressed.
    void Press(const char* name) {
        if (QQuickItem* control = ui.Find(name); control && control->isEnabled())
            ui.Click(name);
    }

    void PlayAndStop() {
        const Json before = SavedGame();
        Press("play");
        if (!Scene().Play().IsPlaying())
            return;
        for (int gestures = Below(4); gestures > 0; --gestures)
            ui.ClickAt(AnyPoint());
        ui.Step(1 + Below(20));
        if (!ui.Shows("stop"))
            ui.Shot("monkey-without-stop");
        ui.Click("stop");
        ASSERT_EQ(Json::diff(before, SavedGame()), Json::array()) << "Play and Stop moved something";
    }

    /// Half the time on an object, so that the gestures act on something.
    QPoint AnyTarget() {
        const std::vector<ZSceneObject*> objects = Scene().SceneObjects();
        return objects.empty() || Below(2) ? AnyPoint() : PointOf(*objects[Below(static_cast<int>(objects.size()))]);
    }

    void Gesture() {
        static const char* const Buttons[] = {"duplicate", "removeObject", "sendForward", "sendBack",
                                              "breakLink", "zoomIn",       "zoomOut"};
        switch (Below(20)) {
        case 0:
        case 1:
        case 2:
        case 3: return ui.ClickAt(AnyTarget());
        case 4:
        case 5:
        case 6:
        case 7: return ui.Drag(AnyTarget(), AnyPoint(), 2 + Below(6));
        case 8:
        case 9:
            if (ui.Shows("rotateHandle"))
                ui.Drag(ui.PointOf("rotateHandle"), AnyPoint(), 4);
            return;
        case 10:
        case 11:
            if (ui.Shows("resizeHandle"))
                ui.Drag(ui.PointOf("resizeHandle"), AnyPoint(), 4);
            return;
        case 12:
        case 13: return Press(Buttons[Below(std::size(Buttons))]);
        // Rarer than the edits, so that the history grows and the last check has much to undo.
        case 14: return Press(Below(3) ? "redo" : "undo");
        case 15:
        case 16: return ui.Key(Qt::Key_Escape);
        case 17: return ui.Wheel(AnyPoint(), Below(2) ? 1 : -1);
        default: return PlayAndStop();
        }
    }

    std::mt19937 random;
};

TEST_F(Monkey, RandomGesturesKeepTheGameWholeAndUndoAllTheWayBack) {
    const Json empty = WithoutTheView(SavedGame());
    PlacePicture("heroFox", "Fox", {-2, 0});
    PlacePicture("shapeStar", "Star", {1, 1});
    PlacePicture("shapeStar", "Star", {2, -1});

    const int gestures = FromEnvironment("ZAVVO_MONKEY_GESTURES", 300);
    for (int gesture = 0; gesture < gestures; ++gesture) {
        SCOPED_TRACE("gesture " + std::to_string(gesture));
        Gesture();
        ASSERT_FALSE(HasFatalFailure());
        if (Scene().SceneObjects().empty())
            PlacePicture("heroFox", "Fox", {Between(-3, 3), Between(-2, 2)});
    }

    ui.Key(Qt::Key_Escape);
    ui.Settle();
    ASSERT_FALSE(Scene().Play().IsPlaying());
    const int steps = UndoSteps();
    RecordProperty("steps", steps);
    for (int left = steps; left > 0 && ui.Get("undo").isEnabled(); --left)
        ui.Click("undo");
    EXPECT_FALSE(ui.Get("undo").isEnabled());
    EXPECT_EQ(Json::diff(empty, WithoutTheView(SavedGame())), Json::array()) << "after undoing " << steps << " steps";
}

} // namespace
} // namespace zavvo
