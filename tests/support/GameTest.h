#pragma once

#include "support/EngineTest.h"
#include "support/GameBuilder.h"
#include "support/LogCapture.h"

namespace zavvo {

/// An empty game in the player's scene; `GameBuilder` has the vocabulary. A fixture registers the behaviours it tests.
///
///     ZSceneObject& cat = Add("Cat", {-1, 0});
///     Give(cat, "ZWobbleBehavior", {{"Swing", 30.f}});
///     When(System(), "KeyDown", KeyCode::Space).Do(cat, "SetSwing", 0.f);
///     When(Every("Coin"), "CollidedWithObject", cat).Do(Affected("Coin"), "SetHidden", true);
///     Play(10);
///     Tap(KeyCode::Space);
///     EXPECT_THAT(PositionOf(cat), IsNear(-1, 0, 0.01));
///
/// The engine logs what goes wrong in a frame and carries on, so any logged error fails the test, unless the test has
/// taken it with `TakeErrors`.
class GameTest : private LogCapture, public EngineTest, public GameBuilder {
protected:
    explicit GameTest(Mode mode = Mode::Player) : GameBuilder(mode) {}
    ~GameTest() override { EXPECT_THAT(errors, testing::IsEmpty()) << "These errors were logged"; }

    using GameBuilder::Step;

    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    /// The document without its timestamp, to compare with another.
    static Json SavedGame() {
        Json document = Json::parse(Save());
        document.erase("Modified Timestamp");
        return document;
    }
};

/// The same in the editor's scene, where changes can be undone.
class EditorGameTest : public GameTest {
protected:
    EditorGameTest() : GameTest(Mode::Editor) {}
};

} // namespace zavvo
