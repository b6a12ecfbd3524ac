#pragma once

#include "behaviours/Behaviors.h"
#include "editor/EditorScene.h"
#include "editor/stage/EditorController.h"
#include "editor/stage/StageSpace.h"
#include "engine/World.h"
#include "hardware/board/Board.h"
#include "services/ContentServices.h"
#include "services/api/UserData.h"
#include "support/GameBuilder.h"
#include "support/LogCapture.h"
#include "support/screen/ScreenTest.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {

/// A new, empty project in the editor's scene, in the real window, with every behaviour and the starter library but no
/// server. `GameBuilder` has the vocabulary for the game and `ui` for the screen. Any logged error fails the test.
///
///     ZSceneObject& cat = Place("Cat", {1, 0});
///     ui.ClickAt(PointOf(cat));
///     ui.Click("duplicate");
///     EXPECT_EQ(UndoSteps(), 2);
class EditorTest : private LogCapture, public ScreenTest, public GameBuilder {
protected:
    /// A layer above passes a builder that adds its own panels.
    explicit EditorTest(std::function<void()> buildScene = BuildEditorScene) : GameBuilder(NoScene()) {
        ContentServices::StartWithoutServer();
        RegisterBehaviors();
        RegisterBoardBehavior();
        Scenes::I().Register("EditorScene", std::move(buildScene));
        OpenEditor();
        WindowManager::I().CloseWindow("OrientationPanel", {.force = true});
        ui.Step(2);
    }
    ~EditorTest() override { EXPECT_THAT(errors, testing::IsEmpty()) << "These errors were logged"; }

    using GameBuilder::Step;

    /// Builds the scene anew, which opens the autosave or the current project.
    void OpenEditor() {
        Scenes::I().LoadNow("EditorScene");
        ui.Step(3);
    }

    static EditorController& Editor() { return EditorController::I(); }

    /// `Add`, recorded as one undo step.
    static ZSceneObject& Place(const std::string& name, Vec2 position = {0, 0}, Vec2 size = {1, 1}) {
        ZSceneObject& object = Add(name, position, size);
        Snapshot();
        return object;
    }
    /// The same with a picture of the starter library.
    ZSceneObject& PlacePicture(const std::string& assetId, const std::string& name, Vec2 position = {0, 0}) {
        ZSceneObject& object =
            Scene().AddObjectToWorldWithUUIDAndPos(assetId, name, position * World::UnitsPerMetre, "image");
        ui.Step(2);
        Snapshot();
        return object;
    }
    /// Also waits for the inspector to open.
    void Select(ZSceneObject& object) {
        Editor().SetSelectedObject(&object);
        ui.Settle();
    }

    /// Where the window shows a point of the world, in metres, or an object.
    static QPoint PointOf(Vec2 position) {
        return StageSpace::WorldToWindow(position * World::UnitsPerMetre).toPoint();
    }
    static QPoint PointOf(const Component& object) { return PointOf(PositionOf(object)); }

    /// How many steps the history holds after its first state.
    static int UndoSteps() { return static_cast<int>(Document().History().Count()) - 1; }
    /// The document without its timestamp, to compare with another.
    static Json SavedGame() {
        Json document = Json::parse(Save());
        document.erase("Modified Timestamp");
        return document;
    }
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
};

} // namespace zavvo
