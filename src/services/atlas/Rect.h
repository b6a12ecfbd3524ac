/*
 * Defines the whole-number sizes and rectangles that the packing code works with, where `Right`
 * and `Top` are one past the last cell: x 2 with width 3 gives 5.
 */
#pragma once

namespace zavvo::Atlas {

struct RectSize {
    int width = 0;
    int height = 0;

    bool operator==(const RectSize&) const = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Rect&) const = default;

    int Right() const { return x + width; }
    int Top() const { return y + height; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }

    /// Whether `a` lies inside `b`.
    static bool IsContainedIn(const Rect& a, const Rect& b) {
        return a.x >= b.x && a.y >= b.y && a.Right() <= b.Right() && a.Top() <= b.Top();
    }
};

} // namespace zavvo::Atlas
