/*
 * Turns each frame's touches into calls on the pointer and drag handlers of nodes. A touch that
 * begins picks the front-most node under it and climbs from there to two receivers, one for the
 * press and one for the drag, which are kept under the touch's id until it lifts. Later changes go
 * to those receivers wherever the touch is by then. A lift sends release, click and end of drag in
 * that order, and then the entry is erased.
 */
#include "engine/input/PointerDispatcher.h"

#include "engine/input/Picking.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Node.h"

namespace zavvo {
namespace {

// The matches are gathered before any is called, so a hook that changes the node's components
// doesn't disturb a loop over them. A null node has no handlers, which makes sending to it do
// nothing.
template <class Handler> std::vector<Handle<Component>> HandlersOn(const Node* node) {
    std::vector<Handle<Component>> handlers;
    if (!node)
        return handlers;
    for (const auto& component : node->Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()))
            handlers.emplace_back(component.get());
    }
    return handlers;
}

/// The node itself or its nearest ancestor with such a handler.
template <class Handler> Node* ReceiverFor(Node* node) {
    while (node && HandlersOn<Handler>(node).empty())
        node = node->Parent();
    return node;
}

template <class Handler> void Send(Node* node, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    for (Component* component : HandlersOn<Handler>(node)) {
        // Checked again, because a handler called earlier in this loop may have disabled or
        // destroyed this one.
        if (component && component->IsActiveAndEnabled())
            Guarded(typeid(*component), [&] { (dynamic_cast<Handler&>(*component).*hook)(event); });
    }
}

Node* FrontNodeAt(Vec2 pixel) {
    const std::vector<Node*> nodes = Picking::NodesAt(pixel);
    return nodes.empty() ? nullptr : nodes.front();
}

} // namespace

void PointerDispatcher::Dispatch(std::span<const Touch> touches) {
    for (const Touch& touch : touches) {
        Press& press = presses[touch.id];
        if (touch.phase == Touch::Phase::Began)
            Begin(press, touch);
        else
            Move(press, touch);
        // A lift can carry a last stretch of travel, so it has gone through Move first, which may
        // even begin the drag that End then finishes.
        if (touch.IsLifted()) {
            End(press, touch);
            presses.erase(touch.id);
        }
    }
}

void PointerDispatcher::Begin(Press& press, const Touch& touch) {
    Node* hit = FrontNodeAt(touch.position);
    press = {{.pointerId = touch.id, .position = touch.position, .pressPosition = touch.position, .hit = hit},
             ReceiverFor<PointerHandler>(hit),
             ReceiverFor<DragHandler>(hit)};
    Send(press.pressed, &PointerHandler::OnPointerDown, press.event);
}

void PointerDispatcher::Move(Press& press, const Touch& touch) {
    PointerEvent& event = press.event;
    event.position = touch.position;
    event.delta = touch.delta;
    if (touch.delta == Vec2(0))
        return;
    if (!event.dragging) {
        // Measured straight from where the press landed, not along the path: 6 pixels out and 6
        // back count as 0, not 12. With thresholds of 10 and 25 on the node, a travel of 12 begins
        // the drag for both handlers.
        const float travel = glm::distance(event.position, event.pressPosition);
        event.dragging = std::ranges::any_of(HandlersOn<DragHandler>(press.dragged), [&](Component* handler) {
            return travel >= dynamic_cast<DragHandler&>(*handler).DragThreshold();
        });
        if (!event.dragging)
            return;
        Send(press.dragged, &DragHandler::OnBeginDrag, event);
    }
    Send(press.dragged, &DragHandler::OnDrag, event);
}

// A canceled touch gets its release but no click. Receivers are compared rather than the nodes
// hit, so pressing one child of a button and lifting over another still clicks it.
void PointerDispatcher::End(const Press& press, const Touch& touch) {
    // Asked before the release, which may well move or shrink what was pressed.
    const bool clicked = touch.phase == Touch::Phase::Ended && press.pressed &&
                         ReceiverFor<PointerHandler>(FrontNodeAt(touch.position)) == press.pressed;
    Send(press.pressed, &PointerHandler::OnPointerUp, press.event);
    if (clicked)
        Send(press.pressed, &PointerHandler::OnPointerClick, press.event);
    if (press.event.dragging)
        Send(press.dragged, &DragHandler::OnEndDrag, press.event);
}

} // namespace zavvo
