/*
 * Drives whole documents through saving, loading, undo and autosave, and compares the resulting
 * JSON or scene state. Documents is the common fixture: it plugs in a Session, which plays the
 * host that holds the current project and collects asset callbacks. The tests call those callbacks
 * themselves, so they decide when assets arrive. The last tests go through NotifyQuit and
 * OpenScene, where the project in the session and the entry cached as "autosave" carry the work
 * from one start to the next.
 */
#include "runtime/document/Document.h"
#include "runtime/infra/CacheProxy.h"
#include "runtime/ports/ProjectPort.h"
#include "support/GameTest.h"

namespace zavvo {
namespace {

class Session final : public ProjectPort {
public:
    std::optional<ApiDataZavvo> CurrentProject() override { return project; }
    void SetCurrentProject(ApiDataZavvo opened) override { project = std::move(opened); }
    void FetchAssets(const std::vector<AssetRef>& assets, std::function<void()> arrived) override {
        // Stores one copy of the callback per asset, so a request for three assets has to be
        // answered by three calls.
        pending.insert(pending.end(), assets.size(), arrived);
    }

    std::optional<ApiDataZavvo> project;
    std::vector<std::function<void()>> pending;
};

class Documents : public EditorGameTest {
protected:
    Documents() { session.Plug(); }

    // Mixes what a document has to carry: non-ASCII text with quotes, fractions such as -1/3
    // without an exact binary form, a class with a member, a variable as parameter, and references
    // to other objects.
    static void BuildGame() {
        ZSceneObject& cat = Add("Кот \"1\"", {0.1f, -1.f / 3});
        Set(cat, "Rotation", 33.3f);
        Set(cat, "Collider", "Circle");
        AddMember("Coin", {2, 0});
        Set(Add("Button", {-2, 1}), "Layer", "User Interface");
        ZGlobalNumberBehavior& score = AddNumber("Score", 2);
        When(cat, "CollidedWithObject", Every("Coin"))
            .Or(System(), "KeyDown", KeyCode::Space)
            .Do(Affected("Coin"), "MoveUp", score)
            .Do(System(), "SetBackgroundColor", Color{1, 0.5f, 0, 1});
        Always().Do(cat, "RotateClockwise", 7.f).Do(cat, "CloneObject", Find("Button")).Do(cat, "SetCamPosition");
    }

    /// Every value in the document, by JSON pointer.
    static std::vector<Json::json_pointer> Leaves(const Json& document) {
        // flatten maps the pointer of each primitive value to that value, so objects and arrays
        // with content show up through what they hold and not as entries of their own.
        std::vector<Json::json_pointer> leaves;
        const Json flat = document.flatten();
        for (const auto& item : flat.items())
            leaves.emplace_back(item.key());
        return leaves;
    }

    Session session;
};

} // namespace

TEST_F(Documents, SurviveLoadingAndPlayingUnchanged) {
    BuildGame();
    Play(3);
    Stop();
    Step();
    // The reference is taken after a first run. The first comparison then tests the reload alone,
    // and the second one tests that 20 frames of play leave nothing behind in the loaded game.
    // Comparing by diff makes a failure list the paths that differ.
    const Json saved = SavedGame();
    Reload();
    Step();
    EXPECT_EQ(Json::diff(saved, SavedGame()), Json::array());
    Play(20);
    Stop();
    Step();
    EXPECT_EQ(Json::diff(saved, SavedGame()), Json::array());
}

TEST_F(Documents, HaveTheEstablishedForm) {
    ZSceneObject& cat = Add("Cat");
    When(System(), "KeyDown", KeyCode::Space).Or(cat, "TouchDown").sentence->name = "Jump";
    const Json document = Json::parse(Save());
    // The dots accept any character, so this fixes the length and the separators but not the
    // digits.
    EXPECT_THAT(document["Modified Timestamp"].get<std::string>(), testing::MatchesRegex("....-..-.. ..:..:..Z"));
    EXPECT_EQ(document["Builder Version"], "2.5.34");
    const Json& conditions = document["Scenes"][0]["Events"][0]["Conditions"];
    EXPECT_EQ(conditions[0], Json::parse(R"({
        "Type": "ActionBlock", "Subscribed Object": "System", "Behavior Name": "System", "Category Name": "Listener",
        "Method Name": "KeyDown", "Group Event": "False", "Affected Object Event": "False",
        "Affected Selection Event": "False", "Parameter Group Event": "False", "Group Name": null,
        "Parameter Group Name": null, "Parameter Affected Group": "False", "Parameter Selection Group": "False",
        "Parameters": [{"type": "Stagekit.KeyCode", "value": "Space"}], "Event Type": "Condition"})"));
    // Conditions are stored in postfix order: KeyDown at 0, TouchDown at 1, then the operator that
    // joins them at 2.
    EXPECT_EQ(conditions[2], Json::parse(R"({"Type": "LogicBlock", "Logical Operator": "Or"})"));
}

TEST_F(Documents, EveryKindOfValueReadsBackAsItself) {
    // The digit 7 appears as an integer, a float and a text, 0.1f has no exact binary form, and
    // 3.4028235e38f is the largest finite float. The last two entries are pointers, so reading
    // them back has to find the same live object.
    const Value values[] = {7,
                            7.f,
                            "7",
                            true,
                            0.1f,
                            3.4028235e38f,
                            Vec2(1, 2),
                            Vec3(1, 2, 3),
                            Quaternion{1, 2, 3, 4},
                            Color{0.1f, 0.2f, 0.3f, 0.4f},
                            Color32{1, 2, 3, 4},
                            Rect{1, 2, 3, 4},
                            KeyCode::Alpha7,
                            TextList{"a", "b"},
                            &Add("Cat"),
                            &AddNumber("Score")};
    for (const Value& value : values)
        EXPECT_EQ(GetValueFromJSON(ToJSON(value)), value);
}

TEST_F(Documents, AStrangersDocumentLoadsOrFailsButNeverBreaksTheGame) {
    BuildGame();
    const Json original = SavedGame();
    const Json poisons[] = {nullptr, 1e300, -2147483648.0, "ZSystemBehavior", "", true, Json::array({Json::object()})};
    const auto leaves = Leaves(original);
    // Each place gets one poison; every third also has its whole parent replaced.
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        Json document = original;
        // When i is divisible by 3 the parent is replaced, otherwise the leaf itself. For example,
        // i = 3 puts "ZSystemBehavior" in place of a parent, and i = 4 puts an empty text in a
        // leaf. With 7 poisons the pairing repeats after 21 leaves.
        document[i % 3 ? leaves[i] : leaves[i].parent_pointer()] = poisons[i % std::size(poisons)];
        try {
            Load(document.dump());
        } catch (const DocumentError&) {
            // DocumentError is the one exception a load may end with; another type would leave the
            // loop and fail the test. After a refusal the document must not stay in its loading
            // state.
            EXPECT_FALSE(Document().IsLoading());
        }
        // Runs after a failed load as well: whatever the game holds then still has to play, stop
        // and save as readable JSON.
        Play(2);
        Stop();
        EXPECT_TRUE(ParseJson(Save())) << leaves[i];
    }
    // Nesting this deep has to end in an ordinary DocumentError, not in an exhausted call stack.
    EXPECT_THROW(Load(std::string(100000, '[')), DocumentError);
    EXPECT_THAT(TakeErrors(), testing::Each(testing::StartsWith("Only ZArduinoBehavior")));
}

TEST_F(Documents, UndoAndRedoWalkTheHistoryAndAChangeDropsWhatWasAhead) {
    // The index tells how many objects exist: states[0] has none of the three, states[3] has them
    // all.
    std::vector<Json> states{SavedGame()};
    for (const char* name : {"Cat", "Dog", "Fox"}) {
        Add(name);
        Step();
        Snapshot();
        // The second snapshot sees no change and must not add an entry, or the first Undo would
        // land on states[3] again instead of states[2].
        Snapshot();
        states.push_back(SavedGame());
    }
    // The numbers are the states each Undo should reach. The repeated 0 is an Undo at the
    // beginning of the history, which changes nothing.
    for (const int state : {2, 1, 0, 0}) {
        Undo();
        EXPECT_EQ(Json::diff(states[state], SavedGame()), Json::array());
    }
    Redo();
    EXPECT_EQ(Json::diff(states[1], SavedGame()), Json::array());
    Set(Find("Cat"), "Solid", false);
    EXPECT_FALSE(Document().History().CanRedo());

    Play();
    Scene().PauseScene();
    Set(Find("Cat"), "Solid", true);
    // The three entries are the starting state, the one with Cat, and the one with Solid turned
    // off. The change made in the paused game adds none.
    EXPECT_EQ(Document().History().Count(), 3u);
}

TEST_F(Documents, ALoadCompletesWhenItsOwnAssetsHaveArrived) {
    Json document = SavedGame();
    document["Scenes"][0]["Assets"] = Json::parse(R"([{"Asset Type": "Sprite", "Asset UUID": "cat"},
        {"Asset Type": "Gif", "Asset UUID": "cat"}, {"Asset Type": "Sound", "Asset UUID": "sfx-pop"}])");
    std::vector<std::string> completed;
    Document().LoadZavvo(document.dump(), [&] { completed.push_back("first"); });
    Document().LoadZavvo(document.dump(), [&] { completed.push_back("second"); });
    // The document counts as loaded while its assets are still outstanding; only the completion
    // callback waits for them.
    EXPECT_FALSE(Document().IsLoading());
    // Both loads name three assets, yet two callbacks are pending in all, so not every listed
    // asset is fetched separately.
    ASSERT_EQ(session.pending.size(), 2u);
    for (const auto& arrive : session.pending)
        arrive();
    // The second load replaces the first, whose callback must stay silent even though its assets
    // arrive too.
    EXPECT_THAT(completed, testing::ElementsAre("second"));
    EXPECT_EQ(Document().History().Count(), 1u);
}

TEST_F(Documents, QuittingDuringPlayAutosavesTheProjectForTheEditorAlone) {
    session.project = ApiDataZavvo{ApiDataZavvoHeader("Mine", ""), "", true, "/zavvos/source"};
    Always().Do(Add("Cat"), "MoveUp", 1.f);
    Play(3);
    engine.NotifyQuit();
    // Emptied so that a project found in the session later can only have come from the autosave.
    session.project.reset();

    OpenScene(Mode::Player);
    EXPECT_FALSE(session.project);
    OpenScene(Mode::Editor);
    // Three frames of MoveUp had moved Cat, so a position of 0 shows that the state from before
    // the run was stored.
    EXPECT_THAT(PositionOf(Find("Cat")), IsNear(0, 0, 0));
    EXPECT_TRUE(session.project->isRemix);
    EXPECT_EQ(session.project->remixSource, "/zavvos/source");

    // Killed before it could autosave again, the editor still finds the work at the next start.
    session.project.reset();
    OpenScene(Mode::Editor);
    EXPECT_THAT(PositionOf(Find("Cat")), IsNear(0, 0, 0));
    EXPECT_TRUE(session.project->isRemix);
}

TEST_F(Documents, AnAutosaveThatCannotBeReadIsKept) {
    const ApiDataZavvo damaged{ApiDataZavvoHeader(), R"({"Starting Scene": "Nowhere"})"};
    CacheProxy::Save(damaged, "autosave");
    OpenScene(Mode::Editor);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Scene could not be deserialized")));
    // Quitting normally autosaves, which here would overwrite the unreadable entry with a
    // different game. The stored data must still be the damaged text.
    engine.NotifyQuit();
    EXPECT_EQ(CacheProxy::Load<ApiDataZavvo>("autosave").data, damaged.data);
}

} // namespace zavvo
