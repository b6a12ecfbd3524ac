#include "support/GameTest.h"

namespace zavvo {
namespace {

class PlayMode : public GameTest {};

TEST_F(PlayMode, StopGivesBackTheProjectAsItWas) {
    ZSceneObject& cat = Add("Cat", {-1, 0.5f});
    ZSceneObject& coin = AddMember("Coin", {2, 0});
    ZGlobalNumberBehavior& score = AddNumber("Score");
    Always().Do(cat, "TranslateRight", 0.1f).Do(cat, "CloneObject", coin);
    When(System(), "KeyDown", KeyCode::Space).Or(Every("Coin"), "CollidedWithObject", cat).Do(score, "SetValue", 3.f);
    Play(1);
    Stop();
    const Json before = SavedGame();

    Play(5);
    Tap(KeyCode::Space);
    EXPECT_EQ(score.currValue(), 3);
    EXPECT_GT(PositionOf(cat).x, -1);
    EXPECT_THAT(Clones(), testing::SizeIs(7));
    // Starting again must not take the running game for the project.
    Play(1);
    Stop();
    EXPECT_THAT(PositionOf(cat), IsNear(-1, 0.5, 1e-6));
    EXPECT_EQ(SavedGame(), before);

    Reload();
    Step();
    EXPECT_EQ(SavedGame(), before);
}

} // namespace
} // namespace zavvo
