/*
 * Blends the screen's width and height ratios geometrically; by default 768 pixels of height give
 * 0.5.
 */
#include "runtime/scene/CanvasScaler.h"

#include "engine/render/Screen.h"

namespace zavvo {

float CanvasScaler::ScaleFactor() const {
    const Vec2 fit = Screen::Size() / referenceResolution;
    return std::pow(fit.x, 1 - matchWidthOrHeight) * std::pow(fit.y, matchWidthOrHeight);
}

} // namespace zavvo
