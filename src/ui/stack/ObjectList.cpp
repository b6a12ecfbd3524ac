/*
 * Keeps the list and its views in step by wrapping each change of rows in the model's begin and
 * end calls. Insert ties an item's deletion to Remove, and Remove cuts that tie, so a deleted item
 * and Clear take the same path.
 */
#include "ui/stack/ObjectList.h"

#include <QQmlEngine>

namespace zavvo {

void ObjectList::Insert(int index, QObject& item) {
    index = std::clamp(index, 0, Count());
    QQmlEngine::setObjectOwnership(&item, QQmlEngine::CppOwnership);
    connect(&item, &QObject::destroyed, this, [this](QObject* deleted) { Remove(*deleted); });
    beginInsertRows({}, index, index);
    items.insert(index, &item);
    endInsertRows();
    emit countChanged();
}

void ObjectList::Remove(QObject& item) {
    const int index = static_cast<int>(items.indexOf(&item));
    if (index < 0)
        return;
    disconnect(&item, &QObject::destroyed, this, nullptr);
    beginRemoveRows({}, index, index);
    items.remove(index);
    endRemoveRows();
    emit countChanged();
}

void ObjectList::Move(int from, int to) {
    if (std::min(from, to) < 0 || std::max(from, to) >= Count() || from == to)
        return;
    // Qt counts the target as a gap before the move, so moving row 1 down to 3 passes 4, while
    // moving it up needs no correction.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    items.move(from, to);
    endMoveRows();
}

void ObjectList::Clear() {
    while (!items.empty())
        Remove(*items.back());
}

QVariant ObjectList::data(const QModelIndex& index, int /*role*/) const {
    return QVariant::fromValue(items.value(index.row()));
}

} // namespace zavvo
