/*
 * Watches a window's events from a press until the pointer is released or taken away, and reports
 * them through `moved` and `ended`. Follow starts it, each move updates the position before
 * `moved` fires, and End stops the watching. Returning true from the filter keeps an event from
 * the window's items.
 */
#include "screens/library/HeldPointer.h"

#include <QMouseEvent>
#include <QWindow>

namespace zavvo {

void HeldPointer::Follow(QWindow& window, QPointF from) {
    source = &window;
    origin = position = from;
    captured = false;
    window.installEventFilter(this);
}

bool HeldPointer::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove: return MoveTo(static_cast<QMouseEvent*>(event)->position());
    case QEvent::MouseButtonRelease:
        if (const auto* mouse = static_cast<QMouseEvent*>(event); mouse->button() == Qt::LeftButton) {
            // The last position is reported before the end, so that a drop lands where the button
            // was let go.
            MoveTo(mouse->position());
            End(true);
        }
        return false;
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        const auto* touch = static_cast<QTouchEvent*>(event);
        const QEventPoint& first = touch->points().first();
        const bool kept = MoveTo(first.position());
        if (first.state() == QEventPoint::Released)
            End(true);
        // Only updates are kept back. The end of a touch goes on to the items, as does a mouse
        // release, so they can finish their own press.
        return kept && touch->isUpdateEvent();
    }
    case QEvent::TouchCancel:
    case QEvent::WindowDeactivate: End(false); return false;
    default: return false;
    }
}

bool HeldPointer::MoveTo(QPointF point) {
    position = point;
    moved();
    // A sideways move is on its way out of the list, which must not take it for scrolling.
    const QPointF way = position - origin;
    // From (100, 100), a move to (130, 110) is kept, as 30 is more than 10, while one to (105,
    // 140) reaches the list and scrolls it.
    return captured || std::abs(way.x()) > std::abs(way.y());
}

void HeldPointer::End(bool released) {
    if (source)
        source->removeEventFilter(this);
    // Cleared before `ended` fires, so subscribers find IsHeld false.
    source = nullptr;
    ended(released);
}

} // namespace zavvo
