/*
 * Keeps a tree of roomy bounds and a list of neighbouring pairs, and passes their contacts to the
 * contact book. `Track` places an actor that moved and gathers new neighbours through
 * `QueryCallback`; `Update` then tests the pairs afresh. The `moved` flags must stay set until
 * `Update` is done, since they choose which pairs it tests.
 */
#include "engine/physics/solver/KinematicOverlaps.h"

namespace zavvo {
namespace {

// The body must have a fixture, which both `Track` and `Test` make sure of.
b2AABB BoundsOf(const b2Body& body) {
    b2AABB bounds = body.GetFixtureList()->GetAABB(0);
    for (const b2Fixture* fixture = body.GetFixtureList(); (fixture = fixture->GetNext());)
        bounds.Combine(fixture->GetAABB(0));
    return bounds;
}

struct Overlap {
    b2Fixture* first;
    b2Fixture* second;
    Meeting meeting;
};

/// Prefers fixtures that are both solid.
std::optional<Overlap> FindOverlap(b2Body& first, b2Body& second) {
    const b2AABB secondBounds = BoundsOf(second);
    std::optional<Overlap> found;
    for (b2Fixture* a = first.GetFixtureList(); a; a = a->GetNext()) {
        if (!b2TestOverlap(a->GetAABB(0), secondBounds))
            continue;
        for (b2Fixture* b = second.GetFixtureList(); b; b = b->GetNext()) {
            const bool solid = !a->IsSensor() && !b->IsSensor();
            // Once an overlap with a sensor is found, only a solid pair can still replace it, so
            // further sensors are not measured.
            if ((found && !solid) || !b2TestOverlap(a->GetAABB(0), b->GetAABB(0)))
                continue;
            if (const std::optional<Meeting> meeting = FindMeeting(*a, *b)) {
                found = {a, b, *meeting};
                if (solid)
                    return found;
            }
        }
    }
    return found;
}

} // namespace

void KinematicOverlaps::Track(Actor& actor) {
    if (actor.IsDynamic() || !actor.Body().GetFixtureList())
        return Forget(actor);
    // Set even if the actor stays within its roomy bounds, because its known pairs must still be
    // tested.
    changed = true;
    const b2AABB bounds = BoundsOf(actor.Body());
    if (actor.overlapProxy == b2_nullNode) {
        actor.overlapProxy = tree.CreateProxy(bounds, &actor);
    } else {
        const b2AABB& roomy = tree.GetFatAABB(actor.overlapProxy);
        if (roomy.Contains(bounds))
            return;
        // The tree leaves room for a multiple of this, in the direction in which the actor is heading.
        const b2Vec2 limit(0.2f, 0.2f);
        tree.MoveProxy(actor.overlapProxy, bounds, b2Clamp(bounds.GetCenter() - roomy.GetCenter(), -limit, limit));
    }
    seeker = &actor;
    tree.Query(this, tree.GetFatAABB(actor.overlapProxy));
}

bool KinematicOverlaps::QueryCallback(int proxy) {
    auto* other = static_cast<Actor*>(tree.GetUserData(proxy));
    // The query also finds the seeker itself, and neighbours that were paired earlier or from the
    // other side.
    if (other != seeker && pairKeys.insert(PairKey(*seeker, *other)).second)
        pairs.push_back({seeker, other});
    return true;
}

void KinematicOverlaps::Forget(Actor& actor) {
    if (actor.overlapProxy == b2_nullNode)
        return;
    tree.DestroyProxy(std::exchange(actor.overlapProxy, b2_nullNode));
    // Both flags make the next `Update` visit the pairs of this actor. `Test` then finds no leaf,
    // ends the contact and has the pair dropped.
    actor.moved = changed = true;
}

void KinematicOverlaps::Update() {
    if (!std::exchange(changed, false))
        return;
    for (std::size_t i = 0; i < pairs.size();) {
        Neighbours& pair = pairs[i];
        if ((!pair.first->moved && !pair.second->moved) || Test(pair)) {
            ++i;
        } else {
            // The key goes first, as `pair` refers to the slot that is overwritten next. A key
            // left behind would keep the two from ever being paired again. The index stays put, so
            // the pair moved in from the end is tested too.
            pairKeys.erase(PairKey(*pair.first, *pair.second));
            pair = pairs.back();
            pairs.pop_back();
        }
    }
}

bool KinematicOverlaps::Test(Neighbours& pair) {
    const Actor& first = *pair.first;
    const Actor& second = *pair.second;
    // A lasting contact is removed and added again, so its count goes from 1 to 0 and back. The
    // book looks at counts only in `CloseStep`, and sees no end.
    if (std::exchange(pair.touching, false))
        book.Remove(first, second);
    if (first.overlapProxy == b2_nullNode || second.overlapProxy == b2_nullNode ||
        !b2TestOverlap(tree.GetFatAABB(first.overlapProxy), tree.GetFatAABB(second.overlapProxy)))
        return false;
    if (const auto overlap = FindOverlap(first.Body(), second.Body()); overlap && filter.MayTouch(first, second)) {
        book.Add(*overlap->first, *overlap->second, overlap->meeting);
        pair.touching = true;
    }
    // They remain neighbours while their roomy bounds overlap, touching or not.
    return true;
}

} // namespace zavvo
