/*
 * Drops library entries on the stage with simulated pointer and key input, then works the
 * inspector row of each visible property and checks that the property's value changed. The
 * parameters pick one type and one share of its entries, and the test handles those one after
 * another on the same stage. For each entry, Drop gives the object, Inspect opens the tab that
 * holds its rows, HasRow decides which properties must have one, and Work changes the value
 * through the widget. The object is removed before the next entry is dropped, because every drop
 * goes to the same point.
 */
#include "LibraryFixture.h"
#include "editor/stage/EditorController.h"
#include "runtime/behaviour/ZBaseBehavior.h"
#include "ui/widgets/DropdownState.h"

#include <QRegularExpression>

namespace zavvo {
namespace {

/// A test takes every fourth entry of a type, so that none takes long.
constexpr int Shares = 4;

/// Every entry of a share of one type of the catalogue, carried from the library by the pointer, each onto a fox of its
/// own, or onto the stage for an interface element.
class Catalogue : public Library, public testing::WithParamInterface<std::tuple<const char*, int>> {
protected:
    static const char* Type() { return std::get<0>(GetParam()); }
    // The index of the first entry taken, from 0 to Shares - 1.
    static int Share() { return std::get<1>(GetParam()); }

    /// Works the row's control as a user would. False when there is nothing else to choose.
    bool Work(const QString& row, const ZProperty& property) {
        // Each case must leave a value other than the one before it, since the caller compares the
        // two after true. False skips that comparison.
        switch (property.PropertyGUI()) {
        case ZPropertyGUI::Bool: ui->Click(row); return true;
        case ZPropertyGUI::Slider:
        case ZPropertyGUI::LargeSlider:
            // Clicks in the half away from the handle, so that the value moves wherever it stood:
            // a position of 0.3 gets a click at 0.9, and 0.5 gets one at 0.1.
            ui->ClickAt(
                ui->PointOf(row + "/track", {ui->Get(row).property("position").toReal() < 0.5 ? 0.9 : 0.1, 0.5}));
            return true;
        case ZPropertyGUI::List: {
            auto* list = ui->Get(row + "/list").property("widget").value<DropdownState*>();
            if (list->Options().size() < 2)
                return false;
            ui->Click(row + "/list");
            // Some entries hold a slash, which the driver takes for a path.
            const int other = list->GetValue() == 0 ? 1 : list->GetValue() - 1;
            // A neighbour of the current option: 0 goes to 1, and 3 goes to 2. The check for two
            // options above keeps index 1 valid.
            const QString text = QString::fromStdString(list->Options()[other].text);
            if (text.contains('/'))
                list->Select(other);
            else
                ui->Click(QString("Item %1: %2").arg(other).arg(text));
            ui->Step();
            return true;
        }
        case ZPropertyGUI::Color:
        case ZPropertyGUI::ToggleParticlesColor:
            if (!ui->Shows(row + "/hex"))
                ui->Click(row + "/tint");
            Enter(row + "/hex", "123456");
            return true;
        case ZPropertyGUI::Angle: ui->ClickAt(ui->PointOf(row + "/dial", {0.2, 0.3})); return true;
        default:
            if (property.value.Is<std::string>() && !property.value.TryFloat()) {
                // Compared before Enter replaces the text. A string that reads as a number is left
                // out of this comparison.
                EXPECT_EQ(ui->TextOf(row + "/field"), property.value.ToText());
            }
            // The counter rises before use, so the first field gets 11 and the next 12.
            Enter(row + "/field", QString::number(++lastTyped));
            return true;
        }
    }

    // Tells whether the inspector must show a row for the property. The kinds in Without are
    // passed over, and so never reach Work.
    static bool HasRow(const ZProperty& property) {
        using enum ZPropertyGUI;
        constexpr ZPropertyGUI Without[] = {Sprite, Sound, Input, Tab, Rect, TwoSliders, TwoAngles, None};
        return property.showInInspector && property.CategoryName() != "Hidden Flags" &&
               std::ranges::count(Without, property.PropertyGUI()) == 0;
    }

    void ExpectNoRawKeys(const QQuickItem& item) {
        // Matches texts that begin like an identifier, such as "lbl_speed", "moveSpeed" or
        // "MoveSpeed", while "Move speed" passes.
        static const QRegularExpression Key("^(lbl|dsc|btn)_|^[a-z]+[A-Z_]|^[A-Z][a-z]+[A-Z]");
        if (item.isVisible() && item.inherits("QQuickText") &&
            item.property("font").value<QFont>().family() != "Material Icons") {
            // Texts in the icon font are left out above, because that font draws an icon from a
            // name such as "arrow_back", which the pattern would match.
            EXPECT_FALSE(item.property("text").toString().contains(Key))
                << qPrintable(item.property("text").toString());
        }
        for (const QQuickItem* child : item.childItems())
            ExpectNoRawKeys(*child);
    }

    /// Types into a field and presses Enter.
    void Enter(const QString& field, const QString& text) {
        ui->Fill(field, text);
        ui->Key(Qt::Key_Return);
    }

    /// Drops the entry where a fox stands, or on the empty stage, and returns what it landed on.
    ZSceneObject& Drop(const LibraryDataCommon& entry) {
        // Counted before the fox is added, so that one more object is right in both cases: with 3
        // objects, a fox that takes the entry makes 4, and so does an interface element that
        // becomes an object itself.
        const std::size_t before = GameBuilder::Scene().SceneObjects().size();
        if (Type() != std::string("guielement")) {
            // The fox is placed at the world position under the window point where Carry lets go,
            // so the entry lands on it.
            GameBuilder::Scene().AddObjectToWorldWithUUIDAndPos("emojiFox", "Fox",
                                                                StageSpace::WindowToWorld(Left.Point()), "image");
            WaitForNetwork();
        }
        Press("library");
        Carry(Type(), QString::fromStdString(entry.name), Left);
        EXPECT_EQ(GameBuilder::Scene().SceneObjects().size(), before + 1);
        return *GameBuilder::Scene().SceneObjects().back();
    }

    /// Always another number, since some properties follow others.
    int lastTyped = 10;
};

TEST_P(Catalogue, EveryEntryDropsAndShowsAWorkingWidgetAndALabelForEachVisibleProperty) {
    const std::string type = Type();
    // Waits until the catalogue has entries of this type, as an empty list would let the loop
    // below pass without testing anything.
    ASSERT_TRUE(ui->StepUntil([&] { return LibraryManager::I().GetAssetCountForType(type) > 0; }));
    const LibraryManager::Entries all = LibraryManager::I().GetTypeDataList(type);
    LibraryManager::Entries entries;
    // With 10 entries, share 1 takes 1, 5 and 9. The four shares together take each entry exactly
    // once.
    for (auto index = static_cast<std::size_t>(Share()); index < all.size(); index += Shares)
        entries.push_back(all[index]);
    Press("LibraryPanel/close");
    // Joints and the like offer the other objects.
    GameBuilder::Add("Tree", {2, 0});
    GameBuilder::Add("Rock", {2, 1});

    for (const LibraryEntry& entry : entries) {
        SCOPED_TRACE(entry->name);
        ZSceneObject& object = Drop(*entry);
        ZBehavior* behavior = object.GetBehaviorByClassName(entry->className);
        // Stops here when the drop did not attach the entry's behaviour, since the pointer is used
        // below.
        ASSERT_TRUE(behavior);

        // Interface elements have their rows on the appearance tab, except for ZArduinoBehavior,
        // which falls through to "behaviors" below.
        const bool onAppearance = type == "guielement" && entry->className != "ZArduinoBehavior";
        const bool isPhysics = entry->className == "ZPhysicsBehavior";
        Inspect(Left, onAppearance        ? "appearance"
                      : isPhysics         ? "physics"
                      : type == "effects" ? "effects"
                                          : "behaviors");
        // The rows worked below belong to the selected object, and RemoveObject at the end is
        // given no other target.
        ASSERT_EQ(EditorController::I().GetSelectedObject(), &object);
        ui->Shot("catalogue-" + QString::fromStdString(entry->name));
        ExpectNoRawKeys(ui->Get("TabsPanel"));
        if (!onAppearance && !isPhysics) {
            EXPECT_NE(ui->Get("view/icon").property("path").toString(), "");
        }

        for (std::size_t slot = 0; slot < behavior->Properties().size(); ++slot) {
            // A copy, so that it still holds the old value once Work has changed the behaviour's
            // own property.
            const ZProperty property = behavior->Properties()[slot];
            const QString row = QString::fromStdString("view/" + property.propertyName.Text());
            SCOPED_TRACE(qPrintable(row));
            // The physics tab may leave out a row, which is then skipped. On the other tabs a
            // missing row fails the assertion below.
            if (!HasRow(property) || (isPhysics && !ui->Shows(row)))
                continue;
            ASSERT_TRUE(ui->Shows(row));
            EXPECT_FALSE(property.displayName.Empty());
            if (Work(row, property)) {
                EXPECT_NE(behavior->Get(property.propertyName), property.value);
            }
        }
        // Takes away the selected object, so that the next entry does not land on it. The
        // references to the object and its behaviour are not used after this.
        EditorController::I().RemoveObject();
        ui->Settle();
    }
}

// Three types by four shares give twelve tests.
INSTANTIATE_TEST_SUITE_P(, Catalogue,
                         testing::Combine(testing::Values("behavior", "effects", "guielement"),
                                          testing::Range(0, Shares)),
                         [](const auto& row) {
                             // Shares count from 1 in the name, so share 0 of the effects is
                             // "effects1of4". GoogleTest wants names that are unique and made of
                             // letters, digits and underscores.
                             return fmt::format("{}{}of{}", std::get<0>(row.param), std::get<1>(row.param) + 1, Shares);
                         });

} // namespace
} // namespace zavvo
