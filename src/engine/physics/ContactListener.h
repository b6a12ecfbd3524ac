#pragma once

#include "engine/math/Math.h"

namespace zavvo {

class Node;

/// Two nodes touching, as one of them sees it. The figures are those of the moment at which the contact began.
struct Contact {
    Node& other;
    /// The two pass through each other: one is a trigger, or a one-way platform that was not met from above.
    bool trigger;
    /// At length 1, from the other's surface towards the listener.
    Vec2 normal;
    Vec2 point;
    /// The other's velocity less the listener's.
    Vec2 relativeVelocity;
};

/// A component that also derives from this hears of its node's contacts while it is active and enabled.
///
/// There is one contact for each pair of nodes, however many colliders touch and whether or not the bodies are
/// kinematic. The calls come after a step is solved and may do anything to the scene. Nothing more is reported about a
/// node once it is destroyed, not even the end.
class ContactListener {
public:
    virtual void OnContactBegin(const Contact& /*contact*/) {}
    /// In each later step, unless both nodes are at rest.
    virtual void OnContactStay(const Contact& /*contact*/) {}
    virtual void OnContactEnd(const Contact& /*contact*/) {}

    /// True for a listener that needs the stays only to learn again of the contacts that it forgot as a component was
    /// switched on or off. It is then told of a lasting contact once after each switch of any component, in the first
    /// step in which either node moves, and otherwise only when another listener of either node wants every stay.
    virtual bool HearsStaysOnlyAfterSwitches() const { return false; }

protected:
    ~ContactListener() = default;
};

} // namespace zavvo
