#pragma once

#include "engine/input/Input.h"
#include "engine/input/PointerHandler.h"

#include <map>

namespace zavvo {

/// Tells pointer and drag handlers what each touch does to their node.
class PointerDispatcher {
public:
    void Dispatch(std::span<const Touch> touches);

private:
    struct Press {
        PointerEvent event;
        Handle<Node> pressed;
        Handle<Node> dragged;
    };

    static void Begin(Press& press, const Touch& touch);
    static void Move(Press& press, const Touch& touch);
    static void End(const Press& press, const Touch& touch);

    std::map<int, Press> presses;
};

} // namespace zavvo
