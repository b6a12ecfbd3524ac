#pragma once

#include "engine/math/Rect.h"

#include <QRectF>

/// Converts between points of the window (as items have them, with y down), pixels of the engine's screen (the
/// display's own, with y up) and the world as the editor's camera shows it.
namespace zavvo::StageSpace {

Vec2 WindowToPixel(QPointF point);
QPointF PixelToWindow(Vec2 pixel);
Vec2 WindowToWorld(QPointF point);
QPointF WorldToWindow(Vec2 point);
/// The upright rectangle of the window that holds one of the world.
QRectF WorldToWindow(const Rect& bounds);
QRectF WholeWindow();

inline float Distance(QPointF from, QPointF to) {
    return static_cast<float>(std::hypot(to.x() - from.x(), to.y() - from.y()));
}

} // namespace zavvo::StageSpace
