#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace zavvo {

/// Passes on what the pointer does to a part of a joystick.
class VirtualJoystickHandle final : public Component, public PointerHandler, public DragHandler {
public:
    void OnDrag(const PointerEvent& event) override { OnDragEvent(event); }
    void OnPointerUp(const PointerEvent& event) override { OnPointerUpEvent(event); }
    void OnPointerDown(const PointerEvent& event) override { OnPointerDownEvent(event); }
    float DragThreshold() const override { return 0; }

    Event<const PointerEvent&> OnDragEvent;
    Event<const PointerEvent&> OnPointerDownEvent;
    Event<const PointerEvent&> OnPointerUpEvent;
};

} // namespace zavvo
