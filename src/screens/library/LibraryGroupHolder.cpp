/*
 * Turns the catalogue into the rows of the type column and points the grid at the row or category
 * that is chosen. UpdateGroupItems rebuilds the rows from LibraryManager's current view, so a
 * filter has to be set before it is called; the click handlers keep the rows and redirect the
 * grid. Music has no row of its own: GroupOf folds it into the sounds, and TypeOfCategory recovers
 * it when a category is counted or opened.
 */
#include "screens/library/LibraryGroupHolder.h"

#include "screens/library/LibraryAssetHolder.h"
#include "screens/library/SortByName.h"
#include "services/audio/AudioManager.h"
#include "services/library/LibraryManager.h"
#include "ui/localization/Localization.h"

namespace zavvo {
namespace {

struct TypeLook {
    std::string_view type;
    int orderIndex;
    const char* labelKey;
    const char* glyph;
};

constexpr std::array<TypeLook, 8> Types{{
    {"uploads", 0, "My Uploads", "folder"},
    {"shape", 1, "Basic Shapes", "interests"},
    {"image", 2, "Artwork", "image"},
    {"background", 3, "Backgrounds", "landscape"},
    {"guielement", 4, "Interface & Text", "smart_button"},
    {"behavior", 5, "Behaviors", "extension"},
    {"effects", 6, "Effects", "auto_awesome"},
    {"sfx", 7, "Sounds", "music_note"},
}};

// A type missing from the table gets order 0, the same as the uploads, so it lands beside them at
// the top instead of being dropped.
TypeLook LookOf(std::string_view type) {
    const auto known = std::ranges::find(Types, type, &TypeLook::type);
    return known != Types.end() ? *known : TypeLook{{}, 0, "Not Defined", ""};
}

/// Music is listed among the sounds.
std::string GroupOf(const std::string& type) {
    return type == "music" ? "sfx" : type;
}

// A category of the sounds is taken for music when the sounds have no entry in it. If both have a
// category of that name, the sounds win.
std::string TypeOfCategory(const std::string& group, const std::string& category) {
    const bool music = group == "sfx" && LibraryManager::I().GetAssetCountForCategory(group, category) == 0;
    return music ? "music" : group;
}

QVariantMap DescribeGroup(const std::string& type) {
    const LibraryManager& library = LibraryManager::I();
    LibraryManager::Names names = library.GetCategoriesList(type);
    SortByName(names, [](const std::string& name) { return Localization::GetString(name); });
    QVariantList categories;
    for (const std::string& name : names) {
        categories.append(QVariantMap{{"name", QString::fromStdString(name)},
                                      {"count", library.GetAssetCountForCategory(TypeOfCategory(type, name), name)}});
    }
    const TypeLook look = LookOf(type);
    return {{"type", QString::fromStdString(type)},
            {"labelKey", look.labelKey},
            {"glyph", look.glyph},
            {"count", library.GetAssetCountForType(type)},
            {"categories", categories}};
}

std::string TypeOf(const QVariant& group) {
    return group.toMap().value("type").toString().toStdString();
}

} // namespace

void LibraryGroupHolder::UpdateGroupItems(const std::string& type, const std::string& category, bool unfold) {
    const LibraryManager& library = LibraryManager::I();
    LibraryManager::Names sortedList;
    for (const std::string& listed : library.GetTypesList()) {
        // GIFs are reached through the uploads.
        if (listed != "gif" && std::ranges::count(sortedList, GroupOf(listed)) == 0)
            sortedList.push_back(GroupOf(listed));
    }
    std::ranges::stable_sort(sortedList, {}, [](const std::string& each) { return LookOf(each).orderIndex; });

    groups.clear();
    for (const std::string& each : sortedList)
        groups.append(DescribeGroup(each));
    // The column marks the group while the grid gets the type itself: "music" turns on the "sfx"
    // row, yet the grid is asked for "music".
    current = QString::fromStdString(GroupOf(type));
    isOpened = unfold;
    grid.UpdateItems(type, category);
    emit groupsChanged();
    emit changed();
}

void LibraryGroupHolder::LockTypes(QStringList usable) {
    lock = std::move(usable);
    emit changed();
}

bool LibraryGroupHolder::Lists(const std::string& type) const {
    // Music counts as listed when the sounds are. "gif" gives false, because it gets no row.
    return std::ranges::count(groups, GroupOf(type), TypeOf) > 0;
}

std::string LibraryGroupHolder::FirstType() const {
    return groups.empty() ? "" : TypeOf(groups.first());
}

void LibraryGroupHolder::OnToggleClicked(const QString& type) {
    audio->PlaySound(UiSound::TypeChosen);
    // Has to be worked out before `current` changes. With "image" on and unfolded, a click on
    // "image" folds it, while a click on "sfx" unfolds that one.
    isOpened = type != current || !isOpened;
    current = type;
    grid.UpdateItems(type.toStdString(), "");
    emit changed();
}

void LibraryGroupHolder::OnCategoryClicked(const QString& category) {
    audio->PlaySound(UiSound::CategoryToggled);
    grid.UpdateItems(TypeOfCategory(current.toStdString(), category.toStdString()), category.toStdString());
}

} // namespace zavvo
