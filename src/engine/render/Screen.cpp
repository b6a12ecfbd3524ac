/*
 * Keeps the screen's size and the wished orientation in one engine system, and raises an event
 * only when a value really changes. Nothing here touches a window; that is left to the listeners.
 */
#include "engine/render/Screen.h"

#include "engine/Engine.h"

namespace zavvo::Screen {
namespace {

struct ScreenState final : EngineSystem {
    glm::ivec2 size{1024, 768};
    ScreenOrientation orientation = ScreenOrientation::Landscape;
    Event<> resized;
    Event<ScreenOrientation> orientationRequested;
};

ScreenState& State() {
    return Engine::Get<ScreenState>();
}

} // namespace

int Width() {
    return State().size.x;
}

int Height() {
    return State().size.y;
}

Vec2 Size() {
    return State().size;
}

void SetSize(int width, int height) {
    // A minimised window may report 0 x 0, which is kept as 1 x 1, so dividing by a side stays
    // possible.
    const glm::ivec2 size(std::max(width, 1), std::max(height, 1));
    // The new size is stored before the event, so handlers that call `Size` already see it.
    if (std::exchange(State().size, size) != size)
        State().resized();
}

Event<>& Resized() {
    return State().resized;
}

ScreenOrientation Orientation() {
    return State().orientation;
}

void RequestOrientation(ScreenOrientation orientation) {
    if (std::exchange(State().orientation, orientation) != orientation)
        State().orientationRequested(orientation);
}

Event<ScreenOrientation>& OrientationRequested() {
    return State().orientationRequested;
}

} // namespace zavvo::Screen
