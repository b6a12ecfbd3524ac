/*
 * Exercises the system behaviour's conditions and actions with simulated input, time and host
 * services. Most condition tests count frames: Count adds a variable and a sentence that increases
 * it while the condition holds, and the test compares the totals after a fixed number of steps.
 * The counting sentences have to exist before Play. For web addresses, other projects and
 * backgrounds, recorders take the place of the real services and collect what is requested.
 */
#include "platform/system/Desktop.h"
#include "platform/system/GamePads.h"
#include "runtime/document/records/ApiDataZavvoHeader.h"
#include "runtime/globals/ZGlobalLastTouchPositionBehavior.h"
#include "runtime/ports/BackgroundPort.h"
#include "runtime/ports/SceneSwitcherPort.h"
#include "support/GameTest.h"

namespace zavvo {
namespace {

using testing::ElementsAre;

class SystemObject : public GameTest {
protected:
    /// A variable that counts the frames in which a condition holds.
    static ZGlobalNumberBehavior& Count(Symbol condition, const SentenceBuilder::Argument& argument = {}) {
        // Names the variable after the number of sentences so far. Each call adds a sentence, so
        // the next name is a new one; a name already taken would be refused.
        ZGlobalNumberBehavior& frames = AddNumber(std::to_string(Sentences().size()));
        When(System(), condition, argument).Do(frames, "Increase");
        return frames;
    }
};

TEST_F(SystemObject, OffersItsWholeVocabulary) {
    EXPECT_EQ(System().Properties().size(), 4u);
    EXPECT_EQ(System().Actions().size(), 5u);
    EXPECT_EQ(System().Conditions().size(), 24u);
}

TEST_F(SystemObject, ItsClocksStartAnewWithEachRun) {
    const auto& starts = Count("SceneStart");
    const auto& early = Count("RanShorterThan", 1.05f);
    // The odd 0.05 puts the limits between two frames, so rounding in the summed time cannot shift
    // a count.
    const auto& late = Count("RanLongerThan", 4.05f);
    const auto& beats = Count("RepeatAfterTime", 2.f);
    const auto& sameBeats = Count("RepeatAfterTime", 2.f);
    const auto& slowBeats = Count("RepeatAfterTime", 3.f);
    Play();
    for (int run = 0; run < 2; ++run) {
        Step(58, 0.1);
        // The run lasts 58 * 0.1 = 5.8 seconds. Shorter than 1.05 holds for the frames 0.1 to 1.0,
        // which are 10, and longer than 4.05 for 4.1 to 5.8, which are 18. The 2 second beat falls
        // at 2 and 4, the 3 second beat at 3. Two sentences with the same interval each get their
        // beats.
        EXPECT_THAT((std::array{starts.currValue(), early.currValue(), late.currValue(), beats.currValue(),
                                sameBeats.currValue(), slowBeats.currValue()}),
                    ElementsAre(1, 10, 18, 2, 2, 1));
        // The second pass expects the same numbers, so a restart has to reset both the clocks and
        // the counting variables.
        Do(System(), "RestartScene");
    }
}

TEST_F(SystemObject, SensesKeysButtonsAndTheWheel) {
    const auto& downs = Count("KeyDown", KeyCode::Space);
    const auto& held = Count("KeyPressed", KeyCode::Space);
    const auto& ups = Count("KeyUp", KeyCode::Space);
    const auto& clicks = Count("ClickUp", KeyCode::Mouse0);
    const auto& scrollUps = Count("ScrollUp", 0.f);
    const auto& bigScrollDowns = Count("ScrollDown", 0.15f);
    Play(1);
    Press(KeyCode::Space);
    // Space stays down while A is pressed, which is why KeyPressed counts 2 and KeyDown still 1.
    Press(KeyCode::A);
    Release(KeyCode::Space);
    Click({5, 5});
    for (const float notches : {1.f, -1.f, -2.f}) {
        Input::PostWheel(notches);
        // The second frame has no new wheel movement and must not count again.
        Step(2);
    }
    // Of the two movements down, one notch stays below the limit of 0.15 and two notches pass it.
    EXPECT_THAT((std::array{downs.currValue(), held.currValue(), ups.currValue(), clicks.currValue(),
                            scrollUps.currValue(), bigScrollDowns.currValue()}),
                ElementsAre(1, 2, 1, 1, 1, 1));
}

TEST_F(SystemObject, SensesTheFirstController) {
    GamePadState pad{.name = "PLAYSTATION(R)4", .leftX = -1, .leftY = 0.01f};
    // The pad is first posted with no button down. Posting it again with A set makes the press a
    // change that happens during play, as JoyDown needs.
    Input::PostControllers({pad});
    Step();
    Play();
    pad.buttons.set(static_cast<std::size_t>(PadButton::A));
    Input::PostControllers({pad});
    Step();
    EXPECT_TRUE(Ask(System(), "JoyDown", "LowerButton"));
    EXPECT_FALSE(Ask(System(), "JoyPressed", "UpperButton"));
    EXPECT_TRUE(Ask(System(), "JoyAxis", "Horizontal Negative"));
    // A stick offset of 0.01 is too small to count as a direction.
    EXPECT_FALSE(Ask(System(), "JoyAxis", "Vertical Positive"));
}

TEST_F(SystemObject, ALongDragIsOneSwipe) {
    struct Row {
        Vec2 drag;
        std::array<float, 4> leftRightUpDown;
    };
    const std::array swipes{&Count("SwipeLeft"), &Count("SwipeRight"), &Count("SwipeUp"), &Count("SwipeDown")};
    // A drag of 80 pixels is too short and one of 100 is enough. A small sideways part is
    // tolerated, as in (20, 100), but an even diagonal is no swipe.
    for (const Row& row : {Row{{-100, 0}, {1, 0, 0, 0}}, Row{{-80, 0}, {}}, Row{{300, 20}, {0, 1, 0, 0}},
                           Row{{20, 100}, {0, 0, 1, 0}}, Row{{0, -100}, {0, 0, 0, 1}}, Row{{100, 100}, {}}}) {
        const Vec2 start(500, 500);
        Play();
        PointerDown(start);
        // The drag of 300 is already 150 long at its first move and stays beyond the limit for the
        // others, yet it must count once.
        for (const float part : {0.5f, 1.f, 1.f})
            PointerMove(start + row.drag * part);
        PointerUp(start + row.drag);
        for (std::size_t way = 0; way < swipes.size(); ++way)
            EXPECT_EQ(swipes[way]->currValue(), row.leftRightUpDown[way]) << row.drag.x << ", " << row.drag.y;
        Stop();
    }
}

TEST_F(SystemObject, ATouchHasPhasesAndLeavesItsPlace) {
    ZSceneObject& cat = Add("Cat");
    const auto& downs = Count("TouchDown");
    const auto& held = Count("TouchHeld");
    const auto& ups = Count("TouchUp");
    When(System(), "TouchUp").Do(cat, "SetPosition", *ZGlobalParametersManager::I().GlobalLastTouchPositionParameter());
    Play();
    PointerDown(PixelOf({0, 0}));
    Step(2);
    PointerUp(PixelOf({2, -1}));
    Step(2);
    EXPECT_EQ(Vec3(downs.currValue(), held.currValue(), ups.currValue()), Vec3(1, 2, 1));
    // The finger went down at (0, 0) and up at (2, -1), so the TouchUp sentence has to see the
    // place of release.
    EXPECT_THAT(PositionOf(cat), IsNear(2, -1, 1e-3));
}

TEST_F(SystemObject, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    auto& openUrl = Desktop::Current().openUrl;
    // The recorder holds a reference to the local list, so the previous function has to be put
    // back before the test ends.
    const auto before = std::exchange(openUrl, [&](const std::string& url) { return opened.push_back(url), true; });
    for (const char* url : {"https://example.org/a", "example.org", "file:///etc/passwd", "javascript:alert(1)"})
        Do(System(), "LoadURL", url);
    openUrl = before;
    // A bare host name gets the http scheme, and addresses with the file and javascript schemes
    // are not passed on.
    EXPECT_THAT(opened, ElementsAre("https://example.org/a", "http://example.org"));
}

TEST_F(SystemObject, OffersAndOpensOtherProjects) {
    struct Switcher : SceneSwitcherPort {
        void LoadProject(const std::string& url) override { opened = url; }
        ProjectHeaders UserProjects() override { return {std::make_shared<ApiDataZavvoHeader>("Maze", "/zavvos/1")}; }
        std::string opened;
    } switcher;
    switcher.Plug();
    OpenScene(Mode::Player);

    EXPECT_EQ(System().ActionPropertyInfo("LoadCommunityScene")->PropertyGUI(), ZPropertyGUI::None);
    Do(System(), "LoadCommunityScene");
    EXPECT_EQ(switcher.opened, "");
    // Uses the value the property itself offers. It stands for the one project listed by
    // UserProjects, whose address must reach the switcher.
    Do(System(), "LoadScene", System().ActionPropertyInfo("LoadScene")->value);
    EXPECT_EQ(switcher.opened, "/zavvos/1");
}

TEST_F(SystemObject, AnOldGameKeepsItsAspectAndRefitsItsBackground) {
    struct Backgrounds : BackgroundPort {
        void GetBackground(const std::string& uuid) override { asked.push_back(uuid); }
        std::vector<std::string> asked;
    } backgrounds;
    backgrounds.Plug();
    System().SetBackgroundImageUUID("sky");

    System().VersionUpgrade({2, 1, 0});
    // A version with a single number does not turn on the old aspect; the full 2.0.0 below does.
    System().VersionUpgrade({2});
    EXPECT_FALSE(System().IsLegacyResolution());
    System().VersionUpgrade({2, 0, 0});
    EXPECT_TRUE(System().IsLegacyResolution());
    // Setting the image and three upgrades lead to two requests, so not every upgrade loads the
    // background again.
    EXPECT_THAT(backgrounds.asked, ElementsAre("sky", "sky"));
}

} // namespace
} // namespace zavvo
