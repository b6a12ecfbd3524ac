/*
 * Turns an outline, with its holes and crossings, into convex polygons. The points are scaled to a
 * whole-number grid, where Clipper removes the crossings, and the sloping edges that remain are
 * swept from the bottom up. Pieces refer to edges by address, so the edge list must not change
 * until the sweep is done. The scale is undone only when the corners are handed out.
 */
#include "engine/physics/Outline.h"

#include <clipper.hpp>

// The outline is cut into horizontal bands at the height of every corner. Within a band its area is a row of
// trapezoids, and each of those is stacked on the piece below it for as long as that stays convex. Unlike ear clipping,
// this needs nothing special for holes and islands.

namespace zavvo {
namespace {

/// Clipper works on whole numbers; the outline is stretched to reach this far.
constexpr double GridReach = 1 << 20;

using Point = glm::dvec2;

// Level edges are never stored, so `Slope` does not divide by 0. It is x for each unit of y: 0 is
// upright, and a positive slope leans right.
struct Edge {
    Point low;
    Point high;

    // Gives `high` itself at the top, free of rounding, so edges that meet in a corner yield equal
    // points and `CanCarry` can compare them exactly.
    Point At(double y) const { return y == high.y ? high : Point(low.x + Slope() * (y - low.y), y); }
    double Slope() const { return (high.x - low.x) / (high.y - low.y); }
};

/// The left or right side of a piece, from the bottom up.
struct Side {
    std::vector<Point> points;
    // The edge on which the last point lies. A new piece is extended at once, so `CanCarry` does
    // not meet a null.
    const Edge* top = nullptr;

    // On the same edge the last point would lie in the middle of a straight line, so the new one
    // replaces it.
    void Extend(const Edge& edge, double y) {
        if (top == &edge)
            points.pop_back();
        points.push_back(edge.At(y));
        top = &edge;
    }
};

struct Piece {
    Side left;
    Side right;

    bool CanCarry(const Edge& leftEdge, const Edge& rightEdge, double y, std::size_t maxCorners) const {
        // A side that stays on its edge costs no further corner.
        const std::size_t added = (left.top != &leftEdge) + (right.top != &rightEdge);
        // Going up, the left side may only bend right and the right side only left. Left slopes of
        // -1 then 1 bulge outwards as in a diamond; 1 then -1 would make a notch.
        return left.points.back() == leftEdge.At(y) && right.points.back() == rightEdge.At(y) &&
               leftEdge.Slope() >= left.top->Slope() && rightEdge.Slope() <= right.top->Slope() &&
               left.points.size() + right.points.size() + added <= maxCorners;
    }

    // Up the right side and down the left is counter-clockwise. Where the sides meet in a tip,
    // both hold the same point, and one is removed.
    ClosedPath Corners(double scale) const {
        ClosedPath corners;
        for (const Point point : right.points)
            corners.emplace_back(point / scale);
        for (auto point = left.points.rbegin(); point != left.points.rend(); ++point)
            corners.emplace_back(*point / scale);
        corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
        if (corners.front() == corners.back())
            corners.pop_back();
        return corners;
    }
};

bool IsUsable(const ClosedPath& path) {
    return path.size() >= 3 && std::ranges::all_of(path, [](Vec2 point) { return IsFinite(point); });
}

/// The edges that are not level, once Clipper has undone every crossing.
std::vector<Edge> CleanEdges(const Outline& outline, double scale) {
    ClipperLib::Paths paths;
    for (const ClosedPath& path : outline) {
        ClipperLib::Path& scaled = paths.emplace_back();
        for (const Vec2 point : path)
            scaled.emplace_back(std::llround(point.x * scale), std::llround(point.y * scale));
    }
    // Even-odd is the rule by which an `Outline` encloses points. The bands need edges that do not
    // cross between corner heights.
    ClipperLib::SimplifyPolygons(paths, ClipperLib::pftEvenOdd);

    std::vector<Edge> edges;
    for (const ClipperLib::Path& path : paths) {
        for (std::size_t i = 0; i < path.size(); ++i) {
            const ClipperLib::IntPoint next = path[(i + 1) % path.size()];
            const Point from(path[i].X, path[i].Y);
            const Point to(next.X, next.Y);
            if (from.y != to.y)
                edges.push_back(from.y < to.y ? Edge{from, to} : Edge{to, from});
        }
    }
    return edges;
}

std::vector<double> CornerHeights(const std::vector<Edge>& edges) {
    std::vector<double> heights;
    for (const Edge& edge : edges)
        heights.insert(heights.end(), {edge.low.y, edge.high.y});
    std::ranges::sort(heights);
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    return heights;
}

std::vector<const Edge*> EdgesFromLeftToRight(const std::vector<Edge>& edges, double y) {
    std::vector<const Edge*> crossed;
    for (const Edge& edge : edges) {
        // `y` lies between two neighbouring corner heights, so an edge found here spans the whole
        // band.
        if (edge.low.y < y && y < edge.high.y)
            crossed.push_back(&edge);
    }
    std::ranges::stable_sort(crossed, {}, [&](const Edge* edge) { return edge->At(y).x; });
    return crossed;
}

} // namespace

std::vector<ClosedPath> SplitIntoConvexPieces(const Outline& outline, std::size_t maxCorners) {
    Outline usable;
    std::ranges::copy_if(outline, std::back_inserter(usable), IsUsable);
    float reach = 0;
    for (const ClosedPath& path : usable) {
        for (const Vec2 point : path)
            reach = std::max({reach, std::abs(point.x), std::abs(point.y)});
    }
    // Without a usable point away from the origin there is no area, and the scale would divide by
    // 0.
    if (reach == 0)
        return {};

    // A reach of 2 gives a scale of 524288, which puts the farthest coordinate at 1048576.
    const double scale = GridReach / reach;
    const std::vector<Edge> edges = CleanEdges(usable, scale);
    const std::vector<double> heights = CornerHeights(edges);
    std::vector<Piece> pieces;
    std::vector<std::size_t> bandBelow;
    for (std::size_t level = 1; level < heights.size(); ++level) {
        const double bottom = heights[level - 1];
        const double top = heights[level];
        const std::vector<const Edge*> sides = EdgesFromLeftToRight(edges, (bottom + top) / 2);
        std::vector<std::size_t> band;
        // The area lies between the first and second edge, the third and fourth, and so on: a band
        // through a ring crosses 4 edges and gives 2 trapezoids.
        for (std::size_t i = 0; i + 1 < sides.size(); i += 2) {
            const Edge& left = *sides[i];
            const Edge& right = *sides[i + 1];
            const auto carrier = std::ranges::find_if(
                bandBelow, [&](std::size_t below) { return pieces[below].CanCarry(left, right, bottom, maxCorners); });
            // `pieces.size()` is the index that the new piece is about to get, so this must come
            // before it is added.
            band.push_back(carrier != bandBelow.end() ? *carrier : pieces.size());
            if (carrier == bandBelow.end())
                pieces.push_back({{{left.At(bottom)}}, {{right.At(bottom)}}});
            pieces[band.back()].left.Extend(left, top);
            pieces[band.back()].right.Extend(right, top);
        }
        // A piece that was not extended in this band drops out here and is finished.
        bandBelow = std::move(band);
    }

    std::vector<ClosedPath> result;
    for (const Piece& piece : pieces) {
        // Slivers can lose corners when their points become floats and coincide; fewer than 3 make
        // no polygon.
        if (ClosedPath corners = piece.Corners(scale); corners.size() >= 3)
            result.push_back(std::move(corners));
    }
    return result;
}

} // namespace zavvo
