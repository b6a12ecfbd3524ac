#pragma once

#include "services/atlas/Rect.h"

#include <vector>

namespace zavvo::Atlas {

/// Rectangles that may touch but never overlap.
class DisjointRectCollection {
public:
    /// Refuses a rectangle that overlaps a member. An empty one is accepted but not kept.
    bool Add(const Rect& rect);
    bool Disjoint(const Rect& rect) const;
    void Clear() { rects.clear(); }

    static bool IsDisjoint(const Rect& a, const Rect& b);

private:
    std::vector<Rect> rects;
};

} // namespace zavvo::Atlas
