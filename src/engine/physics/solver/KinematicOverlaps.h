#pragma once

#include "engine/physics/solver/ContactBook.h"
#include "engine/physics/solver/ContactFilter.h"

#include <unordered_set>

namespace zavvo {

/// Finds the contacts between bodies of which neither is dynamic, for Box2D makes none.
///
/// Each such actor has roomy bounds in a tree. Its neighbours are looked up only when it leaves those bounds, and a
/// pair of neighbours is tested only when one of them has moved.
class KinematicOverlaps {
public:
    KinematicOverlaps(ContactBook& book, const ContactFilter& filter) : book(book), filter(filter) {}

    /// For an actor that has moved.
    void Track(Actor& actor);
    /// The actor must live until the next `Update`.
    void Forget(Actor& actor);
    void Update();

    /// For `b2DynamicTree::Query`.
    bool QueryCallback(int proxy);

private:
    struct Neighbours {
        Actor* first;
        Actor* second;
        bool touching = false;
    };

    /// Says whether they are still neighbours.
    bool Test(Neighbours& pair);

    ContactBook& book;
    const ContactFilter& filter;
    b2DynamicTree tree;
    std::vector<Neighbours> pairs;
    std::unordered_set<std::uint64_t> pairKeys;
    Actor* seeker = nullptr;
    bool changed = false;
};

} // namespace zavvo
