#pragma once

#include "engine/scene/Event.h"

#include <QObject>
#include <QPointF>
#include <QPointer>

class QWindow;

namespace zavvo {

/// Follows the mouse or the first finger from a press to its release. It listens to the whole window, since the item
/// that was pressed is hidden on the way.
class HeldPointer final : public QObject {
public:
    void Follow(QWindow& window, QPointF from);
    /// From now until the release, no item sees the pointer move.
    void Capture() { captured = true; }
    bool IsHeld() const { return !source.isNull(); }
    QPointF Position() const { return position; }

    Event<> moved;
    /// With false when the pointer was taken away rather than let go.
    Event<bool> ended;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Whether to keep the move from the items.
    bool MoveTo(QPointF point);
    void End(bool released);

    QPointer<QObject> source;
    QPointF origin;
    QPointF position;
    bool captured = false;
};

} // namespace zavvo
