/*
 * Keeps the cards of a page and the choice among them. Init deletes the old cards and makes new
 * ones, while choosing a card sets the cover flag of the others and announces the new row.
 */
#include "screens/feed/ZavvoItemsHolder.h"

#include "screens/feed/ZavvoItem.h"

namespace zavvo {

void ZavvoItemsHolder::Init(std::span<const ApiDataZavvoHeader> headers) {
    ClearAllItems();
    for (const ApiDataZavvoHeader& header : headers)
        Append(*new ZavvoItem(header, this));
}

void ZavvoItemsHolder::ClearAllItems() {
    // The choice goes first, or `selected` would point to a deleted card.
    DeselectZavvo();
    // The copy keeps the pointers, so that the cards leave the list before they are deleted.
    const QList<QObject*> old = Items();
    Clear();
    qDeleteAll(old);
}

void ZavvoItemsHolder::SelectZavvo(ZavvoItem& zavvoItem) {
    if (!Items().contains(&zavvoItem))
        return;
    UpdateZavvoCovers(&zavvoItem, true);
    selected = &zavvoItem;
    emit selectedChanged();
}

void ZavvoItemsHolder::DeselectZavvo() {
    UpdateZavvoCovers(nullptr, false);
    if (std::exchange(selected, nullptr))
        emit selectedChanged();
}

void ZavvoItemsHolder::UpdateZavvoCovers(const ZavvoItem* zavvoItem, bool enableCover) {
    for (int row = 0; row < Count(); ++row) {
        if (ZavvoItem* item = ItemAt(row); item != zavvoItem)
            item->EnableCover(enableCover);
    }
}

int ZavvoItemsHolder::Selected() const {
    // With nothing chosen this looks for null, which isn't among the cards, so the result is -1.
    return static_cast<int>(Items().indexOf(selected));
}

ZavvoItem* ZavvoItemsHolder::ItemAt(int row) const {
    return static_cast<ZavvoItem*>(Items()[row]);
}

} // namespace zavvo
