#pragma once

#include <algorithm>
#include <vector>

#include <QCollator>

namespace zavvo {

/// As an English dictionary would: "apple" before "Zebra". `nameOf` gives an item's name in UTF-8.
template <class T, class NameOf = std::identity> void SortByName(std::vector<T>& items, NameOf nameOf = {}) {
    const QCollator collator(QLocale(QLocale::English, QLocale::UnitedStates));
    std::ranges::stable_sort(items, collator, [&](const T& item) { return QString::fromStdString(nameOf(item)); });
}

} // namespace zavvo
