/*
 * Lays out the selection frame and its two handles in window points, and tells which of them a
 * point hits. Around settles the positions that PartAt later tests, and both rely on the same
 * Reach.
 */
#include "editor/stage/gizmo/GizmoShape.h"

#include "editor/stage/StageSpace.h"

namespace zavvo {
namespace {

constexpr qreal FrameScale = 1.05;
/// However small its object, a frame can be grabbed.
constexpr QSizeF SmallestFrame(36, 36);
/// A little more than a handle's radius.
constexpr qreal Reach = 22;
constexpr QPointF SizerOffset(14, 14);
constexpr QPointF KnobOffset(0, 46);

QPointF Clamped(QPointF point, const QRectF& area) {
    return {std::clamp(point.x(), area.left(), area.right()), std::clamp(point.y(), area.top(), area.bottom())};
}

} // namespace

GizmoShape GizmoShape::Around(const QRectF& bounds, const QRectF& room) {
    // Bounds of 100 by 20 become 105 by 21, and then 105 by 36 through the minimum.
    QRectF frame(QPointF(), (bounds.size() * FrameScale).expandedTo(SmallestFrame));
    frame.moveCenter(bounds.center());
    GizmoShape shape{frame, frame.bottomRight() + SizerOffset,
                     QPointF(frame.center().x(), frame.bottom()) + KnobOffset};

    const QRectF inside = room.adjusted(Reach, Reach, -Reach, -Reach);
    // A room too small for the margins gives an inverted rectangle, which std::clamp must not be
    // given.
    if (!inside.isValid() || !room.intersects(frame))
        return shape;
    shape.sizer = Clamped(shape.sizer, inside);
    shape.knob = Clamped(shape.knob, inside);
    // Clamping can push the handles together in a corner. The knob then moves 44 points to the
    // left of the sizer, or to the right if the left has no space.
    if (StageSpace::Distance(shape.sizer, shape.knob) < 2 * Reach) {
        const bool roomOnLeft = shape.sizer.x() - 2 * Reach >= inside.left();
        shape.knob.setX(shape.sizer.x() + (roomOnLeft ? -2 : 2) * Reach);
    }
    return shape;
}

GizmoPart GizmoShape::PartAt(QPointF point) const {
    if (StageSpace::Distance(point, sizer) <= Reach)
        return GizmoPart::Sizer;
    if (StageSpace::Distance(point, knob) <= Reach)
        return GizmoPart::Rotator;
    return frame.contains(point) ? GizmoPart::Frame : GizmoPart::None;
}

} // namespace zavvo
