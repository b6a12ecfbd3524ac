/*
 * Keeps an outline and answers bounds and point tests from its paths directly, while the solver
 * gets convex pieces of it through Describe. The split is made once and kept until the paths
 * change.
 */
#include "engine/physics/PolygonCollider.h"

#include "engine/physics/ShapeSink.h"

namespace zavvo {

void PolygonCollider::SetPaths(Outline value) {
    if (value == paths)
        return;
    paths = std::move(value);
    // Describe would otherwise go on handing out the pieces of the old outline.
    pieces.reset();
    Reshape();
}

Rect PolygonCollider::Bounds() const {
    const Affine map = ShapeToWorld();
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const ClosedPath& path : paths) {
        for (const Vec2 point : path) {
            min = glm::min(min, map.Point(point));
            max = glm::max(max, map.Point(point));
        }
    }
    // Without a single point min stays above max, and the result is an empty rectangle at the
    // collider's origin.
    return min.x <= max.x ? Rect::FromCorners(min, max) : Rect::Around(map.origin, Vec2(0));
}

bool PolygonCollider::Contains(Vec2 worldPoint) const {
    const Affine map = ShapeToWorld();
    if (map.Determinant() == 0)
        return false;
    const Vec2 point = map.InversePoint(worldPoint);
    bool inside = false;
    for (const ClosedPath& path : paths) {
        for (std::size_t i = 0; i < path.size(); ++i) {
            const Vec2 from = path[i] - point;
            const Vec2 to = path[(i + 1) % path.size()] - point;
            // Counts the edges crossed to the right of the point; an odd number means inside, so
            // holes work in either winding. An edge from (2, -1) to (4, 1) crosses at x = 3 and
            // counts. A corner at exactly the point's height belongs to the lower side, and the
            // divisor cannot be 0 because the ends lie on different sides.
            if ((from.y > 0) != (to.y > 0) && from.x + (to.x - from.x) * from.y / (from.y - to.y) > 0)
                inside = !inside;
        }
    }
    return inside;
}

void PolygonCollider::Describe(ShapeSink& sink) const {
    if (!pieces)
        pieces = SplitIntoConvexPieces(paths, ShapeSink::MaxCorners);
    for (const ClosedPath& piece : *pieces)
        sink.AddPolygon(piece);
}

} // namespace zavvo
