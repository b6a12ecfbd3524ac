#include "engine/physics/Outline.h"
#include "platform/media/Image.h"

namespace zavvo {
namespace {

/// Fainter pixels are glows and shadows.
constexpr int LowestVisibleAlpha = 64;
constexpr int MaxCellsAcross = 512;
constexpr std::size_t MaxPaths = 64;
/// How far a simplified path may stray, as a share of the picture's longer side.
constexpr float Tolerance = 0.008f;
/// In pixels. Without this limit wheels would float over the hollows of a long hill.
constexpr float GreatestTolerance = 3;
/// A path that encloses less than this share of the largest one is a speck.
constexpr float SpeckShare = 0.002f;

using Cell = glm::ivec2;

/// Which cells of a picture hold something visible. A cell is one pixel, or a square of them in a large picture.
class Mask {
public:
    explicit Mask(const Image& image)
        : cellSize((std::max(image.width, image.height) - 1) / MaxCellsAcross + 1), pixels(image.width, image.height),
          cells((pixels - 1) / cellSize + 1), visible(static_cast<std::size_t>(cells.x * cells.y)) {
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (image.At(x, y).a >= LowestVisibleAlpha)
                    visible[Index(Cell(x, y) / cellSize)] = true;
            }
        }
    }

    int CellSize() const { return cellSize; }

    /// The corners, in pixels, of every border between visible cells and others.
    Outline Borders() const {
        Outline borders;
        std::vector<bool> bottomWalked(visible.size());
        for (Cell cell(0); cell.y < cells.y; ++cell.y) {
            for (cell.x = 0; cell.x < cells.x; ++cell.x) {
                if (IsVisible(cell) && !IsVisible(cell - Cell(0, 1)) && !bottomWalked[Index(cell)])
                    borders.push_back(Walk(cell, bottomWalked));
            }
        }
        return borders;
    }

private:
    /// Widened before multiplying, so that no size of picture overflows an int.
    std::size_t Index(Cell cell) const {
        return static_cast<std::size_t>(cell.y) * static_cast<std::size_t>(cells.x) + static_cast<std::size_t>(cell.x);
    }

    bool IsVisible(Cell cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < cells.x && cell.y < cells.y && visible[Index(cell)];
    }

    /// Follows a border from the bottom edge of `start`, keeping the visible cells on the left.
    ClosedPath Walk(Cell start, std::vector<bool>& bottomWalked) const {
        constexpr Cell East(1, 0);
        ClosedPath corners;
        Cell at = start;
        Cell heading = East;
        do {
            if (heading == East)
                bottomWalked[Index(at)] = true;
            at += heading;
            const Cell left(-heading.y, heading.x);
            const auto visibleAhead = [&](Cell side) { return IsVisible(at + (heading + side - 1) / 2); };
            const Cell next = visibleAhead(-left) ? -left : visibleAhead(left) ? heading : left;
            if (next != heading)
                corners.emplace_back(glm::min(at * cellSize, pixels));
            heading = next;
        } while (at != start || heading != East);
        return corners;
    }

    int cellSize;
    Cell pixels;
    Cell cells;
    std::vector<bool> visible;
};

float Area(const ClosedPath& path) {
    double twice = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const glm::dvec2 from = path[i];
        const glm::dvec2 to = path[(i + 1) % path.size()];
        twice += from.x * to.y - from.y * to.x;
    }
    return static_cast<float>(std::abs(twice) / 2);
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float share = from == to ? 0 : glm::dot(point - from, along) / glm::dot(along, along);
    return glm::distance(point, Lerp(from, to, share));
}

/// The Douglas-Peucker algorithm, starting from a corner that is sure to matter.
ClosedPath Simplified(ClosedPath path, float tolerance) {
    const Vec2 first = path.front();
    std::ranges::rotate(path, std::ranges::max_element(path, {}, [&](Vec2 p) { return glm::distance(p, first); }));
    path.push_back(path.front());

    ClosedPath kept;
    std::vector<std::size_t> ends{path.size() - 1};
    for (std::size_t from = 0; !ends.empty();) {
        std::size_t farthest = from;
        float greatest = tolerance;
        for (std::size_t i = from + 1; i < ends.back(); ++i) {
            if (const float distance = DistanceToSegment(path[i], path[from], path[ends.back()]); distance > greatest) {
                greatest = distance;
                farthest = i;
            }
        }
        if (farthest != from) {
            ends.push_back(farthest);
        } else {
            kept.push_back(path[from]);
            from = ends.back();
            ends.pop_back();
        }
    }
    return kept;
}

/// A stroke thinner than the tolerance would collapse, and gets a finer one.
ClosedPath SimplifiedKeepingArea(const ClosedPath& path, float tolerance) {
    const float area = Area(path);
    for (; tolerance > 0.5f; tolerance /= 2) {
        if (ClosedPath simple = Simplified(path, tolerance); std::abs(Area(simple) - area) <= 0.15f * area)
            return simple;
    }
    return path;
}

} // namespace

Outline TraceOutline(const Image& image, float pixelsPerUnit) {
    if (image.IsEmpty() || !(pixelsPerUnit > 0))
        return {};
    const Vec2 size(image.width, image.height);
    const Mask mask(image);
    Outline outline = mask.Borders();
    if (outline.empty())
        outline.push_back({{0, 0}, {size.x, 0}, size, {0, size.y}});

    const float speckArea = SpeckShare * Area(*std::ranges::max_element(outline, {}, Area));
    std::erase_if(outline, [&](const ClosedPath& path) { return Area(path) < speckArea; });
    std::ranges::stable_sort(outline, std::greater(), Area);
    outline.resize(std::min(outline.size(), MaxPaths));

    const float tolerance = std::max(std::min(Tolerance * std::max(size.x, size.y), GreatestTolerance),
                                     static_cast<float>(mask.CellSize()));
    for (ClosedPath& path : outline) {
        path = SimplifiedKeepingArea(path, tolerance);
        for (Vec2& point : path)
            point = (point - size / 2.f) / pixelsPerUnit;
    }
    return outline;
}

} // namespace zavvo
