#include "editor/stage/EditorController.h"
#include "engine/scene/Scenes.h"
#include "screens/feed/FeedSceneManager.h"
#include "services/api/UserData.h"
#include "support/GameBuilder.h"
#include "support/app/AppTest.h"
#include "ui/dialogs/MessagePanel.h"
#include "ui/dialogs/YesNoPanel.h"
#include "ui/localization/Localization.h"
#include "ui/options/Help.h"
#include "ui/stack/ObjectList.h"
#include "ui/startup/TransitionManager.h"
#include "ui/windows/WindowManager.h"

#include <QRegularExpression>

#include <set>

namespace zavvo {
namespace {

constexpr QSize Sizes[] = {{1024, 768}, {1024, 600}, {1920, 1080}, {768, 1024}};
// Nothing to press is smaller than this, except where a scroll view cuts it.
constexpr qreal SmallestControl = 44;

/// The part of an item that shows: inside the window and every ancestor that clips. Empty when it is hidden.
QRectF Showing(const QQuickItem& item) {
    QRectF rect = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    for (const QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
        if (above->clip())
            rect &= above->mapRectToScene(QRectF(0, 0, above->width(), above->height()));
    }
    return rect;
}

bool Shown(const QQuickItem& item) {
    for (const QQuickItem* at = &item; at; at = at->parentItem()) {
        if (!at->isVisible() || at->opacity() <= 0)
            return false;
    }
    return item.width() > 0 && item.height() > 0;
}

QString NameOf(const QQuickItem& item) {
    const QString text = item.property("text").toString();
    return (item.objectName().isEmpty() ? QString(item.metaObject()->className()) : item.objectName()) +
           (text.isEmpty() ? "" : " \"" + text + '"');
}

/// What would trouble a child in a window: a control or text that leaves it, controls on top of each other, a control
/// too small for a finger, or a localization key in place of its text.
std::vector<std::string> FaultsIn(const QQuickItem& face, QSizeF window) {
    static const QRegularExpression RawKey("^(lbl|dsc|btn|ttl|tip|hint|msg)_[a-z0-9_]+$");
    const QRectF screen(QPointF(), window);
    std::vector<std::string> faults;
    std::vector<const QQuickItem*> controls;
    const std::function<void(const QQuickItem&)> visit = [&](const QQuickItem& item) {
        for (const QQuickItem* child : item.childItems()) {
            if (!Shown(*child) || Showing(*child).isEmpty())
                continue;
            const QRectF rect = Showing(*child);
            const bool isControl = child->inherits("QQuickAbstractButton");
            const bool isText = child->inherits("QQuickText") || child->inherits("QQuickTextEdit");
            if ((isControl || isText) && !screen.adjusted(-0.5, -0.5, 0.5, 0.5).contains(rect))
                faults.push_back(NameOf(*child).toStdString() + " reaches outside the window");
            if (isText && RawKey.match(child->property("text").toString()).hasMatch())
                faults.push_back(NameOf(*child).toStdString() + " shows a raw key");
            if (isText && child->property("truncated").toBool())
                faults.push_back(NameOf(*child).toStdString() + " is cut short");
            if (isControl) {
                const bool whole = rect == child->mapRectToScene(QRectF(0, 0, child->width(), child->height()));
                if (whole && std::min(rect.width(), rect.height()) < SmallestControl - 0.5)
                    faults.push_back(NameOf(*child).toStdString() + " is too small to press");
                controls.push_back(child);
            }
            visit(*child);
        }
    };
    visit(face);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const QRectF both = Showing(*controls[i]) & Showing(*controls[j]);
            const bool nested = controls[i]->isAncestorOf(controls[j]) || controls[j]->isAncestorOf(controls[i]);
            if (!nested && both.width() > 1 && both.height() > 1)
                faults.push_back(NameOf(*controls[i]).toStdString() + " lies on " + NameOf(*controls[j]).toStdString());
        }
    }
    return faults;
}

std::vector<QQuickItem*> ListsIn(QQuickItem& item) {
    std::vector<QQuickItem*> lists;
    for (QQuickItem* child : item.childItems()) {
        if (!Shown(*child))
            continue;
        if (child->inherits("QQuickFlickable"))
            lists.push_back(child);
        std::ranges::copy(ListsIn(*child), std::back_inserter(lists));
    }
    return lists;
}

/// Opens each window of each scene in a language at a size, checks it and keeps a shot of it.
class EveryWindow : public AppTest, public testing::WithParamInterface<std::tuple<const char*, QSize>> {
protected:
    static const char* Language() { return std::get<0>(GetParam()); }
    static QSize Size() { return std::get<1>(GetParam()); }

    void Start() {
        // A new account, so that the handle can be chosen.
        Launch({.user = "ada"});
        Localization::I().LoadLocalization(Language());
        ui->Resize(Size().width(), Size().height());
    }

    void Check(const QString& name, const std::string& shot) {
        ui->Step(30);
        SCOPED_TRACE(name.toStdString());
        QQuickItem* face = ui->Find(name);
        ASSERT_TRUE(face) << "does not show";
        EXPECT_THAT(FaultsAllThrough(*face, QSizeF(Size())), testing::IsEmpty());
        ui->Shot(QString::fromStdString(fmt::format("{}-{}-{}x{}", Language(), shot, Size().width(), Size().height())));
    }

    /// The faults of the face, with every row of its lists scrolled into view in turn: a list makes only the rows that
    /// show.
    std::set<std::string> FaultsAllThrough(QQuickItem& face, QSizeF window) {
        std::set<std::string> faults;
        const auto look = [&] {
            for (std::string& fault : FaultsIn(face, window))
                faults.insert(std::move(fault));
        };
        look();
        for (QQuickItem* list : ListsIn(face)) {
            const qreal start = list->property("contentY").toReal();
            const qreal top = list->property("originY").toReal();
            const qreal bottom = top + list->property("contentHeight").toReal() - list->height();
            for (qreal y = top; y < bottom + list->height() / 2; y += list->height() / 2) {
                list->setProperty("contentY", std::min(y, bottom));
                ui->Step(2);
                look();
            }
            list->setProperty("contentY", start);
            ui->Step(2);
        }
        return faults;
    }

    /// A kind of entry, with its categories listed beside the kinds.
    void CheckTheLibrarys(const char* type) {
        ui->Click("library");
        ui->Settle();
        ui->Click(QString("type ") + type);
        ui->Settle();
        Check("LibraryPanel", std::string("EditorScene-LibraryPanel-") + type);
    }

    /// A hero with the behaviours of a first game.
    static void AddTheHero() {
        ZSceneObject& hero = GameBuilder::Add("Hero", {0, 0}, {1, 1});
        for (const char* behavior :
             {"ZPhysicsBehavior", "Z8DirectionMoveBehavior", "ZJumpBehavior", "ZParticleBangBehavior"})
            GameBuilder::Give(hero, behavior);
    }

    /// The hero, in each tab of the inspector.
    void CheckTheInspectorsRows() {
        EditorController::I().SetSelectedObject(&GameBuilder::Find("Hero"));
        ui->Settle();
        for (const char* tab : {"appearance", "physics", "behaviors", "effects", "classes", "sounds"}) {
            OpenTab(QString("TabsPanel/") + tab);
            Check("TabsPanel", std::string("EditorScene-InspectorPanel-") + tab);
        }
        EditorController::I().SetSelectedObject(nullptr);
        ui->Settle();
    }

    /// The World panel in each of its tabs, the leaderboard's both off and on.
    void CheckTheWorldsTabs() {
        ui->Click("world");
        ui->Settle();
        for (const char* tab : {"viewport", "scenes", "variables", "leaderboard", "hierarchy"}) {
            OpenTab(QString("GlobalTabsPanel/") + tab);
            Check("GlobalTabsPanel", std::string("EditorScene-World-") + tab);
        }
        OpenTab("GlobalTabsPanel/leaderboard");
        ui->Click("useLeaderboard");
        ui->Settle();
        Check("GlobalTabsPanel", "EditorScene-World-leaderboard-on");
    }
    /// A tab that is on goes off when pressed.
    void OpenTab(const QString& tab) {
        if (!ui->Get(tab).property("selected").toBool())
            ui->Click(tab);
        ui->Settle();
        ASSERT_TRUE(ui->Get(tab).property("selected").toBool()) << tab.toStdString();
    }

    /// The picker's tiles for that hero: its topics, and what each offers, for the first condition and action.
    void CheckThePickersTiles() {
        ui->Click("events");
        ui->Settle();
        for (const char* row : {"condition0", "action0"}) {
            const auto topicsOfTheHero = [&] {
                ui->Click(QString(row) + "/object");
                ui->Settle();
                ui->Click("DialogboxPanel/items/=Hero");
                ui->Settle();
                return PickerItems().Items();
            };
            const int topics = static_cast<int>(topicsOfTheHero().size());
            ASSERT_GT(topics, 0);
            Check("DialogboxPanel", fmt::format("EditorScene-picker-{}-topics", row));
            for (int topic = 0; topic < topics; ++topic) {
                QObject* tile = topicsOfTheHero().at(topic);
                SCOPED_TRACE(tile->property("text").toString().toStdString());
                QMetaObject::invokeMethod(tile, "Select");
                ui->Settle();
                Check("DialogboxPanel", fmt::format("EditorScene-picker-{}-{}", row, topic));
            }
            ui->Click("DialogboxPanel/close");
            ui->Settle();
        }
        ui->Click("EventEditorPanel/back");
        ui->Settle();
    }
    const ObjectList& PickerItems() {
        QObject* picker = ui->Get("DialogboxPanel").property("controller").value<QObject*>();
        return *picker->property("items").value<ObjectList*>();
    }

    void CloseEveryWindow() {
        WindowManager& windows = WindowManager::I();
        for (const auto& open : windows.Windows) {
            if (open && windows.IsOpen(open->NameWindow))
                windows.CloseWindow(open->NameWindow, {.force = true});
        }
        ui->Settle();
    }

    /// Opens each window that the scene knows of, but those that others open in the course of their work.
    void CheckWindowsOf(const std::string& scene, const std::set<std::string>& skipped = {}) {
        WaitForScene(scene);
        ui->Step(30);
        std::set<std::string> names;
        for (const auto& window : WindowManager::I().Windows) {
            if (window && !skipped.contains(window->NameWindow))
                names.insert(window->NameWindow);
        }
        for (const std::string& name : names) {
            CloseEveryWindow();
            WindowManager& windows = WindowManager::I();
            // The author's card opens beside a card, and a feed without cards has none to show.
            if (name == "UserInfoPanel" && !ui->Shows("authorOf"))
                continue;
            if (name == "UserInfoPanel")
                ui->Click("authorOf");
            else if (name == "MessagePanel")
                MessagePanel::Show("lbl_oops", "dsc_no_connection");
            else if (windows.GetWindow(name)->GetNode().GetComponent<YesNoPanel>())
                YesNoPanel::Ask(
                    "lbl_delete_project", "dsc_delete_project", [] {}, {}, YesNoPanel::Buttons::Delete, name);
            else
                windows.OpenWindow(name, {.modal = true});
            ui->Settle();
            Check(QString::fromStdString(name), scene + "-" + name);
            windows.CloseWindow(name, {.force = true});
            ui->Settle();
        }
    }
};

// Each scene in a test of its own, so that none takes long on a busy computer.

TEST_P(EveryWindow, OfTheCommunity) {
    Start();
    CheckWindowsOf(SceneNames::Community);
}

TEST_P(EveryWindow, OfTheWorkshopAndItsHelp) {
    Start();
    UserData::I().LastFeedSceneName = SceneNames::Discovery;
    TransitionManager::I().LoadMenu();
    CheckWindowsOf(SceneNames::Discovery);
    // The workshop's "Learn" goes to the browser, and the community's to help.
    ui->Click("options");
    ui->Settle();
    ui->Click("OptionsPanel/learn");
    ASSERT_TRUE(ui->WaitFor("helpContainer"));
    WaitForNetwork();
    Check("helpContainer", "help");
}

/// The editor on a hero.
class EveryEditorWindow : public EveryWindow {
protected:
    void SetUp() override {
        Start();
        OpenEditor();
        // Such as the choice of the new project's shape.
        CloseEveryWindow();
        AddTheHero();
        ui->Settle();
    }
};

TEST_P(EveryEditorWindow, OfTheEditor) {
    // The inspectors show only for a selection, and the tests below look at them.
    CheckWindowsOf(SceneNames::Editor, {"InspectorPanel", "GlobalInspectorPanel"});
}

TEST_P(EveryEditorWindow, OfTheLibrarysBackgrounds) {
    CheckTheLibrarys("background");
}

TEST_P(EveryEditorWindow, OfTheLibrarysPictures) {
    CheckTheLibrarys("image");
}

TEST_P(EveryEditorWindow, OfTheLibrarysBehaviours) {
    CheckTheLibrarys("behavior");
}

TEST_P(EveryEditorWindow, OfTheLibrarysEffects) {
    CheckTheLibrarys("effects");
}

TEST_P(EveryEditorWindow, OfTheLibrarysSounds) {
    CheckTheLibrarys("sfx");
}

TEST_P(EveryEditorWindow, OfTheLibrarysControls) {
    CheckTheLibrarys("guielement");
}

TEST_P(EveryEditorWindow, OfTheInspectorsTabs) {
    CheckTheInspectorsRows();
}

TEST_P(EveryEditorWindow, OfTheWorldsTabs) {
    CheckTheWorldsTabs();
}

TEST_P(EveryEditorWindow, OfThePickersTiles) {
    CheckThePickersTiles();
}

TEST_P(EveryWindow, OfThePlayer) {
    Start();
    OpenPlayer(ApiDataZavvo::Create(ApiDataZavvoHeader("Rocket Dodge", "/zavvos/SampleRocket")));
    ASSERT_TRUE(ui->WaitFor("LoadingManager/play"));
    WaitForNetwork();
    CheckWindowsOf(SceneNames::Player);
    Check("LoadingManager", "player");
    ui->Click("actions/share");
    ui->Settle();
    Check("MessagePanel", "player-shared");
}

const auto Screens = testing::Combine(testing::Values("en", "ru", "sp", "pr", "fr"), testing::ValuesIn(Sizes));
const auto NameOfScreen = [](const testing::TestParamInfo<std::tuple<const char*, QSize>>& info) {
    const auto& [language, size] = info.param;
    return fmt::format("{}_{}x{}", language, size.width(), size.height());
};
INSTANTIATE_TEST_SUITE_P(, EveryWindow, Screens, NameOfScreen);
INSTANTIATE_TEST_SUITE_P(, EveryEditorWindow, Screens, NameOfScreen);

} // namespace
} // namespace zavvo
