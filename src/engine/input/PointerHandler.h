#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Object.h"

namespace zavvo {

class Node;

/// What the mouse or a finger is doing. Positions are pixels of the screen, from its bottom left corner.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// The travel since the last frame.
    Vec2 delta{0};
    /// The press has turned into a drag.
    bool dragging = false;
    /// The node of the widget or collider that the press landed on.
    Handle<Node> hit;
};

/// For a component that wants presses. A press goes to the front-most widget or collider under the pointer, or else to
/// the nearest of its ancestors that has an enabled handler. Every handler on that node is called, and the node keeps
/// the pointer until it is lifted, wherever it goes.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, when the pointer was lifted over the node that it pressed.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PointerHandler() = default;
};

/// For a component that wants drags. They find their node as presses do, but apart from them: a knob may take the press
/// and leave the drag to its slider.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// In every frame of the drag in which the pointer moved, the first included.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`.
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

    /// How many pixels the pointer travels before a press becomes a drag. The smallest on the node counts.
    virtual float DragThreshold() const { return 10; }

protected:
    ~DragHandler() = default;
};

} // namespace zavvo
