/*
 * Feeds the library grid with the entries of a type or of one of its categories. UpdateItems
 * fetches and sorts them inside a model reset, then records what was asked for and emits
 * OnUpdateItems, on which the type, category and colour properties depend.
 */
#include "screens/library/LibraryAssetHolder.h"

#include "screens/library/AudioPreviewer.h"
#include "screens/library/LibraryAssetItem.h"
#include "screens/library/SortByName.h"
#include "services/library/LibraryManager.h"
#include "ui/localization/Localization.h"

namespace zavvo {

void LibraryAssetHolder::UpdateItems(std::string assetType, std::string assetCategory) {
    // A preview belongs to a cell of the old list, which may be about to show another entry.
    AudioPreviewer::StopCurrent();
    const LibraryManager& library = LibraryManager::I();
    // The list is replaced and sorted between the two reset calls, because views must not rely on
    // old rows or indexes meanwhile.
    beginResetModel();
    assetDataList = assetCategory.empty() ? library.GetTypeDataList(assetType)
                                          : library.GetCategoryDataList(assetType, assetCategory);
    // By the names that show, so that "Джойстик" comes before "Счётчик" as it does in a dictionary.
    SortByName(assetDataList, [](const LibraryEntry& entry) {
        return LibraryAssetItem::IsLocalized(*entry) ? Localization::GetString(entry->name) : entry->name;
    });
    endResetModel();
    // The strings are moved only now, after the lookups have used them. A handler of the model's
    // reset still sees the previous type and category; OnUpdateItems comes once both are new.
    lastType = std::move(assetType);
    lastCategory = std::move(assetCategory);
    emit OnUpdateItems();
}

int LibraryAssetHolder::rowCount(const QModelIndex& parent) const {
    // The list is flat, so a valid parent, which is one of its rows, has no children.
    return parent.isValid() ? 0 : static_cast<int>(assetDataList.size());
}

QVariant LibraryAssetHolder::data(const QModelIndex& index, int role) const {
    return index.isValid() && role == Qt::UserRole ? QVariant::fromValue(assetDataList[index.row()]) : QVariant();
}

bool LibraryAssetHolder::IsColorShown() const {
    return lastType == "background" || lastCategory == LibraryManager::UserBacks;
}

} // namespace zavvo
