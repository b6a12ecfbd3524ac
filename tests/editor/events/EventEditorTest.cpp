/*
 * Drives the event editor as a user would, by tapping chips and picker items, and checks both what
 * the page reads and what the game stores. A test builds rules in code or starts with none, calls
 * Open, edits through Choose and Pick, and then compares Reading with Sentences, SavedGame or
 * UndoSteps. Chips are addressed by card, row and part, as in card1/action0/method, with numbers
 * from zero. The order of steps matters: the page needs frames to settle before its state is read,
 * and undo checks count from the snapshot that Open takes.
 */
#include "editor/events/EventEditorPanel.h"
#include "editor/events/EventSentenceUI.h"
#include "editor/events/PhraseUI.h"
#include "platform/files/Paths.h"
#include "services/assets/AssetsLoader.h"
#include "support/screen/EditorTest.h"
#include "support/server/TestServer.h"
#include "ui/localization/Localization.h"

#include <fstream>

namespace zavvo {
namespace {

using testing::ElementsAre;

class EventEditor : public EditorTest {
protected:
    // The snapshot comes first, so that what the test has built is already recorded and does not
    // become part of the first edit's undo step.
    void Open() {
        Snapshot();
        ui.Click("events");
        ui.Step(2);
    }
    /// Taps a chip, and then these items of the picker.
    void Choose(const QString& chip, std::initializer_list<QString> labels) {
        ui.Click(chip);
        ui.Settle();
        // With an empty list this only opens the picker and leaves it open for the test to
        // inspect.
        for (const QString& label : labels)
            Pick(label);
        ui.Settle();
    }
    // Looks for the item while scrolling the picker from 0 to 1900 in steps of 100, with a frame
    // after each so that the rows can follow. The comma makes both calls the loop's body. An item
    // already in view is clicked without scrolling.
    void Pick(const QString& label) {
        const QString item = "DialogboxPanel/items/=" + label;
        for (int turn = 0; turn < 20 && !ui.Shows(item); ++turn)
            ui.Get("DialogboxPanel/items").setProperty("contentY", turn * 100), ui.Step();
        ui.Click(item);
    }
    // Joins the texts of the chips that are shown and skips the rest. A result such as
    // "System|Choose a topic" therefore also says that the method and parameter chips are hidden.
    std::string Reading(const QString& row) {
        std::string words;
        for (const char* chip : {"/object", "/category", "/method", "/parameter"}) {
            if (ui.Shows(row + chip))
                words += (words.empty() ? "" : "|") + ui.TextOf(row + chip);
        }
        return words;
    }
    static TextList Names() {
        TextList names;
        for (const auto& sentence : Sentences())
            names.push_back(sentence->name);
        return names;
    }
    /// Of the first sentence: its methods and operators.
    static TextList Conditions() {
        // Blocks come in stored order, which is postfix: two conditions joined by And read as
        // first, second, "And". A phrase with no method yet gives an empty string.
        TextList words;
        for (const auto& block : Sentences().at(0)->conditions)
            words.push_back(block->AsPhrase() ? block->AsPhrase()->methodName.Text() : block->BlockText());
        return words;
    }
};

// Goes the whole way from an empty game to a playing rule: the page supplies the blank rule, the
// picker fills it, and the running game obeys it.
TEST_F(EventEditor, AFirstRuleIsWrittenChipByChipAndPlays) {
    Place("Cat");
    Open();
    EXPECT_THAT(Names(), ElementsAre("Event 1"));
    EXPECT_EQ(ui.TextOf("EventEditorPanel/title"), "Events (1)");
    ui.Shot("events-empty");

    Choose("condition0/object", {"System", "Controls", "Key is pressed"});
    // Choosing the method does not close the picker; the same list now holds the keys.
    EXPECT_EQ(ui.Get("DialogboxPanel/items").property("count"), 51);
    ui.Shot("events-keys");
    Pick("Space");
    ui.Settle();
    EXPECT_FALSE(ui.Shows("DialogboxPanel"));
    EXPECT_EQ(Reading("condition0"), "System|Controls|Key is pressed|Space");
    // The key is saved with its type beside it, so the wording on the chip is not what gets
    // stored.
    EXPECT_THAT(SavedGame().dump(), testing::HasSubstr(R"([{"type":"Stagekit.KeyCode","value":"Space"}])"));

    Choose("action0/object", {"Cat", "Position", "Set X to"});
    ui.Shot("events-number");
    ui.Fill("DialogboxPanel/widget/field", "2.5");
    ui.Click("ConfirmButton");
    ui.Settle();
    EXPECT_EQ(Reading("action0"), "Cat|Position|Set X to|2.5");

    ui.Click("EventEditorPanel/back");
    ui.Click("play");
    ui.Step(2);
    // Two frames have passed without the key, so a rule that ran unasked would show here.
    EXPECT_EQ(PositionOf(Find("Cat")).x, 0);
    ui.Key(Qt::Key_Space);
    ui.Step(2);
    EXPECT_FLOAT_EQ(PositionOf(Find("Cat")).x, 2.5f);
}

TEST_F(EventEditor, ActionsReachTheMembersThatAConditionPickedOut) {
    ZSceneObject& fox = PlacePicture("heroFox", "Fox");
    PlacePicture("coin", "Gold").SetClass("Coin");
    ZGlobalNumberBehavior& score = AddNumber("Score");
    When(System(), "SceneStart").Do(System(), "SetBackgroundColor", Color(0.3f, 0.7f, 1)).sentence->name = "Sky";
    // The condition names a whole class, and that is what lets an action speak of "that Coin", the
    // member that was hit.
    When(fox, "CollidedWithObject", Every("Coin"))
        .And(System(), "RanShorterThan", 60.f)
        .Do(score, "Add", 1.f)
        .sentence->name = "Collect a coin";
    Open();
    ui.Click("card1/action0/add");
    Choose("card1/action1/object", {});
    EXPECT_EQ(Reading("card1/condition0"), "Fox|Sensing|Collides with|any Coin");
    // Compares the chip's lower edge, taken as 40 units below its top, with the top of the
    // picker's question: the picker must not cover the row being edited.
    EXPECT_LT(ui.Get("card1/action1").mapToScene({0, 40}).y(), ui.Get("question").mapToScene({}).y());
    ui.Shot("events-objects");
    Pick("that Coin");
    ui.ShotAtEverySize("events");
    for (const char* label : {"Looks", "Hide", "Yes"})
        Pick(label);
    EXPECT_EQ(Reading("card1/action1"), "that Coin|Looks|Hide|Yes");
    // The choice must reach the stored phrase as this flag and not just change the chip's text.
    EXPECT_TRUE(Sentences()[1]->actions[1]->AsPhrase()->affectedObjectEvent);
    ui.Settle();
    Choose("card0/action0/parameter", {});
    ui.Shot("events-color");
}

TEST_F(EventEditor, PlacedObjectsKeepTheirOwnNamesAndOnlyBuiltInOnesAreTranslated) {
    // The name is chosen because the French table has its own word for it, "Texte". An object's
    // name that went through translation by mistake would show that word.
    ZSceneObject& label = Place("Label");
    When(Place("Cat"), "CollidedWithObject", label).Do(label, "SetXPosition", 3.f);
    Localization::I().LoadLocalization("fr");
    ui.Settle();
    Open();
    EXPECT_EQ(ui.TextOf("action0/object"), "Label");
    EXPECT_EQ(ui.TextOf("condition0/parameter"), "Label");

    for (const QString chip : {"condition0/parameter", "action0/object"}) {
        SCOPED_TRACE(chip.toStdString());
        Choose(chip, {});
        // The picker's list is checked apart from the chip, since the two could differ in what
        // they translate.
        EXPECT_FALSE(ui.Shows("DialogboxPanel/items/=Texte"));
        Pick("Label");
        ui.Settle();
        EXPECT_EQ(ui.TextOf(chip), "Label");
    }
    // The built-in System does follow the language, so the same chip must now read in French.
    Choose("action0/object", {"Système"});
    EXPECT_EQ(ui.TextOf("action0/object"), "Système");
}

TEST_F(EventEditor, ChoosingAnEarlierChipEmptiesTheLaterOnes) {
    ZSceneObject& cat = Add("Cat");
    const auto sentence = AtStart().Do(cat, "SetXPosition", 3.f).sentence;
    // Held by reference through the edits below, so the checks see the stored phrase itself
    // change.
    const EventBlockPhrase& action = *sentence->actions[0]->AsPhrase();
    Open();

    Choose("action0/method", {"Go to object"});
    EXPECT_EQ(Reading("action0"), "Cat|Position|Go to object|Choose a value");
    // The rule held the number 3 for its old method. The new method needs an object, so the old
    // value has to go and the phrase stays invalid until one is chosen.
    EXPECT_FALSE(action.IsValid()) << "The number would be taken for the object";

    Choose("action0/object", {"System"});
    EXPECT_EQ(Reading("action0"), "System|Choose a topic");
    // Changing the object reaches further back than changing the method: the method is emptied as
    // well.
    EXPECT_TRUE(action.methodName.Empty());
    Pick("System");
    Pick("Restart the game");
    ui.Settle();
    EXPECT_EQ(Reading("action0"), "System|System|Restart the game");
    // This action takes no parameter, so it is complete with its method and the picker closes by
    // itself.
    EXPECT_TRUE(action.IsValid());
    EXPECT_FALSE(ui.Shows("DialogboxPanel"));
}

TEST_F(EventEditor, EachListStartsAtItsTop) {
    // Forty names, Brick 10 to Brick 49, make the list long enough that picking the last one
    // leaves it scrolled far down.
    for (int i = 10; i < 50; ++i)
        Add(fmt::format("Brick {}", i));
    Open();
    Choose("action0/object", {"Brick 49"});
    const auto isInSight = [&](const QString& label) {
        // Measured from the top of the list: a negative y means that the row is scrolled out
        // above, as it would be if the next list kept the old position.
        return ui.Get("DialogboxPanel/items/=" + label).mapToItem(&ui.Get("items"), {}).y() >= 0;
    };
    EXPECT_TRUE(isInSight("Angle"));
}

TEST_F(EventEditor, AWidgetStartsFromTheChipsValue) {
    ZSceneObject& fox = PlacePicture("heroFox", "Fox", {0.5f, 1});
    const std::pair<Symbol, Value> actions[] = {{Symbol("SetRotation"), 45.f},
                                                {Symbol("SetOpacity"), 30.f},
                                                {Symbol("SetPosition"), Vec3(1.5f, -2, 0)},
                                                {Symbol("SetColor"), Color(1, 0, 0)}};
    // All four actions go into one rule in the order of the table, so row n of the card belongs to
    // entry n.
    SentenceBuilder rule = AtStart();
    for (const auto& [action, value] : actions)
        rule.Do(fox, action, value);
    Open();
    for (int row = 0; const auto& [action, value] : actions) {
        Choose(QString("action%1/parameter").arg(row), {});
        // Some parameters open their widget at once, while others first offer a list in which the
        // widget is one item.
        if (!ui.Shows("ConfirmButton"))
            Pick("My own value");
        ui.Shot("events-" + QString::fromStdString(action.Text()));
        ui.Click("ConfirmButton");
        ui.Settle();
        // Nothing was changed in the widget, so confirming must give back exactly the stored
        // value. The row moves on here, after its last use in the turn.
        EXPECT_EQ(rule.sentence->actions[row++]->AsPhrase()->FirstParameter(), value) << action;
    }

    Choose("action2/method", {"Go to", "My own value"});
    EXPECT_EQ(ui.TextOf("widget/x/field"), "0.50") << "Where the fox stands";
    ui.Fill("widget/x/field", "3");
    ui.Fill("widget/y/field", "4");
    ui.Step(3);
    // Return in a field has to confirm the widget just as its button does.
    ui.Key(Qt::Key_Return);
    ui.Settle();
    EXPECT_EQ(Reading("action2"), "Fox|Position|Go to|3, 4");
}

TEST_F(EventEditor, ThePickerClosesWithItsChip) {
    AtStart().Do(System(), "RestartScene").Do(System(), "RestartScene");
    Open();
    // The ways run one after another on the same card, so each must leave it usable for the next.
    // Collapsing clicks twice to open the card again, and removing the row comes last because
    // action1 is gone afterwards.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"a second tap", [&] { ui.Click("action1/method"); }},
        {"Escape", [&] { ui.Key(Qt::Key_Escape); }},
        {"collapsing", [&] { ui.Click("collapse"), ui.Click("collapse"); }},
        {"removing the row", [&] { ui.Click("action1/remove"); }},
    };
    for (const auto& [way, close] : ways) {
        // Opening the picker at another chip first makes it move to action1, and it must then
        // close with the chip it moved to.
        Choose("condition0/object", {});
        Choose("action1/method", {});
        ASSERT_TRUE(ui.Shows("DialogboxPanel/=Restart the game")) << way;
        close();
        ui.Settle();
        EXPECT_FALSE(ui.Shows("DialogboxPanel")) << way;
        // Escape in particular must close only the picker and not the page behind it.
        EXPECT_TRUE(ui.Shows("EventEditorPanel")) << way;
    }
}

TEST_F(EventEditor, RowsKeepTheirOperatorsInPostfixOrder) {
    // Stored as SceneStart, SwipeUp, Or, SwipeDown, And. Removing the first row has to take the Or
    // with it, or an operator would be left with a single operand.
    AtStart().Or(System(), "SwipeUp").And(System(), "SwipeDown");
    Open();
    ui.Click("condition0/remove");
    EXPECT_THAT(Conditions(), ElementsAre("SwipeUp", "SwipeDown", "And"));
    // An operator chip joins a row to the one before it, so the row that has become first shows
    // none.
    EXPECT_FALSE(ui.Shows("condition0/operator"));

    ui.Click("condition1/operator");
    ui.Click("condition0/add");
    // The click turned And into Or, and the new row went to the end with an And of its own,
    // although the button of row 0 was used.
    EXPECT_THAT(Conditions(), ElementsAre("SwipeUp", "SwipeDown", "Or", "", "And"));
    ui.Click("condition1/remove");
    ui.Click("condition1/remove");
    EXPECT_THAT(Conditions(), ElementsAre("SwipeUp"));
    ui.Click("condition0/remove");
    // Removing the only row leaves an empty one in its place, so there is still something to fill
    // in.
    EXPECT_THAT(Conditions(), ElementsAre(""));
    EXPECT_EQ(Reading("condition0"), "Choose an object");
}

TEST_F(EventEditor, OpeningLeavesAStoredElseAlone) {
    const auto sentence = AtStart().Or(System(), "SwipeUp").sentence;
    // Index 2 is the operator, after its two operands.
    sentence->conditions[2]->AsOperator()->logicalOperator = EventBlockLogicalOp::LogicalOperator::Else;
    Open();
    // The chip reads OR for the stored Else; merely showing it must not write Or back.
    EXPECT_TRUE(ui.Shows("condition1/=OR"));
    EXPECT_THAT(Conditions(), ElementsAre("SceneStart", "SwipeUp", "Else"));
}

TEST_F(EventEditor, CopiesAreNumberedAndUndoneWithThePanelOpen) {
    AtStart().Do(System(), "RestartScene");
    Open();
    ui.Fill("card0/name", "Jump");
    ui.Click("card0/duplicate");
    ui.Click("card1/duplicate");
    // Copying the copy counts on from its number: Jump-c1 gives Jump-c2 and not Jump-c1-c1.
    EXPECT_THAT(Names(), ElementsAre("Jump", "Jump-c1", "Jump-c2"));

    // Leaves the picker open on the very card that the undo removes, so it must close along with
    // it.
    Choose("card2/condition0/method", {});
    ui.Click("EventEditorPanel/undo");
    ui.Settle();
    EXPECT_THAT(Names(), ElementsAre("Jump", "Jump-c1"));
    EXPECT_EQ(ui.TextOf("EventEditorPanel/title"), "Events (2)");
    EXPECT_FALSE(ui.Shows("DialogboxPanel"));

    // Editing after the undo shows that the cards are bound to the restored sentences. Only the
    // second may change; Conditions reads the first, which would change too if the copy shared its
    // blocks.
    Choose("card1/condition0/method", {"All the time"});
    EXPECT_EQ(Sentences()[1]->conditions[0]->AsPhrase()->methodName.Text(), "EveryFrame");
    EXPECT_THAT(Conditions(), ElementsAre("SceneStart"));
}

TEST_F(EventEditor, EveryChoiceIsAnUndoStepAndTheFirstUndoesTheOpening) {
    Open();
    // Four choices, so four undos: the three readings below and a last one that goes back past the
    // opening.
    Choose("condition0/object", {"System", "Controls", "Key is held", "A"});
    for (const char* reading :
         {"System|Controls|Key is held|Choose a value", "System|Controls|Choose what", "System|Choose a topic"}) {
        ui.Click("EventEditorPanel/undo");
        EXPECT_EQ(Reading("condition0"), reading);
    }
    ui.Click("EventEditorPanel/undo");
    EXPECT_FALSE(ui.Shows("EventEditorPanel"));
}

TEST_F(EventEditor, UndoOnTheStageTakesBackTheLastChoiceAndNotOnlyThePage) {
    AtStart().Do(System(), "RestartScene");
    Open();
    Choose("condition0/method", {"All the time"});
    ui.Click("EventEditorPanel/back");
    ui.Settle();
    // This is the stage's own undo button. Closing the page must not count as the step to take
    // back, and the undo brings the page up again to show what changed.
    ui.Click("undo");
    ui.Settle();
    EXPECT_THAT(Conditions(), ElementsAre("SceneStart"));
    EXPECT_TRUE(ui.Shows("EventEditorPanel")) << "where the change was made";
    ui.Click("EventEditorPanel/redo");
    ui.Settle();
    EXPECT_THAT(Conditions(), ElementsAre("EveryFrame"));
}

TEST_F(EventEditor, LookingAtTheEventsOfAGameWithoutAnyLeavesItAsItWas) {
    Snapshot();
    const int steps = UndoSteps();
    const Json before = SavedGame();
    // The second look would catch a blank rule left behind by the first.
    for (int look = 0; look < 2; ++look) {
        Open();
        EXPECT_EQ(Reading("condition0"), "Choose an object") << "A first rule to fill in";
        ui.Click("EventEditorPanel/back");
        ui.Settle();
    }
    // The blank rule exists while the page is open and must be gone once it closes, with no undo
    // step and no difference in the saved game.
    EXPECT_THAT(Sentences(), testing::IsEmpty());
    EXPECT_EQ(UndoSteps(), steps);
    EXPECT_EQ(SavedGame(), before);
}

/// The picker scrolls a row that it would cover into sight, and the list stays there when it closes: the rows under the
/// pointer are the ones that the child saw.
TEST_F(EventEditor, ClosingThePickerLeavesTheListWhereItWas) {
    for (int i = 0; i < 10; ++i)
        AtStart().Do(System(), "RestartScene");
    Open();
    ui.Settle();
    QQuickItem& list = ui.Get("cards");
    const auto scrolled = [&] { return list.property("contentY").toReal(); };
    // A chip near the bottom of the list's view, where the picker will come.
    const QString chip = "card2/action0/method";
    const QQuickItem& low = ui.Get(chip);
    // mapToItem gives a place within the view; adding the scroll offset turns it into a place
    // within the content.
    const qreal bottom = low.mapToItem(&list, QPointF(0, low.height())).y() + scrolled();
    // Puts the chip's lower edge at 95% of the view's height. With a height of 600 and an edge at
    // 1000 the offset is 1000 - 570 = 430. The maximum with 0 keeps the list from being pulled
    // above its start.
    list.setProperty("contentY", std::max(0.0, bottom - list.height() * 0.95));
    ui.Step(2);
    const qreal before = scrolled();
    Choose(chip, {});
    ASSERT_TRUE(ui.Shows("DialogboxPanel"));
    const qreal revealed = scrolled();
    EXPECT_GT(revealed, before) << "The row is above the picker";
    ui.Key(Qt::Key_Escape);
    ui.Settle();
    EXPECT_FALSE(ui.Shows("DialogboxPanel"));
    // Compared with the position after the reveal, not with the one before it: closing must not
    // scroll back.
    EXPECT_EQ(scrolled(), revealed);
}

TEST_F(EventEditor, EachEditOfACardIsOneStepThatUndoAndRedoKeep) {
    AtStart().Do(System(), "RestartScene");
    Open();
    // The edits run in this order on one game, each starting from what the redo of the one before
    // restored. The added action is removed again, and so is the added condition.
    const std::pair<const char*, std::function<void()>> edits[] = {
        {"renamed", [&] { ui.Fill("card0/name", "Jump"), ui.Key(Qt::Key_Return); }},
        {"renamed, and undone while typing", [&] { ui.Fill("card0/name", "Hop"); }},
        {"a condition added", [&] { ui.Click("condition0/add"); }},
        {"an action added", [&] { ui.Click("action0/add"); }},
        {"an action removed", [&] { ui.Click("action0/remove"); }},
        {"a condition removed", [&] { ui.Click("condition0/remove"); }},
        {"collapsed", [&] { ui.Click("card0/collapse"); }},
        {"opened", [&] { ui.Click("card0/collapse"); }},
        {"all collapsed", [&] { ui.Click("hideAll"); }},
    };
    for (const auto& [edit, make] : edits) {
        SCOPED_TRACE(edit);
        const int steps = UndoSteps();
        const Json before = SavedGame();
        make();
        ui.Step(2);
        const Json after = SavedGame();
        ui.Click("EventEditorPanel/undo");
        ui.Settle();
        // Read after the undo and still one higher: an undone step stays counted, as redo needs
        // it.
        EXPECT_EQ(UndoSteps(), steps + 1);
        // A diff prints just the paths that differ, where comparing two whole games would print
        // both.
        EXPECT_EQ(Json::diff(before, SavedGame()), Json::array());
        ui.Click("EventEditorPanel/redo");
        ui.Settle();
        EXPECT_EQ(Json::diff(after, SavedGame()), Json::array());
    }
    EXPECT_EQ(Sentences().at(0)->name, "Hop");
}

TEST_F(EventEditor, DeletingAsksFirst) {
    AtStart();
    Open();
    const int steps = UndoSteps();
    ui.Click("card0/delete");
    ui.Settle();
    ui.Shot("events-delete");
    ui.Click("DeleteDialogPanel/cancel");
    ui.Settle();
    // Opening the dialog and cancelling it must leave no step behind.
    EXPECT_EQ(UndoSteps(), steps);

    ui.Click("card0/delete");
    ui.Settle();
    ui.Click("DeleteDialogPanel/confirm");
    ui.Settle();
    // Zero, and no blank rule in its place: the page adds one when it opens on a game without
    // rules, not when the last rule is deleted.
    EXPECT_EQ(ui.TextOf("EventEditorPanel/title"), "Events (0)");
    EXPECT_EQ(UndoSteps(), steps + 1);
    ui.Shot("events-none");
}

TEST_F(EventEditor, ALongListScrollsToANewRuleAndCollapses) {
    for (int i = 0; i < 30; ++i)
        AtStart().Do(System(), "RestartScene");
    Open();
    // The card is far below the view and so not shown, which gives the later check for card30 its
    // meaning.
    EXPECT_FALSE(ui.Shows("card20"));
    ui.Click("card1/duplicate");
    ui.Step(3);
    // Thirty rules have the indices 0 to 29, so the copy of card1 is added at the end as card30,
    // and the list has to scroll there by itself.
    EXPECT_TRUE(ui.Shows("card30/condition0"));

    ui.Click("card30/collapse");
    // One card is collapsed already. The button must collapse the others and not flip each card's
    // state.
    ui.Click("hideAll");
    EXPECT_TRUE(std::ranges::all_of(Sentences(), &EventSentence::isHidden));
    EXPECT_FALSE(ui.Shows("condition0"));
    ui.Click("hideAll");
    EXPECT_TRUE(std::ranges::none_of(Sentences(), &EventSentence::isHidden));
}

TEST_F(EventEditor, TheWheelScrollsOverACard) {
    for (int i = 0; i < 10; ++i)
        AtStart();
    Open();
    // Points at 80% of the row's width and half its height, so the wheel turns over a card's
    // content and not over empty list. Negative notches scroll down.
    ui.Wheel(ui.PointOf("card1/condition0", {0.8, 0.5}), -3);
    EXPECT_TRUE(ui.StepUntil([&] { return ui.Get("cards").property("contentY").toReal() > 0; }));
}

TEST_F(EventEditor, EachKindOfVariableStandsInForAValue) {
    ZSceneObject& cat = Add("Cat");
    // The entries are built in order, so card n holds the rule of entry n. Number, time and angle
    // share an action that takes a plain number, while the position and the text need actions of
    // their own.
    const std::tuple<const char*, GlobalParamType, SentenceBuilder> uses[] = {
        {"Score", GlobalParamType::Number, AtStart().Do(cat, "SetXPosition", 0.f)},
        {"Clock", GlobalParamType::Time, AtStart().Do(cat, "SetXPosition", 0.f)},
        {"Aim", GlobalParamType::Angle, AtStart().Do(cat, "SetXPosition", 0.f)},
        {"Home", GlobalParamType::Coord, AtStart().Do(cat, "SetPosition", Vec3(0))},
        {"Motto", GlobalParamType::Text, AtStart().Do(System(), "LoadURL", "")},
    };
    for (const auto& [name, type, rule] : uses)
        ZGlobalParametersManager::I().AddUserParam(name, type);
    ui.Resize(1024, 1000);
    Open();
    for (int card = 0; const auto& [name, type, rule] : uses)
        Choose(QString("card%1/action0/parameter").arg(card++), {name});
    // Opens the widget over a variable but does not confirm it, so Score must still be in place
    // after the reload below.
    Choose("card0/action0/parameter", {"My own value"});
    EXPECT_TRUE(ui.Shows("ConfirmButton"));

    Reload();
    ui.Step(2);
    for (int card = 0; const auto& [name, type, rule] : uses)
        EXPECT_EQ(ui.TextOf(QString("card%1/action0/parameter").arg(card++)), name);
}

TEST_F(EventEditor, APictureThatComesTooLateIsDropped) {
    ZSceneObject& fox = PlacePicture("heroFox", "Fox");
    When(fox, "CollidedWithObject", Add("Wall")).Do(fox, "SetHidden", true);
    const TestServer server;
    AssetsLoader::I().UseServer();

    // No frame passes, so the server cannot have answered yet.
    EventEditorPanel& panel = EventEditorPanel::I();
    panel.Show(true);
    // Both chips name the fox and wait for the same picture. One keeps its object, and the other
    // is changed before the picture arrives.
    const BlockUI& kept = panel.Card(0).Condition(0).Block(BlockType::Object);
    BlockUI& changed = panel.Card(0).Action(0).Block(BlockType::Object);
    changed.Press();
    // Acts as the picker would for the pressed chip and swaps the fox for System while the request
    // is still open.
    panel.UpdateBlock(Value(System().ThisObject()));
    ASSERT_FALSE(kept.property("picture").isValid());

    // The picture on the unchanged chip proves that the answer has come; without this wait the
    // next check would pass too early.
    ASSERT_TRUE(ui.StepUntil([&] { return kept.property("picture").isValid(); }));
    ui.Settle();
    EXPECT_FALSE(changed.property("picture").isValid());
    // The picker must also have moved on to the topics of System and not still be listing objects.
    EXPECT_TRUE(ui.Shows("DialogboxPanel/=Background"));
    EXPECT_FALSE(ui.Shows("DialogboxPanel/=Fox"));
}

TEST_F(EventEditor, LookingAtASampleGameChangesNothing) {
    const std::filesystem::path folder = Paths::Share() / "samples";
    // Sample games are optional in a build, so their absence skips the test and does not fail it.
    if (!std::filesystem::exists(folder / "samples.json"))
        GTEST_SKIP() << "This build has no sample games";
    const Json index = Json::parse(std::ifstream(folder / "samples.json"));
    for (const Json& game : index.at("games")) {
        const std::string file = game.at("document");
        Load(Json::parse(std::ifstream(folder / file)).dump());
        ui.Step(3);
        // Taken after loading and before the page opens, so changes made by loading itself do not
        // count. Just the first scene's events are compared.
        const Json before = SavedGame().at("Scenes").at(0).at("Events");
        Open();
        ui.Shot("events-" + QString::fromStdString(game.at("id")));
        ui.Click("EventEditorPanel/back");
        EXPECT_EQ(SavedGame().at("Scenes").at(0).at("Events"), before) << file;
    }
}

TEST_F(EventEditor, TheStageRestsOnlyWhileItIsCovered) {
    Open();
    ui.Click("EventEditorPanel/back");
    // The same four seconds are spent on the stage and then under the page, so it is the cover and
    // not the passing time that switches the camera off.
    StepSeconds(4);
    EXPECT_TRUE(Scene().View().SceneCamera()->Enabled());
    Open();
    StepSeconds(4);
    EXPECT_FALSE(Scene().View().SceneCamera()->Enabled());
    ui.Key(Qt::Key_Escape);
    // No frame passes between the key and this check: the camera has to be back at once, or the
    // stage would appear without a picture.
    EXPECT_TRUE(Scene().View().SceneCamera()->Enabled());
}

} // namespace
} // namespace zavvo
