/*
 * Holds, carries and drops library entries in the running application, then reads the scene, the
 * saved game or the panels to see what became of them. Much of it goes through the fixture's
 * Carry, which searches for an entry, holds it until it is picked up and drops it at a fraction of
 * the game's frame, so that a place stays the same when the stage is framed anew. Objects() gives
 * the names in the order of the scene, where a second "Cat" is called "Cat 2". Loading and
 * gestures take steps of the application, so the helpers settle or wait between one action and the
 * next.
 */
#include "LibraryFixture.h"
#include "editor/stage/ObjectHighlighter.h"
#include "runtime/behaviour/BehaviorCatalogue.h"
#include "screens/library/LibraryAssetHolder.h"
#include "screens/library/LibraryAssetItem.h"
#include "ui/localization/Localization.h"

#include <QTest>

namespace zavvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Library, PicturesBecomeObjectsExceptOverTheTrashAndOutliveARestart) {
    Carry("image", "Cat", Left);
    // Relies on the filter that Carry filled: the library comes back after the drop still showing
    // the entry.
    PickUp("Cat");
    EXPECT_FALSE(ui->Shows("LibraryPanel"));
    ui->MoveTo(Right.Point());
    ui->Shot("library-drag");
    DropAt(Right);
    EXPECT_THAT(Objects(), ElementsAre("Cat", "Cat 2"));
    // OnStage::Point rounds to whole pixels, which shifts the aim by at most half a pixel each
    // way, about 0.71 along the diagonal. A distance below 1 is therefore an exact hit.
    const QPointF placed = StageSpace::WorldToWindow(GameBuilder::Find("Cat 2").GetNode().Position());
    EXPECT_LT(StageSpace::Distance(placed, Right.Point()), 1);

    PickUp("Cat");
    DropAt(ui->PointOf("trash"));
    EXPECT_FALSE(ui->Shows("trash"));
    // A background sets a property of the scene and adds no object, so it is read through
    // Background() and the list of objects stays as it was.
    Carry("background", "Meadow", Left);
    EXPECT_THAT(Objects(), ElementsAre("Cat", "Cat 2"));
    Carry("guielement", "Label", OnStage{0.5f, 0.7f});
    // Takes back the label alone. The background was dropped just before it and has to remain.
    ui->Click("undo");
    EXPECT_THAT(Objects(), ElementsAre("Cat", "Cat 2"));
    EXPECT_EQ(Background(), "backgroundMeadow");

    // Nothing is saved by hand before this second launch: the objects and the background have to
    // come back from what the application stored by itself.
    Launch();
    WaitForScene("EditorScene");
    WaitForNetwork();
    EXPECT_THAT(Objects(), ElementsAre("Cat", "Cat 2"));
    EXPECT_EQ(Background(), "backgroundMeadow");
}

TEST_F(Library, ABehaviourAnEffectAndASoundGoToTheObjectUnderThePointer) {
    Carry("image", "Cat", Left);
    Carry("image", "Cat", Right);
    // A picture's object has behaviours from the start, so the later counts are compared with this
    // number and not with zero.
    const std::size_t plain = GameBuilder::Find("Cat").Behaviors().size();

    Search("behavior", "Jump");
    PickUp("Jump");
    ui->MoveTo(Left.Point());
    ui->Settle();
    EXPECT_TRUE(ObjectHighlighter::I().Visible());
    ui->Shot("library-highlight");
    // High above both cats, which stand at half the height, so this Jump lands on no object. The
    // counts below would show it if it had gone to one of them.
    DropAt(OnStage{0.5f, 0.9f});
    EXPECT_FALSE(ObjectHighlighter::I().Visible());

    Carry("behavior", "Jump", Right);
    Carry("effects", "Fire", Right);
    Carry("sfx", "Boing", Right);
    // The same sound again adds nothing: of the four drops on the right, Jump, Fire and one Boing
    // count, which makes plain + 3.
    Carry("sfx", "Boing", Right);
    EXPECT_EQ(GameBuilder::Find("Cat").Behaviors().size(), plain);
    EXPECT_EQ(GameBuilder::Find("Cat 2").Behaviors().size(), plain + 3);

    Inspect(Right, "behaviors");
    EXPECT_TRUE(ui->Shows("TabsPanel/=Jump"));
    EXPECT_FALSE(ui->Shows("dropHint"));
    Press("TabsPanel/effects");
    EXPECT_TRUE(ui->Shows("TabsPanel/=Fire"));
    Press("TabsPanel/sounds");
    EXPECT_TRUE(ui->Shows("TabsPanel/=Boing"));
}

TEST_F(Library, ASongDroppedOnAMemberOfAGroupGoesToTheGroup) {
    Carry("image", "Cat", Left);
    Carry("image", "Cat", Right);
    GroupManager& groups = GameBuilder::Scene().groupManager;
    const std::shared_ptr<ObjectGroup> group = groups.CreateGroup();
    for (const char* name : {"Cat", "Cat 2"})
        groups.AddToGroup(*group, GameBuilder::Find(name), false);

    // Carry left "Cat" in the filter, and the other types are hidden while a search is on.
    ui->Click("clearFilter");
    ui->Click("type sfx");
    ui->Click("category Songs");
    // Songs are of type "music" in the data although the screen lists them under "sfx", so Search
    // with the song's own type would not follow the path that a user takes.
    const LibraryEntry song = LibraryManager::I().GetTypeDataList("music").front();
    PickUp(QString::fromStdString(song->name));
    DropAt(Left);
    // The drop was aimed at "Cat", but the behaviour is looked for on the group's parent. The
    // assertion after it ends the test on null, before the pointer is used.
    const ZBehavior* sound = group->parent->GetComponent<ZSceneObject>()->GetBehaviorByClassName("ZSoundBehavior");
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->Get("AudioUUID").ToText(), song->id);
}

TEST_F(Library, ASecondBoardIsRefused) {
    Carry("guielement", "Arduino UNO", Left);
    EXPECT_FALSE(ui->Shows("ArduinoDropPanel"));
    PickUp("Arduino UNO");
    DropAt(Right);
    EXPECT_TRUE(ui->Shows("ArduinoDropPanel"));
    EXPECT_THAT(Objects(), ElementsAre("Arduino UNO"));
    ui->Shot("library-board");
}

TEST_F(Library, TheInspectorOpensItLockedAndTakesTheDropWhereverItLands) {
    Carry("image", "Cat", Left);
    Inspect(Left, "behaviors");
    // Taken while the inspector is open and the library closed, to be compared once the library
    // has opened in addition.
    const QRectF besideTheInspector = Stage();
    Press("TabsPanel/add");
    EXPECT_EQ(Stage(), besideTheInspector) << "Opened with the inspector, the library leaves the stage as it was";
    EXPECT_FALSE(ui->Get("type image").isEnabled());
    ui->Shot("library-locked");
    // The types are locked here, so the filter is filled directly: Search would first click a
    // type.
    ui->Fill("LibraryPanel/filter", "jump");
    PickUp("Jump");
    EXPECT_TRUE(ui->Shows("dropHint"));
    // The only object stands on the left, so this is empty stage. The behaviour goes to the
    // inspected object all the same.
    DropAt(Right);
    EXPECT_TRUE(ui->Shows("TabsPanel/=Jump"));

    Press("TabsPanel/appearance");
    Press("swapImage");
    EXPECT_TRUE(ui->Get("type shape").isEnabled());
    EXPECT_FALSE(ui->Get("type background").isEnabled());
    // While a picture is being swapped, a drop changes the inspected object: there is still one
    // "Cat", and the saved game now names the owl's picture.
    Carry("image", "Owl", Right);
    EXPECT_THAT(Objects(), ElementsAre("Cat"));
    EXPECT_THAT(GameBuilder::Save(), testing::HasSubstr("emojiOwl"));

    // Play closes the library without its close button, which would have ended the swapping.
    Press("play");
    Press("stop");
    Press("library");
    // The same gesture as above now adds an object, which shows that the swapping is over.
    Carry("image", "Owl", Right);
    EXPECT_THAT(Objects(), ElementsAre("Cat", "Owl"));
}

TEST_F(Library, TypesUnfoldAndTheSearchStaysInItsType) {
    EXPECT_FALSE(ui->Shows("category Animals"));
    ui->Click("type image");
    ui->Click("category Animals");
    // Ready waits until an entry's spinner is gone, so the positions are compared after both
    // pictures have loaded.
    EXPECT_LT(Ready("Bee").x(), Ready("Butterfly").x());
    Ready("Dolphin");
    ui->ShotAtEverySize("library");

    ui->Fill("LibraryPanel/filter", "PIZZAS");
    EXPECT_TRUE(ui->Shows("emptyHint"));
    // Turns "PIZZAS", which matches nothing, into "PIZZA", which finds "Pizza" whatever the case.
    ui->Key(Qt::Key_Backspace);
    EXPECT_TRUE(ui->Shows("entry Pizza"));
    EXPECT_FALSE(ui->Shows("type shape"));
    ui->Click("clearFilter");
    EXPECT_EQ(ui->TextOf("LibraryPanel/filter"), "");

    for (const QString type : {"shape", "background", "guielement", "effects", "sfx"}) {
        ui->Click("type " + type);
        EXPECT_TRUE(ui->StepUntil([&] { return !ui->Shows("grid/spinner"); }));
        // Checks both directions: the colour has to show for backgrounds and has to be absent for
        // the four other types.
        EXPECT_EQ(ui->Shows("backgroundColor"), type == "background");
        ui->Shot("library-" + type);
    }
}

TEST_F(Library, OffersEveryDeclaredBehaviourAndEffectFromTheFirstLaunch) {
    // The type is part of the key, as in "behavior: Jump", so that an effect of the same name
    // cannot stand in for a behaviour.
    std::set<std::string> offered;
    for (const std::string type : {"behavior", "effects"}) {
        for (const LibraryEntry& entry : LibraryManager::I().GetTypeDataList(type))
            offered.insert(type + ": " + entry->name);
    }
    // Gathered first and checked once, so that a failure lists all the absent names together.
    std::vector<std::string> missing;
    for (const CatalogueRow& row : CatalogueRows()) {
        if (!offered.contains(row.assetType + ": " + row.name))
            missing.push_back(row.assetType + ": " + row.name);
    }
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(Library, BehavioursAreInTheOrderOfTheNamesThatShow) {
    Localization::I().LoadLocalization("ru");
    ui->Settle();
    // The list's model is asked directly, without the grid. The entries keep their English names
    // in Russian too, so the order can be checked by those.
    LibraryAssetHolder holder;
    holder.UpdateItems("behavior", "");
    std::vector<std::string> names;
    for (int row = 0; row < holder.rowCount({}); ++row)
        names.push_back(holder.data(holder.index(row), Qt::UserRole).value<LibraryEntry>()->name);
    // "Джойстик" before "Плавный поворот", though "Angle Tweening" comes before "Control Pad".
    EXPECT_LT(std::ranges::find(names, "Control Pad"), std::ranges::find(names, "Angle Tweening"));
    // Without this, an absent "Angle Tweening" would go unnoticed: find would return the end,
    // which lies behind "Control Pad" anyway. An absent "Control Pad" already fails the comparison
    // above.
    EXPECT_NE(std::ranges::find(names, "Angle Tweening"), names.end());
}

TEST_F(Library, ASearchFindsTheNamesThatShowInTheLanguageThatItSpeaks) {
    Localization::I().LoadLocalization("ru");
    ui->Settle();
    // What is typed is Russian, in part or in another case, while the entry is looked up by its
    // English name. The last row searches in English with Russian on the screen.
    const struct {
        const char* type;
        const char* typed;
        const char* entry;
    } searches[] = {
        {"behavior", "ДЖОЙ", "Control Pad"},        {"behavior", "прыжок", "Jump"},
        {"effects", "столкнов", "Impact"},          {"guielement", "счёт", "Score Label"},
        {"behavior", "control pad", "Control Pad"},
    };
    for (const auto& search : searches) {
        SCOPED_TRACE(search.typed);
        Search(search.type, search.typed);
        EXPECT_TRUE(ui->StepUntil([&] { return ui->Shows(QString("entry ") + search.entry); }));
    }
}

TEST_F(Library, InAnUprightWindowItLeavesTheStageInSight) {
    ui->Resize(600, 960);
    ui->Settle();
    const QRectF stage = StageSpace::WorldToWindow(Rect::Around({0, 0}, GameBuilder::Scene().View().GameFrameSize()));
    // Window coordinates grow downwards, so a larger y than the stage's bottom means that the
    // library begins below it.
    EXPECT_GT(ui->PointOf("LibraryPanel/filter", {0, 0}).y(), stage.bottom());
    EXPECT_LE(ui->PointOf("grid", {0, 1}).y(), 960);
}

TEST_F(Library, InAWindowOfAClassroomTheWholeStageIsBesideItAndTakesADropAnywhere) {
    // The passes share one project. Each ends with the library open, which the next one closes,
    // and leaves its cat in the scene.
    for (const QSize size : {QSize(1024, 600), QSize(1024, 768), QSize(1366, 768)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width(), size.height()));
        ui->Resize(size.width(), size.height());
        ui->Settle();
        Press("LibraryPanel/close");
        const QRectF alone = Stage();
        Press("library");
        const QRectF beside = Stage();
        EXPECT_GT(beside.left(), ui->PointOf("grid", {1, 0.5}).x()) << "None of it is under the library";
        EXPECT_LT(beside.right(), size.width());
        EXPECT_GT(beside.width(), size.width() / 3) << "and it is large enough to aim at";

        // Its near edge, where the library lay over it before, and the dragged picture lands where it was aimed.
        const OnStage nearEdge{0.08f, 0.5f};
        Search("image", "Cat");
        PickUp("Cat");
        ui->MoveTo(nearEdge.Point());
        ui->Settle();
        EXPECT_EQ(Stage(), beside) << "The stage holds still while the library is closed for the drag";
        DropAt(nearEdge);
        // The last object is the one just dropped; from the second pass on, cats of earlier sizes
        // come before it.
        const QPointF placed =
            StageSpace::WorldToWindow(GameBuilder::Scene().SceneObjects().back()->GetNode().Position());
        EXPECT_LT(StageSpace::Distance(placed, nearEdge.Point()), 1);

        ui->Shot(QString("library-beside-%1x%2").arg(size.width()).arg(size.height()));

        // Clicked there, it is inspected in the library's place, and the stage is framed beside the inspector.
        ui->ClickAt(nearEdge.Point());
        ui->Settle();
        EXPECT_TRUE(ui->Shows("TabsPanel"));
        EXPECT_FALSE(ui->Shows("LibraryPanel"));
        EXPECT_EQ(Stage(), alone) << "as it was before the library opened";
        ui->Shot(QString("library-beside-%1x%2-inspected").arg(size.width()).arg(size.height()));
        Press("library");
    }
}

TEST_F(Library, OnlyAHoldPicksUpAndAFingerDragsLikeTheMouse) {
    const QPoint cell = ui->PointOf("grid", {0.25, 0.5});
    ASSERT_TRUE(ui->StepUntil([&] { return !ui->Shows("grid/spinner"); }));
    ui->ClickAt(cell);
    ui->Settle();
    EXPECT_FALSE(ui->Shows("trash"));
    // Moves up by 240 pixels without holding first, so the grid scrolls and no entry is picked up.
    ui->Drag(cell, cell - QPoint(0, 240));
    EXPECT_GT(ui->Get("grid").property("contentY").toReal(), 0);
    EXPECT_THAT(Objects(), IsEmpty());

    Search("image", "Cat");
    // The grid was scrolled a moment ago, so a new search has to bring it back to its top.
    EXPECT_TRUE(ui->Get("grid").property("atYBeginning").toBool());
    const QPoint cat = Ready("Cat");
    ui->Drag(cat, Right.Point());
    ui->Settle();
    EXPECT_THAT(Objects(), ElementsAre("Cat")) << "A quick drag to the side is no scrolling";

    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // The temporary sends its event when the statement ends, so the finger is already down during
    // the 24 steps, the same hold as in PickUp.
    QTest::touchEvent(&app->Window(), screen.get()).press(0, cat);
    ui->Step(24);
    QTest::touchEvent(&app->Window(), screen.get()).move(0, Left.Point());
    QTest::touchEvent(&app->Window(), screen.get()).release(0, Left.Point());
    ui->Settle();
    EXPECT_THAT(Objects(), ElementsAre("Cat", "Cat 2"));
}

TEST_F(Library, OneSoundIsPreviewedAtATimeUntilTheListChanges) {
    Search("sfx", "Power");
    ui->Click("entry Power Up/startPreview");
    ui->Click("entry Power Down/startPreview");
    EXPECT_TRUE(ui->Shows("entry Power Up/startPreview"));
    // Starting the second sound gave the first its start button back at once. This one gets its
    // own back when the sound has run to its end.
    EXPECT_TRUE(ui->WaitFor("entry Power Down/startPreview"));
    EXPECT_FALSE(ui->Shows("trash"));

    // Playback is started on the previewer itself, so that a sound is surely playing when the list
    // changes.
    auto* preview = ui->Get("entry Power Up").findChild<AudioPreviewer*>();
    preview->StartPlayback();
    EXPECT_TRUE(preview->IsPlaying());
    ui->Click("clearFilter");
    EXPECT_THAT(ui->FindAll("stopPreview"), IsEmpty());
}

} // namespace
} // namespace zavvo
