/*
 * Converts points through the engine's pixels: the window's points are scaled by the device pixel
 * ratio and flipped in y, and the scene camera relates the pixels to the world. The ratio is 1
 * while there is no window.
 */
#include "editor/stage/StageSpace.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "runtime/scene/BaseEnvironmentManager.h"
#include "ui/stack/ScreenStack.h"

#include <QQuickWindow>

namespace zavvo::StageSpace {
namespace {

qreal PixelRatio() {
    const ScreenStack* stack = ScreenStack::Current();
    return stack && stack->window() ? stack->window()->effectiveDevicePixelRatio() : 1;
}

const Camera& View() {
    return *BaseEnvironmentManager::I().View().SceneCamera();
}

} // namespace

Vec2 WindowToPixel(QPointF point) {
    // With a ratio of 2 and a height of 1200, the point (100, 50) becomes (200, 1100).
    return {point.x() * PixelRatio(), Screen::Height() - point.y() * PixelRatio()};
}

QPointF PixelToWindow(Vec2 pixel) {
    return QPointF(pixel.x, Screen::Size().y - pixel.y) / PixelRatio();
}

Vec2 WindowToWorld(QPointF point) {
    return View().ScreenToWorld(WindowToPixel(point));
}

QPointF WorldToWindow(Vec2 point) {
    return PixelToWindow(View().WorldToScreen(point));
}

QRectF WorldToWindow(const Rect& bounds) {
    // The flip of y gives this rectangle a negative height until it is normalised.
    return QRectF(WorldToWindow(bounds.Min()), WorldToWindow(bounds.Max())).normalized();
}

QRectF WholeWindow() {
    return {QPointF(), QSizeF(Screen::Width(), Screen::Height()) / PixelRatio()};
}

} // namespace zavvo::StageSpace
