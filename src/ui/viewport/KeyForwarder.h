#pragma once

#include "engine/values/KeyCode.h"

#include <map>

class QKeyEvent;

namespace zavvo {

/// Posts a window's keys, and the text that they type, to `Input`.
class KeyForwarder {
public:
    void Press(const QKeyEvent& event);
    /// Ignores a key whose press was not posted.
    void Release(const QKeyEvent& event);
    /// For when the releases will go to another window.
    void Forget() { held.clear(); }

private:
    /// By place on the keyboard: what a key means can change while it is down, with Shift for one.
    std::map<unsigned, KeyCode> held;
};

} // namespace zavvo
