/*
 * Drives the whole application by pointer and keys, from making an account to a second user
 * reaching the published game, and checks each step by what it did to the game, the saved document
 * or the text on show. The steps form one chain: each starts with the windows, selection and
 * project that the one before it left, so they can't be reordered or run alone. Places on the
 * stage are given as fractions of the game's frame, and later steps click, drop and collide at the
 * places where earlier ones put things. The second fixture reuses the helpers of the first, hiding
 * some by name to translate words and to label its shots.
 */
#include "behaviours/display/leaderboard/LeaderboardManager.h"
#include "editor/stage/StageSpace.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextRenderer.h"
#include "screens/feed/FeedSceneManager.h"
#include "services/api/UserData.h"
#include "support/GameBuilder.h"
#include "support/app/AppTest.h"
#include "ui/dialogs/MessagePanel.h"
#include "ui/localization/Localization.h"
#include "ui/startup/TransitionManager.h"

namespace zavvo {
namespace {

using Game = GameBuilder;

/// The first half hour of a new user, walked through the windows as a child would: every step by pointer and keys,
/// checked by what it did to the game.
class Journey : public AppTest {
protected:
    // Runs before any step, and so before the first Launch. A test launches more than once, and
    // the later launches look for what the earlier ones published.
    Journey() { Server(); }

    /// Waits until the network and the windows are still, and saves a shot of the step.
    void Rest(const QString& step) {
        // Two rounds, because a reply can change the windows and a window that settles can ask the
        // network for more; the second round takes in what the first one set off.
        for (int round = 0; round < 2; ++round) {
            WaitForNetwork();
            ui->Settle();
        }
        // The counter is padded to two digits, so the shots sort in the order of the steps: the
        // first Rest, with "welcome", gives "journey-01-welcome".
        ui->Shot(QString("journey-%1-%2").arg(++shots, 2, 10, QChar('0')).arg(step));
    }
    // For controls whose effect is over once the interface settles. Where a reply or a change of
    // scene must come first, the steps use ui->Click or add a wait of their own.
    void Press(const QString& name) {
        ui->Click(name);
        ui->Settle();
    }

    /// A point of the game's frame, from its bottom left corner (0, 0) to its top right (1, 1).
    static QPoint InFrame(float x, float y) {
        // The frame is centred on the world's origin, so the middle (0.5, 0.5) becomes (0, 0). In
        // a frame of 10 by 6, (0.2, 0.4) becomes (-3, -0.6). The window point holds only for the
        // present framing of the stage, so take it again after a panel opens or closes.
        const Vec2 size = Game::Scene().View().GameFrameSize();
        return StageSpace::WorldToWindow(Vec2((x - 0.5f) * size.x, (y - 0.5f) * size.y)).toPoint();
    }

    /// Where a control comes to rest, as in a list that fills again and moves it: a hand aims once it holds still.
    QPoint RestingPointOf(const QString& name) {
        QPoint point = ui->PointOf(name);
        // std::exchange stores the new reading and hands back the one before it, so the wait ends
        // when two readings in a row agree. The check is an EXPECT because gtest's fatal
        // assertions need a function that returns void.
        EXPECT_TRUE(ui->StepUntil([&] {
            const QPoint before = std::exchange(point, ui->PointOf(name));
            return before == point;
        })) << name.toStdString();
        return point;
    }
    // The library, as the hand works it. Without a type, in the group that shows.
    void Search(const QString& type, const QString& text) {
        // A filter left by an earlier search may hide the very group that is to be pressed next,
        // so it is cleared first.
        if (ui->Shows("clearFilter")) {
            ui->Click("clearFilter");
            // The groups that the search had hidden come back.
            ASSERT_TRUE(ui->StepUntil([&] { return !ui->Shows("clearFilter"); }));
        }
        // Clearing the filter fills the list again and moves the group's button, hence the wait
        // for its resting point in place of a plain click.
        if (!type.isEmpty())
            ui->ClickAt(RestingPointOf("type " + type));
        ui->Fill("LibraryPanel/filter", text);
    }
    /// To that point of the game's frame, where the stage is while the library shows.
    void Carry(const QString& type, const QString& name, float x, float y) { Carry(type, name, name, x, y); }
    /// The entry `name`, found by what it is called in the language that shows.
    void Carry(const QString& type, const QString& name, const QString& shown, float x, float y) {
        // Works with the library open or closed, and leaves it open with the filter still set.
        // Callers that need the whole stage afterwards close it themselves or go through Inspect.
        if (!ui->Shows("LibraryPanel"))
            Press("library");
        Search(type, shown);
        // Taken only now, since opening the library frames the stage anew; a point read before
        // that would miss the target.
        const QPoint to = InFrame(x, y);
        const QString entry = "entry " + name;
        // The entry must be there and its spinner gone before it is picked up, as the filter has
        // only just been typed.
        ASSERT_TRUE(ui->StepUntil([&] { return ui->Shows(entry) && !ui->Shows(entry + "/spinner"); }))
            << entry.toStdString();
        // The press is held still for 24 steps before the pointer leaves the entry, which makes
        // this a hold and carry, unlike the ui->Drag used for objects on the stage.
        ui->Press(ui->PointOf(entry));
        ui->Step(24);
        ui->MoveTo(to);
        ui->Release(to);
        WaitForNetwork();
        ui->Settle();
    }
    /// At that point of the game's frame, once the library is closed and the stage is framed without it.
    void Inspect(float x, float y, const QString& tab) {
        if (ui->Shows("LibraryPanel"))
            Press("LibraryPanel/close");
        // The click selects whatever lies at that point, and the selection brings up the
        // inspector. The tab is then pressed without a look at its state; since a tab that is on
        // goes off when pressed, the wanted one must not be on already.
        ui->ClickAt(InFrame(x, y));
        ui->Settle();
        Press("TabsPanel/" + tab);
    }

    // The event editor's picker.
    void Choose(const QString& chip, std::initializer_list<QString> labels) {
        // One press opens the picker, and each label then goes one level deeper, so the labels
        // must come in the order in which the picker offers them. A short list leaves the picker
        // open half way, for a shot or for further calls of Pick.
        Press(chip);
        for (const QString& label : labels)
            Pick(label);
        ui->Settle();
    }
    void Pick(const QString& label) {
        // The "=" finds an item by the text it shows, so the label must be in the language on
        // show.
        const QString item = "DialogboxPanel/items/=" + label;
        // A row that is scrolled out of view can't be found, so the list is wheeled on until the
        // label shows. It moves one way only, and twenty turns at most, so a label that is not
        // offered ends in a failure and not in an endless loop.
        for (int turn = 0; turn < 20 && !ui->Shows(item); ++turn)
            ui->Wheel(ui->PointOf("DialogboxPanel/items"), -2);
        if (!ui->Shows(item)) {
            // The shot is taken before the failure, while the picker still shows what it offers
            // instead.
            ui->Shot("journey-missing-" + label);
            FAIL() << label.toStdString() << " is not offered";
        }
        ui->Click(item);
    }

    // Looked up by name at every call, so that no step holds a reference to an object across a
    // launch or a change of scene.
    static ZSceneObject& Hero() { return Game::Find("Finn the Fox"); }
    // Counts by class and not by name, so the copies count too, and so do coins that are hidden in
    // play. Removing a coin is what lowers the number.
    static std::vector<ZSceneObject*> Coins() {
        std::vector<ZSceneObject*> coins;
        for (ZSceneObject* object : Game::Scene().SceneObjects()) {
            if (object->Class() == Symbol("Coin"))
                coins.push_back(object);
        }
        return coins;
    }

    void SignUp() {
        Launch();
        ASSERT_TRUE(ui->WaitFor("LoginPanel"));
        Rest("welcome");
        Press("LoginPanel/other");
        ui->Fill("SignupPanel/usernameInput", "ada");
        ui->Fill("SignupPanel/emailInput", "ada@example.org");
        ui->Fill("SignupPanel/passwordInput", "Se&cret1");
        Rest("sign-up");
        // The panel goes only once the account is made, which takes a reply, so the wait is for
        // the panel to vanish and not just for the interface to settle.
        ui->Click("signupButton");
        ASSERT_TRUE(ui->StepUntil([&] { return !ui->Shows("SignupPanel"); }));
        Rest("signed-up");
        EXPECT_EQ(UserData::I().CurrentUser.handle, "ada");
        EXPECT_EQ(ui->TextOf("profile"), "ada");
    }

    void PlayASample() {
        ASSERT_TRUE(ui->WaitFor("=Fox's Coin Quest"));
        Press("=Fox's Coin Quest");
        WaitForScene(SceneNames::Player);
        ASSERT_TRUE(ui->WaitFor("LoadingManager/play"));
        Rest("sample");
        Press("LoadingManager/play");
        // Thirty steps let the game run for a while before the check, so that a game that stops
        // right after its start is noticed.
        ui->Step(30);
        Rest("sample-playing");
        EXPECT_TRUE(Game::Scene().Play().IsRunning());
    }

    void RemixIt() {
        Press("pause");
        Rest("sample-paused");
        Press("remix");
        WaitForScene(SceneNames::Editor);
        Rest("remix");
        EXPECT_EQ(ui->TextOf("projectTitle"), "Fox's Coin Quest Remix") << "The name it is saved with";
        // The remix keeps a tie to its origin: the flag is set and the source is the address of
        // the sample that was just played.
        EXPECT_TRUE(UserData::I().CurrentZavvo->isRemix);
        EXPECT_EQ(UserData::I().CurrentZavvo->remixSource, "/zavvos/SampleFoxRun");
    }

    void StartFromNothing() {
        Press("home");
        Rest("leaving-the-remix");
        // Saving on the way out is what puts the remix among the user's projects, where the card
        // is checked below.
        Press("HomePanel/save");
        WaitForScene(SceneNames::Community);
        ASSERT_TRUE(ui->WaitFor("My Projects"));
        Rest("back-in-the-feed");
        Press("My Projects");
        Rest("my-projects");
        EXPECT_EQ(ui->TextOf("card"), "Fox's Coin Quest Remix");
        Press("newProject");
        WaitForScene(SceneNames::Editor);
        Rest("new-project");
        // A new project first asks for its shape. Until that is answered the stage is not free for
        // the steps that follow.
        Press("OrientationPanel/landscape");
        Rest("empty-stage");
        EXPECT_TRUE(Game::Scene().SceneObjects().empty());
    }

    void ChooseABackground() {
        Carry("background", "Meadow", 0.5f, 0.5f);
        Rest("background");
        // A background is checked as a property of the game's system and not as an object of the
        // scene. The entry's name "Meadow" and the stored value "backgroundMeadow" differ.
        EXPECT_EQ(Game::System().Get("BackgroundImageUUID").ToText(), "backgroundMeadow");
    }

    void LayTheGround() {
        // Low in the frame, at 0.08 of its height, so that the hero, dropped later at 0.4, has
        // something to fall onto when the game is played.
        Carry("image", "Grass Ground", 0.5f, 0.08f);
        Rest("ground");
        // Game::Find reports a missing object by throwing, so the lookup itself is the check.
        EXPECT_NO_THROW(Game::Find("Grass Ground"));
    }

    void BringTheHero() {
        Carry("image", "Finn the Fox", 0.2f, 0.4f);
        Inspect(0.2f, 0.4f, "physics");
        // Physics has to be on before its rotation can be locked, and both come before play: the
        // fall, the jump and the collisions of PlayIt rest on it.
        Press("usePhysics");
        Press("view/Lock Rotation");
        Rest("hero-physics");
        ASSERT_TRUE(Hero().GetBehaviorByName("Physics"));
        // A behaviour goes to the object it is dropped on, so these use the very point where the
        // hero was placed.
        Carry("behavior", "Control Pad", 0.2f, 0.4f);
        Carry("behavior", "Jump", 0.2f, 0.4f);
        Inspect(0.2f, 0.4f, "behaviors");
        Rest("hero-behaviours");
        EXPECT_TRUE(Hero().GetBehaviorByClassName("Z8DirectionMoveBehavior"));
        EXPECT_TRUE(Hero().GetBehaviorByClassName("ZJumpBehavior"));
    }

    /// One coin in the hero's way and two above, all of the class Coin, with a sound and a sparkle.
    void MakeAClassOfCoins() {
        Carry("image", "Coin", 0.45f, 0.3f);
        Inspect(0.45f, 0.3f, "classes");
        Press("newClass");
        // Typed without naming a field, so it goes to the one that has the focus; pressing
        // "newClass" must have put the cursor there.
        ui->Type("Coin");
        Press("TabsPanel/save");
        Rest("coin-class");
        // Sound and sparkle go on before the copies are made, so that what gets copied is the
        // finished coin.
        Carry("sfx", "Coin", 0.45f, 0.3f);
        Carry("effects", "Shiny Effects", 0.45f, 0.3f);
        Inspect(0.45f, 0.3f, "effects");
        Rest("coin-effect");
        // A copy lands on its original, and is dragged from there.
        for (const QPoint place : {InFrame(0.6f, 0.45f), InFrame(0.75f, 0.45f)}) {
            // Each round drags one of the two coins on the spot away and leaves the other, so the
            // next round finds a coin to click in the same place. One coin and two rounds make
            // three.
            ui->ClickAt(InFrame(0.45f, 0.3f));
            ui->Settle();
            Press("duplicate");
            ui->Drag(InFrame(0.45f, 0.3f), place);
            ui->Settle();
        }
        Rest("coins");
        ASSERT_EQ(Coins().size(), 3u);
    }

    void AddAScoreLabel() {
        Carry("guielement", "Score Label", 0.1f, 0.9f);
        Press("LibraryPanel/close");
        Rest("score-label");
        const auto* text = Game::Find("Score Label").GetNode().GetComponent<TextRenderer>();
        ASSERT_TRUE(text);
        // Measured in window pixels and not in world units, so the scale at which the stage is
        // shown counts as well.
        EXPECT_GE(StageSpace::WorldToWindow(text->Bounds()).height(), 20) << "The score can be read";
    }

    void WriteTheCoinSentence() {
        Press("events");
        Rest("events");
        // Stops one level short of the end, so that the classes on offer can be shot; the Pick
        // below finishes the choice in the same picker.
        Choose("condition0/object", {"Finn the Fox", "Sensing", "Collides with"});
        Rest("events-collides");
        Pick("Coin class");
        ui->Settle();
        // "that Coin" is the coin of the collision in the condition, so the condition must be
        // written first. PlayIt relies on this when it expects a single coin to be hidden.
        Choose("action0/object", {"that Coin", "Looks", "Hide", "Yes"});
        Press("action0/add");
        Choose("action1/object", {"Score Label"});
        Rest("events-score");
        Pick("Score");
        Pick("Add");
        Rest("events-score-add");
        // A number is typed into the picker's field and takes effect with the confirm button,
        // where the other choices end with the last item picked.
        ui->Fill("DialogboxPanel/widget/field", "1");
        Press("ConfirmButton");
        Press("action1/add");
        Choose("action2/object", {"that Coin"});
        Rest("events-coin-topics");
        Pick("Sound");
        Rest("events-coin-sound");
        Pick("Coin");
        Rest("events-coin-sound-play");
        Pick("Play sound");
        Rest("events-written");
        // The row does not repeat the picker's words exactly: what was picked as "Coin class"
        // reads "any Coin" in the condition.
        EXPECT_EQ(Reading("condition0"), "Finn the Fox|Sensing|Collides with|any Coin");
        EXPECT_EQ(Reading("action0"), "that Coin|Looks|Hide|Yes");
        EXPECT_EQ(Reading("action1"), "Score Label|Score|Add|1");
        // The topic "Sound" only led to the coin's sound in the picker and is not part of the row.
        EXPECT_EQ(Reading("action2"), "that Coin|Coin|Play sound");
        Press("EventEditorPanel/back");
    }
    // Joins the chips that show with "|" and skips those that don't, so a method without a
    // parameter gives three words and not a trailing bar: "that Coin|Coin|Play sound".
    std::string Reading(const QString& row) {
        std::string words;
        for (const char* chip : {"/object", "/category", "/method", "/parameter"}) {
            if (ui->Shows(row + chip))
                words += (words.empty() ? "" : "|") + ui->TextOf(row + chip);
        }
        return words;
    }

    void TurnOnTheLeaderboard() {
        Press("world");
        Press("GlobalTabsPanel/leaderboard");
        Press("useLeaderboard");
        ChooseFromList("Source/list", "Score");
        EXPECT_EQ(ui->TextOf("Source/list"), "Score");
        Rest("leaderboard");
        // Fatal, because the next line reads through it.
        ASSERT_TRUE(LeaderboardManager::I().leaderboardBehavior);
        // The list shows "Score", but what is stored is the object's name, "Score Label".
        EXPECT_EQ(LeaderboardManager::I().leaderboardBehavior->Get("Source").ToText(), "Score Label");
        Press("GlobalTabsPanel/close");
        Rest("world-closed");
    }

    /// The first coin is the whole game, for the leaderboard's sake.
    void SendTheScore() {
        Press("events");
        Press("addEvent");
        // The new event is the second card, hence "card1". Its threshold of 1 is met by the first
        // coin, so the score is sent after one coin though three are on the stage.
        Choose("card1/condition0/object", {"Score Label", "Score", "Is at least"});
        ui->Fill("DialogboxPanel/widget/field", "1");
        Press("ConfirmButton");
        Choose("card1/action0/object", {"Leaderboard", "Leaderboard", "Send the score"});
        Rest("events-send-score");
        EXPECT_EQ(Reading("card1/condition0"), "Score Label|Score|Is at least|1");
        Press("EventEditorPanel/back");
    }
    void ChooseFromList(const QString& list, const QString& entry) {
        Press(list);
        for (int index = 0; index < 8; ++index) {
            // An entry's name holds its position as well as its text, as in "Item 2: Score", and
            // the position isn't known here, so the first eight are tried in turn.
            if (const QString item = QString("Item %1: %2").arg(index).arg(entry); ui->Shows(item))
                return Press(item);
        }
        FAIL() << "The list does not offer " << entry.toStdString();
    }

    /// A jump, then right along the ground into the first coin, which ends the game with a score.
    void PlayIt() {
        // The place before play, used three times below: the hero falls beneath it, runs to the
        // right of it, and is back at it after the stop.
        const Vec2 start = Game::PositionOf(Hero());
        // With the leaderboard on and the project not yet saved, this press brings up a question
        // and not the game. The game starts only with the second press, after the save.
        Press("play");
        Rest("save-before-scores");
        EXPECT_EQ(ui->TextOf("projectTitle"), "Untitled game");
        Press("YesNoPanel/yes");
        // The answer "yes" starts a save that ends with a reply, so the wait is for the project's
        // address. The title is still "Untitled game" afterwards.
        ASSERT_TRUE(ui->StepUntil([] { return IsSaved(); }));
        Rest("saved-for-scores");
        EXPECT_EQ(ui->TextOf("projectTitle"), "Untitled game");
        Press("play");
        ui->Step(30);
        Rest("playing");
        // The height at which the hero stands once it has landed; the jump is measured from here
        // and not from where it was dropped.
        const float ground = Game::PositionOf(Hero()).y;
        EXPECT_LT(ground, start.y) << "The hero falls onto the ground";
        EXPECT_GT(ground, Game::PositionOf(Game::Find("Grass Ground")).y) << "and stands on it";

        ui->Key(Qt::Key_Space);
        // The peak is kept over thirty frames, because a single reading at the end could come
        // after the hero is down again.
        float highest = ground;
        for (int frame = 0; frame < 30; ++frame) {
            ui->Step();
            highest = std::max(highest, Game::PositionOf(Hero()).y);
        }
        EXPECT_GT(highest, ground + 0.5f);
        // Time to come down before the run, so that the hero meets the low coin along the ground.
        ui->Step(30);

        ui->KeyDown(Qt::Key_D);
        // The second condition ends the run if the hero misses the coin and gets past 10. The wait
        // then still succeeds, and the score check below is what fails.
        ASSERT_TRUE(ui->StepUntil([&] { return Score() > 0 || Game::PositionOf(Hero()).x > 10; }));
        ui->KeyUp(Qt::Key_D);
        EXPECT_EQ(Score(), 1);
        EXPECT_GT(Game::PositionOf(Hero()).x, start.x + 1);
        const auto hidden = [](const ZSceneObject* coin) { return coin->BaseBehavior().Get("Hidden") == Value(true); };
        // Just one, as the other two coins hang higher than the run along the ground.
        EXPECT_EQ(std::ranges::count_if(Coins(), hidden), 1);
        ASSERT_TRUE(ui->WaitFor("YesNoPanel/yes")) << "The score is offered to the leaderboard";
        Rest("coin-taken");
        // Accepting here sends ada's score of 1, which PlayTheLinkAsAnotherUser later expects to
        // find on the leaderboard.
        Press("YesNoPanel/yes");
        ASSERT_TRUE(ui->StepUntil([] { return !Game::Scene().Play().IsRunning(); }));
        Rest("stopped");
        // Stopping puts the scene back as it was before play: no coin is hidden and the hero
        // stands at its starting place.
        EXPECT_EQ(std::ranges::count_if(Coins(), hidden), 0);
        EXPECT_NEAR(Game::PositionOf(Hero()).x, start.x, 0.01);
    }
    static bool IsSaved() {
        const std::optional<ApiDataZavvo>& project = UserData::I().CurrentZavvo;
        // A project counts as saved once its header has an address, so both a missing header and
        // an empty address mean no.
        return project && project->header && !project->header->Url.empty();
    }
    static Json SavedGame() {
        Json document = Json::parse(Game::Save());
        // The time of change can differ between two saves of the same game, so it is taken out;
        // what is left can be compared for equality.
        document.erase("Modified Timestamp");
        return document;
    }
    static float Score() {
        return Game::Find("Score Label").GetBehaviorByClassName("ZScoreLabelBehavior")->Get("Value").ToFloat();
    }

    /// Deletes a coin and brings it back.
    void UndoAStep() {
        // The place of the last copy, away from the other two coins, so the click can select only
        // this one.
        ui->ClickAt(InFrame(0.75f, 0.45f));
        ui->Settle();
        Press("removeObject");
        Rest("coin-removed");
        EXPECT_EQ(Coins().size(), 2u);
        Press("undo");
        Rest("undone");
        EXPECT_EQ(Coins().size(), 3u);
    }

    void QuitAndComeBack() {
        // Taken before the application quits, to be compared with the whole game after the return
        // and not only with a few of its objects.
        const Json before = SavedGame();
        Quit();
        // No user is named here, so the account and the open project have to come from what the
        // last run kept; the walk goes straight to the editor without a login.
        Launch();
        WaitForScene(SceneNames::Editor);
        Rest("back-again");
        EXPECT_EQ(UserData::I().CurrentUser.handle, "ada");
        EXPECT_EQ(Coins().size(), 3u);
        EXPECT_TRUE(Hero().GetBehaviorByClassName("ZJumpBehavior"));
        EXPECT_EQ(SavedGame(), before);
    }

    std::string PublishIt() {
        Press("settings");
        Rest("settings");
        ui->Fill("titleInput", "Coin Hop");
        ui->Click("publish");
        // EXPECT and not ASSERT, since the method returns the link and gtest's fatal assertions
        // need a void function.
        EXPECT_TRUE(ui->WaitFor("MessagePanel/message"));
        Rest("published");
        // The message is held as its key and not as the text on show, so the same check works in
        // every language.
        EXPECT_EQ(MessagePanel::message, "dsc_share_clipboard");
        ui->Key(Qt::Key_Return);
        // Publishing has put the game's link on the clipboard, and this is what the second user
        // opens.
        return clipboard;
    }

    void PlayTheLinkAsAnotherUser(const std::string& link) {
        // Another user on another computer, so that nothing ada kept locally can help to open the
        // game; it has to come through the link.
        Launch({.link = link, .user = "mika", .computer = "second"});
        ASSERT_TRUE(ui->WaitFor("LoadingManager/play"));
        Rest("the-link");
        EXPECT_EQ(ui->TextOf("LoadingManager/title"), "Coin Hop");
        EXPECT_EQ(ui->TextOf("author"), "by: ada");
        Press("LoadingManager/play");
        ui->Step(30);
        const float x = Game::PositionOf(Hero()).x;
        ui->KeyDown(Qt::Key_D);
        ASSERT_TRUE(ui->StepUntil([&] { return Score() > 0; }));
        ui->KeyUp(Qt::Key_D);
        EXPECT_GT(Game::PositionOf(Hero()).x, x + 1);
        ASSERT_TRUE(ui->WaitFor("YesNoPanel/yes"));
        Rest("the-link-played");
        Press("YesNoPanel/yes");
        ASSERT_TRUE(ui->WaitFor("row2"));
        Rest("the-leaderboard");
        // Both scores are 1, so their order is left open. Ada's row comes from the score accepted
        // in PlayIt.
        EXPECT_THAT((std::vector{RowText("row1"), RowText("row2")}), testing::UnorderedElementsAre("ada 1", "mika 1"));
    }

    std::string RowText(const QString& row) { return ui->TextOf(row + "/user") + " " + ui->TextOf(row + "/score"); }

    // gtest makes a new fixture for each test, so the numbers start from 1 in each.
    int shots = 0;
};

TEST_F(Journey, ANewUserSignsUpPlaysRemixesMakesAPlatformerAndShares) {
    // A fatal assertion leaves only the function it stands in. The wrapper ends the test as well,
    // so a failed step doesn't set off a row of failures in the steps that build on it.
    ASSERT_NO_FATAL_FAILURE(SignUp());
    ASSERT_NO_FATAL_FAILURE(PlayASample());
    ASSERT_NO_FATAL_FAILURE(RemixIt());
    ASSERT_NO_FATAL_FAILURE(StartFromNothing());
    ASSERT_NO_FATAL_FAILURE(ChooseABackground());
    ASSERT_NO_FATAL_FAILURE(LayTheGround());
    ASSERT_NO_FATAL_FAILURE(BringTheHero());
    ASSERT_NO_FATAL_FAILURE(MakeAClassOfCoins());
    ASSERT_NO_FATAL_FAILURE(AddAScoreLabel());
    ASSERT_NO_FATAL_FAILURE(WriteTheCoinSentence());
    ASSERT_NO_FATAL_FAILURE(TurnOnTheLeaderboard());
    ASSERT_NO_FATAL_FAILURE(SendTheScore());
    ASSERT_NO_FATAL_FAILURE(PlayIt());
    ASSERT_NO_FATAL_FAILURE(UndoAStep());
    ASSERT_NO_FATAL_FAILURE(QuitAndComeBack());
    // Declared outside the macro, which runs its statement in a block of its own; a variable
    // declared in there would be gone by the next line.
    std::string link;
    ASSERT_NO_FATAL_FAILURE(link = PublishIt());
    PlayTheLinkAsAnotherUser(link);
}

// One walk through the README: the language to load and the size of the window. It is a plain
// aggregate, so the list of walks can be written with braces.
struct Walk {
    const char* lang;
    QSize size;
};

// gtest finds this by the type of its argument and uses it to print the parameter of a failed
// walk, as in "ru 1024x600"; without it, it would print the raw bytes.
void PrintTo(const Walk& walk, std::ostream* out) {
    *out << walk.lang << ' ' << walk.size.width() << 'x' << walk.size.height();
}

/// The words of the README's steps as the product shows them in Russian; those that it does not translate, such as the
/// names of pictures and sounds, are the same.
const std::map<QString, QString> Russian{
    {"Make an account", "Создать аккаунт"},
    {"Sign up", "Регистрация"},
    {"New project", "Новая игра"},
    {"Wide", "Широкая"},
    {"Control Pad", "Джойстик"},
    {"Jump", "Прыжок"},
    {"Impact", "Столкновение"},
    {"Score", "Счёт"},
    {"Sensing", "Чувства"},
    {"Collides with", "Сталкивается с"},
    {"Coin class", "Coin (класс)"},
    {"any Coin", "любой Coin"},
    {"that Coin", "этот Coin"},
    {"Looks", "Вид"},
    {"Hide", "Спрятать"},
    {"Yes", "Да"},
    {"Add", "Прибавить"},
    {"Sound", "Звук"},
    {"Play sound", "Включить звук"},
    {"Play the effect", "Запустить эффект"},
    {"Stop", "Стоп"},
    {"Save", "Сохранить"},
    {"Leaderboard", "Таблица рекордов"},
    {"Is at least", "Не меньше, чем"},
    {"Send the score", "Отправить счёт"},
    {"Hold the left Ctrl key to stretch it one way only", "Держи левый Ctrl, чтобы растянуть только в одну сторону"},
};

/// "A first game in ten steps" of the README, as it is written there, in a window of each size that a classroom has,
/// in English and in Russian.
class Readme : public Journey, public testing::WithParamInterface<Walk> {
protected:
    // Hides the method of the base and is not virtual, so steps inherited from there would still
    // use the short names. The language and size keep the shots of the four walks apart: the first
    // is "journey-01-en-1366x768-01-account".
    void Rest(const QString& step) {
        Journey::Rest(QString("%1-%2x%3-%4").arg(GetParam().lang).arg(Width()).arg(Height()).arg(step));
    }
    static int Width() { return GetParam().size.width(); }
    static int Height() { return GetParam().size.height(); }
    /// What the product shows for those words of the README.
    static QString Say(const QString& words) {
        const auto russian = Russian.find(words);
        // Words without an entry come back unchanged, which is right for names such as "Coin" that
        // stay the same. The string_view makes this a comparison of text; two plain char pointers
        // would be compared by address.
        return GetParam().lang == std::string_view("ru") && russian != Russian.end() ? russian->second : words;
    }
    /// The words of each chip, each one as the product shows it.
    static std::string Said(std::initializer_list<QString> chips) {
        // Builds the form that Reading gives, so the two can be compared. In Russian the first
        // condition becomes "Finn the Fox|Чувства|Сталкивается с|любой Coin".
        QStringList words;
        for (const QString& chip : chips)
            words << Say(chip);
        return words.join('|').toStdString();
    }
    void Start(const How& how) {
        Launch(how);
        // Language and size are set after each launch, since both act on the running application;
        // the friend's launch goes through here for the same reason.
        Localization::I().LoadLocalization(GetParam().lang);
        ui->Resize(Width(), Height());
        ui->Settle();
    }
    void Carry(const QString& type, const QString& name, float x, float y) {
        // Only the text typed into the filter is translated. The entry itself is still found by
        // its English name: in Russian "Jump" is searched for as "Прыжок" and carried as "entry
        // Jump".
        Journey::Carry(type, name, Say(name), x, y);
    }
    void Choose(const QString& chip, std::initializer_list<QString> labels) {
        Press(chip);
        for (const QString& label : labels)
            Pick(Say(label));
        ui->Settle();
    }
    static ZSceneObject& Ground() { return Game::Find("Grass Ground"); }
    static Vec2 SizeOf(const ZSceneObject& object) {
        // Starts empty and not as a zero box, which would draw the union towards the origin. An
        // object without any renderer has the size 0.
        std::optional<Rect> bounds;
        for (const Renderer* picture : object.GetNode().GetComponentsInTree<Renderer>())
            bounds = bounds ? bounds->United(picture->Bounds()) : picture->Bounds();
        return bounds ? bounds->Size() : Vec2(0);
    }

    // 1. Start Zavvo, press "Make an account", choose a user name, give an e-mail address and a password.
    void MakeAnAccount() {
        Start({});
        ASSERT_TRUE(ui->WaitFor("LoginPanel"));
        EXPECT_EQ(ui->TextOf("LoginPanel/other"), Say("Make an account").toStdString());
        Press("LoginPanel/other");
        ui->Fill("SignupPanel/usernameInput", "ada");
        ui->Fill("SignupPanel/emailInput", "teacher@school.example");
        ui->Fill("SignupPanel/passwordInput", "Se&cret1");
        Rest("01-account");
        EXPECT_EQ(ui->TextOf("signupButton"), Say("Sign up").toStdString());
        ui->Click("signupButton");
        // The panel closes before the rest of the window has caught up, so the waits below it are
        // needed too before the next press.
        ASSERT_TRUE(ui->StepUntil([&] { return !ui->Shows("SignupPanel"); }));
        EXPECT_EQ(UserData::I().CurrentUser.handle, "ada");
        // The child's name widens the bar and moves "New project" aside, which on a busy computer may come between
        // the press and the release of the next step.
        ASSERT_TRUE(ui->StepUntil([&] { return ui->TextOf("profile") == "ada"; }));
        // And the feed takes no press while its games come, behind its spinner, which may be after the name.
        WaitForNetwork();
        ASSERT_TRUE(ui->StepUntil([&] { return !ui->Shows("feedLoading"); }));
        ui->Settle();
    }

    // 2. Press "New project" and choose "Wide".
    void NewWideProject() {
        ASSERT_TRUE(ui->WaitFor("newProject"));
        EXPECT_EQ(ui->TextOf("newProject"), Say("New project").toStdString());
        // The button may still be on the move as the bar fills, so the press goes to where it
        // comes to rest.
        ui->ClickAt(RestingPointOf("newProject"));
        WaitForScene(SceneNames::Editor);
        ASSERT_TRUE(ui->WaitFor("OrientationPanel/landscape"));
        EXPECT_EQ(ui->TextOf("OrientationPanel/landscape"), Say("Wide").toStdString());
        Press("OrientationPanel/landscape");
        Rest("02-new-project");
    }

    // 3. Press "Library", open "Backgrounds" and drag one onto the stage.
    void ABackground() {
        Carry("background", "Meadow", 0.5f, 0.5f);
        Rest("03-background");
        EXPECT_EQ(Game::System().Get("BackgroundImageUUID").ToText(), "backgroundMeadow");
    }

    // 4. "Grass Ground" from "Artwork" at the bottom, stretched wide with the left Ctrl key held.
    void StretchedGround() {
        Carry("image", "Grass Ground", 0.5f, 0.08f);
        Press("LibraryPanel/close");
        // The handle belongs to the selected object, so the ground is selected again on the full
        // stage before the handle's place is read.
        ui->ClickAt(InFrame(0.5f, 0.08f));
        ui->Settle();
        const Vec2 before = SizeOf(Ground());
        const QPoint handle = ui->PointOf("resizeHandle");
        EXPECT_FALSE(ui->Shows("stretchHint"));
        // The key goes down before the handle is pressed and comes up only after its release, so
        // that the whole pull, its last move included, stretches one way.
        ui->KeyDown(Qt::Key_Control);
        ui->Press(handle);
        // The pull is cut into ten moves and paused after five, as the hint shows only while the
        // handle is held. It covers a sixth of the width: at 1366 that is 227 pixels, so the moves
        // reach 22, 45, 68, 90 and 113 here and 227 in the end.
        for (int move = 1; move <= 5; ++move)
            ui->MoveTo(handle + QPoint(Width() / 6 * move / 10, 0));
        ui->Settle();
        Rest("04-stretching");
        ASSERT_TRUE(ui->Shows("stretchHint")) << "While the handle is pulled, the stage says how to stretch";
        EXPECT_EQ(ui->TextOf("stretchHint"), Say("Hold the left Ctrl key to stretch it one way only").toStdString());
        for (int move = 6; move <= 10; ++move)
            ui->MoveTo(handle + QPoint(Width() / 6 * move / 10, 0));
        ui->Release(handle + QPoint(Width() / 6, 0));
        ui->KeyUp(Qt::Key_Control);
        ui->Settle();
        EXPECT_FALSE(ui->Shows("stretchHint"));
        Rest("04-ground");
        const Vec2 after = SizeOf(Ground());
        EXPECT_GT(after.x, before.x * 1.3f) << "wider";
        // The height may change by a twentieth at most, while the width has to grow by three
        // tenths; a pull that scaled both would fail here.
        EXPECT_NEAR(after.y, before.y, before.y * 0.05f) << "and no taller";
    }

    // 5. The hero from the same group, with physics that never turns, a Control Pad and a Jump.
    void AHero() {
        // No type is given, so the search stays in the group that the ground was taken from. A
        // step put in between that opens another group would leave the fox out of reach.
        Carry("", "Finn the Fox", 0.15f, 0.4f);
        Inspect(0.15f, 0.4f, "physics");
        Press("usePhysics");
        Press("view/Lock Rotation");
        Carry("behavior", "Control Pad", 0.15f, 0.4f);
        Carry("behavior", "Jump", 0.15f, 0.4f);
        Inspect(0.15f, 0.4f, "behaviors");
        Rest("05-hero");
        EXPECT_TRUE(Hero().GetBehaviorByClassName("Z8DirectionMoveBehavior"));
        EXPECT_TRUE(Hero().GetBehaviorByClassName("ZJumpBehavior"));
    }

    // 6. A coin from "Artwork" again, in a new class "Coin", copied with "Make a copy".
    void Coins() {
        // All three coins are placed at the same height, 0.25, to the right of the hero, so that
        // one run along the ground can take them all.
        Carry("image", "Coin", 0.4f, 0.25f);
        Inspect(0.4f, 0.25f, "classes");
        Press("newClass");
        ui->Type("Coin");
        Press("TabsPanel/save");
        for (const QPoint place : {InFrame(0.6f, 0.25f), InFrame(0.8f, 0.25f)}) {
            ui->ClickAt(InFrame(0.4f, 0.25f));
            ui->Settle();
            Press("duplicate");
            ui->Drag(InFrame(0.4f, 0.25f), place);
            ui->Settle();
        }
        Rest("06-coins");
        // Qualified, because this step has the same name as the base's list of coins and hides it.
        ASSERT_EQ(Journey::Coins().size(), 3u);
    }

    // 7. "Score" from "Interface & Text", the sound "Coin" on a coin and the effect "Impact" on the hero.
    void ScoreSoundAndEffect() {
        Carry("guielement", "Score Label", 0.1f, 0.9f);
        // Must come before the next Carry, which would filter this entry away. The entry's name
        // and its words differ: "Score Label" is shown as "Score".
        EXPECT_EQ(ui->TextOf("entry Score Label"), Say("Score").toStdString());
        Carry("sfx", "Coin", 0.4f, 0.25f);
        Carry("effects", "Impact", 0.15f, 0.4f);
        Press("LibraryPanel/close");
        Rest("07-score-sound-effect");
        EXPECT_NO_THROW(Game::Find("Score Label"));
        EXPECT_TRUE(Hero().GetBehaviorByClassName("ZParticleBangBehavior"));
    }

    // 8. The sentence of the coins.
    void TheCoinSentence() {
        Press("events");
        Choose("condition0/object", {"Finn the Fox", "Sensing", "Collides with", "Coin class"});
        Choose("action0/object", {"that Coin", "Looks", "Hide", "Yes"});
        Press("action0/add");
        Choose("action1/object", {"Score Label", "Score", "Add"});
        ui->Fill("DialogboxPanel/widget/field", "1");
        Press("ConfirmButton");
        Press("action1/add");
        Choose("action2/object", {"that Coin", "Sound", "Coin", "Play sound"});
        Press("action2/add");
        // Offered only because the effect was dropped on the hero in the step before.
        Choose("action3/object", {"Finn the Fox", "Impact", "Play the effect"});
        Rest("08-sentence");
        EXPECT_EQ(Reading("condition0"), Said({"Finn the Fox", "Sensing", "Collides with", "any Coin"}));
        EXPECT_EQ(Reading("action1"), Said({"Score Label", "Score", "Add", "1"}));
        EXPECT_EQ(Reading("action3"), Said({"Finn the Fox", "Impact", "Play the effect"}));
        Press("EventEditorPanel/back");
    }

    // 9. Play: run with D, jump with Space while running, take the coins; Stop; undo a step.
    void PlayStopAndUndo() {
        const Vec2 start = Game::PositionOf(Hero());
        ASSERT_TRUE(ui->WaitFor("play"));
        // The leaderboard is turned on only in the next step, so play starts at once here, without
        // the question about saving that PlayIt answers.
        Press("play");
        ui->Step(30);
        Rest("09-playing");
        const float ground = Game::PositionOf(Hero()).y;
        // The key stays down through the jump until the coins are taken, so the jump is tested on
        // a running hero.
        ui->KeyDown(Qt::Key_D);
        ui->Step(5);
        ui->Key(Qt::Key_Space);
        float highest = ground;
        for (int frame = 0; frame < 30; ++frame) {
            ui->Step();
            highest = std::max(highest, Game::PositionOf(Hero()).y);
        }
        EXPECT_GT(highest, ground + 0.5f) << "It jumps while running";
        // A place past 20 ends the run if a coin was missed, and the score check after it then
        // shows how many were taken.
        ASSERT_TRUE(ui->StepUntil([&] { return Score() >= 3 || Game::PositionOf(Hero()).x > 20; }));
        ui->KeyUp(Qt::Key_D);
        Rest("09-coins-taken");
        EXPECT_EQ(Score(), 3);
        EXPECT_GT(Game::PositionOf(Hero()).x, start.x + 1);
        EXPECT_EQ(ui->TextOf("stop"), Say("Stop").toStdString());
        Press("stop");
        ASSERT_TRUE(ui->StepUntil([] { return !Game::Scene().Play().IsRunning(); }));
        EXPECT_NEAR(Game::PositionOf(Hero()).x, start.x, 0.01);

        // Taken after the stop, when play no longer changes the scene, so that the removal and its
        // undo are all that lies between the two documents.
        const Json before = SavedGame();
        ui->ClickAt(InFrame(0.8f, 0.25f));
        ui->Settle();
        Press("removeObject");
        EXPECT_EQ(Journey::Coins().size(), 2u);
        Press("undo");
        Rest("09-undone");
        EXPECT_EQ(Journey::Coins().size(), 3u);
        EXPECT_EQ(SavedGame(), before) << "and the undo took back just that";
    }

    // 10. The leaderboard, a sentence that sends the score, and "Save", a name and "Publish".
    void LeaderboardAndPublish() {
        Press("world");
        Press("GlobalTabsPanel/leaderboard");
        Press("useLeaderboard");
        // The list shows the translated word, so it is looked up through Say.
        ChooseFromList("Source/list", Say("Score"));
        Press("GlobalTabsPanel/close");
        Press("events");
        Press("addEvent");
        Choose("card1/condition0/object", {"Score Label", "Score", "Is at least"});
        // Three coins are on the stage, so here the score is sent only when the last of them is
        // taken.
        ui->Fill("DialogboxPanel/widget/field", "3");
        Press("ConfirmButton");
        Choose("card1/action0/object", {"Leaderboard", "Leaderboard", "Send the score"});
        Rest("10-send-score");
        Press("EventEditorPanel/back");
        EXPECT_EQ(ui->TextOf("settings"), Say("Save").toStdString());
        Press("settings");
        ui->Fill("titleInput", "Coin Hop");
        ui->Click("publish");
        ASSERT_TRUE(ui->WaitFor("MessagePanel/message"));
        Rest("10-published");
        EXPECT_EQ(MessagePanel::message, "dsc_share_clipboard");
        // Closes the message by key, so that nothing stands open when the friend's launch follows.
        ui->Key(Qt::Key_Return);
        ui->Settle();
    }

    /// A friend on the same server finds it among the new games.
    void AFriendFindsIt() {
        // A second user on a second computer, who is given no link: the game has to turn up in the
        // feed by itself.
        Start({.user = "mika", .computer = "second"});
        ASSERT_TRUE(ui->WaitFor("switchFeed"));
        WaitForNetwork();
        ui->Settle();
        Rest("11-friend");
        ui->Click("switchFeed");
        WaitForScene(SceneNames::Discovery);
        WaitForNetwork();
        ui->Settle();
        Press("New");
        WaitForNetwork();
        ui->Settle();
        Rest("11-new-games");
        ASSERT_TRUE(ui->Shows("card"));
        // The first card among the new games must be the one just published.
        EXPECT_EQ(ui->TextOf("card"), "Coin Hop");
        Press("card");
        WaitForScene(SceneNames::Player);
        ASSERT_TRUE(ui->WaitFor("LoadingManager/play"));
        EXPECT_EQ(ui->TextOf("LoadingManager/title"), "Coin Hop");
    }
};

TEST_P(Readme, TheFirstGameInTenStepsRunsJumpsCountsCoinsAndReachesAFriend) {
    // The steps run in the README's order. Each is wrapped but the last, after which there is
    // nothing left to hold back.
    ASSERT_NO_FATAL_FAILURE(MakeAnAccount());
    ASSERT_NO_FATAL_FAILURE(NewWideProject());
    ASSERT_NO_FATAL_FAILURE(ABackground());
    ASSERT_NO_FATAL_FAILURE(StretchedGround());
    ASSERT_NO_FATAL_FAILURE(AHero());
    ASSERT_NO_FATAL_FAILURE(Coins());
    ASSERT_NO_FATAL_FAILURE(ScoreSoundAndEffect());
    ASSERT_NO_FATAL_FAILURE(TheCoinSentence());
    ASSERT_NO_FATAL_FAILURE(PlayStopAndUndo());
    ASSERT_NO_FATAL_FAILURE(LeaderboardAndPublish());
    AFriendFindsIt();
}

INSTANTIATE_TEST_SUITE_P(, Readme,
                         testing::Values(Walk{"en", {1366, 768}}, Walk{"en", {1024, 600}}, Walk{"ru", {1366, 768}},
                                         Walk{"ru", {1024, 600}}),
                         [](const auto& info) {
                             const Walk& walk = info.param;
                             // A test's name may hold only letters, digits and underscores, and
                             // must be unique. English is left out of it, so the names are
                             // "1366x768" and "ru1366x768".
                             return fmt::format("{}{}x{}", walk.lang == std::string_view("en") ? "" : walk.lang,
                                                walk.size.width(), walk.size.height());
                         });

} // namespace
} // namespace zavvo
