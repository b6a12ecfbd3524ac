#pragma once

#include <QObject>
#include <QRectF>

namespace zavvo {

enum class GizmoPart { None, Frame, Sizer, Rotator, Joiner };

/// Where the gizmo's parts are, in points of the window. The handles keep their size at any zoom.
struct GizmoShape {
    Q_GADGET
    Q_PROPERTY(QRectF frame MEMBER frame)
    Q_PROPERTY(QPointF sizer MEMBER sizer)
    Q_PROPERTY(QPointF knob MEMBER knob)

public:
    /// Around an object's bounds, with the handles kept inside `room` for as long as any of the object is.
    static GizmoShape Around(const QRectF& bounds, const QRectF& room);

    /// `Rotator` stands for the knob.
    GizmoPart PartAt(QPointF point) const;

    bool operator==(const GizmoShape&) const = default;

    QRectF frame;
    /// The centres of the resize handle, and of the handle under the frame that turns or joins.
    QPointF sizer;
    QPointF knob;
};

} // namespace zavvo
