/*
 * Keeps a list of rectangles free of overlap by testing a newcomer against the members before it
 * is stored.
 */
#include "services/atlas/DisjointRectCollection.h"

#include <algorithm>

namespace zavvo::Atlas {

bool DisjointRectCollection::Add(const Rect& rect) {
    if (!Disjoint(rect))
        return false;
    if (!rect.IsEmpty())
        rects.push_back(rect);
    return true;
}

bool DisjointRectCollection::Disjoint(const Rect& rect) const {
    return rect.IsEmpty() || std::ranges::all_of(rects, [&](const Rect& member) { return IsDisjoint(member, rect); });
}

bool DisjointRectCollection::IsDisjoint(const Rect& a, const Rect& b) {
    // Shared edges pass: x from 0 to 4 beside x from 4 to 8 is disjoint.
    return b.x >= a.Right() || a.x >= b.Right() || b.y >= a.Top() || a.y >= b.Top();
}

} // namespace zavvo::Atlas
