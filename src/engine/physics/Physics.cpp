/*
 * Answers ray, circle and point queries about the scene. Rays and circles are converted from world
 * units to metres, Box2D's tree picks the fixtures near them, and an exact test then decides. A
 * fixture leads back to its collider through its user data, and as one collider may own several
 * fixtures, these results are reduced to one entry per collider. Points skip the fixtures and ask
 * the enabled colliders themselves.
 */
#include "engine/physics/Physics.h"

#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/solver/PhysicsWorld.h"
#include "engine/physics/solver/Shapes.h"

namespace zavvo {
namespace {

Collider* ColliderOf(b2Fixture& fixture) {
    return reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

/// Calls `visit(b2Fixture&)` for whatever may lie within `margin` of the rectangle with the corners `from` and `to`.
template <class Visitor> void VisitFixturesNear(b2Vec2 from, b2Vec2 to, float margin, Visitor visit) {
    struct Callback final : b2QueryCallback {
        explicit Callback(Visitor& visit) : visit(visit) {}
        // The value after the comma keeps the query going, since false would end it at the first
        // fixture.
        bool ReportFixture(b2Fixture* fixture) override { return visit(*fixture), true; }
        Visitor& visit;
    } callback(visit);
    const b2Vec2 border(margin, margin);
    PhysicsWorld::Get().UpToDate().QueryAABB(&callback, {b2Min(from, to) - border, b2Max(from, to) + border});
}

void SortByCreation(std::vector<Collider*>& colliders) {
    // Sorting by id also brings repeats of a collider side by side, which std::unique needs to
    // drop them.
    std::ranges::sort(colliders, {}, &Collider::InstanceId);
    colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());
}

} // namespace

std::vector<RayHit> Physics::RaycastAll(Vec2 origin, Vec2 direction, float length) {
    std::vector<RayHit> hits;
    RaycastAll(origin, direction, length, hits);
    return hits;
}

void Physics::RaycastAll(Vec2 origin, Vec2 direction, float length, std::vector<RayHit>& hits) {
    // Cleared before the checks, so that invalid input leaves an empty list and not the hits of an
    // earlier call.
    hits.clear();
    direction = Normalized(direction);
    // The negated comparison also turns away a length that is not a number. An infinite one passes
    // and is cut to WorldReach below.
    if (!IsFinite(origin) || direction == Vec2(0) || !(length >= 0))
        return;
    const Ray ray{ToMetres(origin), {direction.x, direction.y}, std::min(length / World::UnitsPerMetre, WorldReach)};

    VisitFixturesNear(ray.origin, ray.At(ray.length), b2_polygonRadius, [&](b2Fixture& fixture) {
        const std::optional<RayEntry> entry = CastRay(ray, fixture);
        if (!entry)
            return;
        const float distance = entry->distance * World::UnitsPerMetre;
        const RayHit hit{ColliderOf(fixture), origin + direction * distance, ToVec2(entry->normal), distance};
        // Pieces of one collider come in no useful order, so the nearest entry wins: hits at 5 and
        // then 3 units leave one at 3.
        const auto earlier = std::ranges::find(hits, hit.collider, &RayHit::collider);
        if (earlier == hits.end())
            hits.push_back(hit);
        else if (hit.distance < earlier->distance)
            *earlier = hit;
    });
    // The id settles equal distances, so that the order does not depend on how the tree was
    // walked.
    std::ranges::sort(hits, {}, [](const RayHit& hit) { return std::pair(hit.distance, hit.collider->InstanceId()); });
}

std::optional<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float length) {
    const std::vector<RayHit> hits = RaycastAll(origin, direction, length);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Collider*> Physics::OverlapCircle(Vec2 center, float radius) {
    if (!IsFinite(center) || !(radius > 0))
        return {};
    b2CircleShape circle;
    circle.m_radius = std::min(radius / World::UnitsPerMetre, WorldReach);
    const b2Transform place(ToMetres(center), b2Rot(0));

    std::vector<Collider*> found;
    VisitFixturesNear(place.p, place.p, circle.m_radius, [&](b2Fixture& fixture) {
        // The query only compares boxes. With a radius of 1, a small shape at (0.9, 0.9) from the
        // centre lies in the box but about 1.27 away, and fails here.
        if (b2TestOverlap(&circle, 0, fixture.GetShape(), 0, place, fixture.GetBody()->GetTransform()))
            found.push_back(ColliderOf(fixture));
    });
    SortByCreation(found);
    return found;
}

std::vector<Collider*> Physics::CollidersAt(Vec2 point) {
    std::vector<Collider*> found;
    std::ranges::copy_if(PhysicsWorld::Get().EnabledColliders(), std::back_inserter(found),
                         [&](const Collider* collider) { return collider->Contains(point); });
    SortByCreation(found);
    return found;
}

void Physics::IgnoreCollision(Node& first, Node& second, const Object& owner, bool ignore) {
    PhysicsWorld::Get().Ignore(first, second, owner, ignore);
}

bool Physics::IsCollisionIgnored(const Node& first, const Node& second) {
    return PhysicsWorld::Get().IsIgnored(first, second);
}

} // namespace zavvo
