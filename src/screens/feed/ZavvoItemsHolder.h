#pragma once

#include "runtime/document/records/ApiDataZavvoHeader.h"
#include "ui/stack/ObjectList.h"

#include <span>

namespace zavvo {

class ZavvoItem;

/// The cards of one page. One of them may be chosen, which dims the others and brings it into view.
class ZavvoItemsHolder final : public ObjectList {
    Q_OBJECT
    /// The row of the chosen card, or -1.
    Q_PROPERTY(int selected READ Selected NOTIFY selectedChanged)

public:
    using ObjectList::ObjectList;

    /// One card to a header, in place of those on show.
    void Init(std::span<const ApiDataZavvoHeader> headers);
    void ClearAllItems();

    void SelectZavvo(ZavvoItem& zavvoItem);
    void DeselectZavvo();
    /// Dims every card but `zavvoItem`, or lights them all.
    void UpdateZavvoCovers(const ZavvoItem* zavvoItem, bool enableCover);

    int Selected() const;

signals:
    void selectedChanged();

private:
    ZavvoItem* ItemAt(int row) const;

    ZavvoItem* selected = nullptr;
};

} // namespace zavvo
