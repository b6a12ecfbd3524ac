#include "engine/physics/solver/Shapes.h"

#include "engine/World.h"
#include "engine/physics/Collider.h"

namespace zavvo {
namespace {

static_assert(ShapeSink::MaxCorners <= b2_maxPolygonVertices);

// In metres and square metres.
constexpr float ShortestEdge = 2e-4f;
constexpr float SmallestArea = 1e-6f;
constexpr float SmallestRadius = 5e-4f;

// Box2D keeps polygons apart by the sum of their skins, `b2_polygonRadius` each, less the slop that it lets them sink,
// which would leave a box 1.5 cm above what it stands on. So a polygon's corners lie this far within its outline, and
// polygons rest outline on outline. Its skin still reaches this far beyond the outline.
constexpr float Inset = b2_polygonRadius - b2_linearSlop / 2;
constexpr float SkinBeyondOutline = b2_polygonRadius - Inset;

bool IsWithinReach(Vec2 units) {
    return std::abs(units.x) < WorldReach * World::UnitsPerMetre &&
           std::abs(units.y) < WorldReach * World::UnitsPerMetre;
}

/// Drops the corners that lie on the next one or do not turn left.
void KeepSoundCorners(b2PolygonShape& polygon) {
    b2Vec2* corners = polygon.m_vertices;
    int& count = polygon.m_count;
    for (int i = 0; i < count && count >= 3; ++i) {
        const b2Vec2 in = corners[i] - corners[(i + count - 1) % count];
        const b2Vec2 out = corners[(i + 1) % count] - corners[i];
        if (out.Length() < ShortestEdge || b2Cross(in, out) <= 0) {
            std::copy(corners + i + 1, corners + count, corners + i);
            --count;
            i = -1;
        }
    }
}

/// Stands in for `b2PolygonShape::Set`, which welds corners millimetres apart and aborts when too few are left.
bool Complete(b2PolygonShape& polygon) {
    KeepSoundCorners(polygon);
    if (polygon.m_count < 3)
        return false;
    const b2Vec2 first = polygon.m_vertices[0];
    b2Vec2 moment(0, 0);
    float area = 0;
    for (int i = 0; i < polygon.m_count; ++i) {
        const b2Vec2 from = polygon.m_vertices[i];
        const b2Vec2 to = polygon.m_vertices[(i + 1) % polygon.m_count];
        polygon.m_normals[i] = b2Cross(to - from, 1);
        polygon.m_normals[i].Normalize();
        const float triangle = b2Cross(from - first, to - first) / 2;
        area += triangle;
        moment += triangle / 3 * ((from - first) + (to - first));
    }
    if (area < SmallestArea)
        return false;
    polygon.m_centroid = first + 1 / area * moment;
    return true;
}

/// The polygon with each edge moved that far inwards, or outwards when negative, or none when it is too small for that.
std::optional<b2PolygonShape> Moved(const b2PolygonShape& polygon, float inwards) {
    b2PolygonShape moved = polygon;
    const int count = polygon.m_count;
    for (int i = 0; i < count; ++i) {
        // The corner where the edges along `before` and `after` meet, on the moved lines.
        const b2Vec2 before = polygon.m_normals[(i + count - 1) % count];
        const b2Vec2 after = polygon.m_normals[i];
        const float determinant = b2Cross(before, after);
        if (determinant < 1e-4f)
            return std::nullopt;
        const b2Vec2 shift(-inwards * (after.y - before.y) / determinant,
                           -inwards * (before.x - after.x) / determinant);
        moved.m_vertices[i] = polygon.m_vertices[i] + shift;
    }
    if (!Complete(moved) || moved.m_count != count)
        return std::nullopt;
    for (int i = 0; i < count; ++i) {
        if (b2Dot(moved.m_normals[i], polygon.m_normals[i]) < 0.99f)
            return std::nullopt;
    }
    return moved;
}

template <class Shape> const Shape* As(const b2Fixture& fixture) {
    return static_cast<const Shape*>(fixture.GetShape());
}

bool IsCircle(const b2Fixture& fixture) {
    return fixture.GetType() == b2Shape::e_circle;
}

/// The stretch of a ray's line that lies inside a convex shape.
struct Crossing {
    float enter = -b2_maxFloat;
    float leave = b2_maxFloat;
    b2Vec2 normal{0, 0};

    /// Keeps the part behind the line that lies `reach` from the origin along `outward`.
    void Clip(const Ray& ray, b2Vec2 outward, float reach) {
        const float outside = b2Dot(outward, ray.origin) - reach;
        const float approach = -b2Dot(outward, ray.direction);
        if (approach < 0) {
            leave = std::min(leave, outside / approach);
        } else if (approach == 0) {
            leave = outside > 0 ? -b2_maxFloat : leave;
        } else if (outside / approach > enter) {
            enter = outside / approach;
            normal = outward;
        }
    }
};

/// How far a polygon's outline lies beyond its corners: as far as its skin reaches within the outline.
float OutlineBeyondCorners(const b2PolygonShape& polygon) {
    return polygon.m_radius - SkinBeyondOutline;
}

Crossing Cross(const Ray& ray, const b2PolygonShape& polygon) {
    Crossing crossing;
    const float outline = OutlineBeyondCorners(polygon);
    for (int i = 0; i < polygon.m_count; ++i)
        crossing.Clip(ray, polygon.m_normals[i], b2Dot(polygon.m_normals[i], polygon.m_vertices[i]) + outline);
    return crossing;
}

Crossing Cross(const Ray& ray, const b2CircleShape& circle) {
    const float nearest = b2Dot(circle.m_p - ray.origin, ray.direction);
    const float depthSquared = circle.m_radius * circle.m_radius - b2DistanceSquared(ray.At(nearest), circle.m_p);
    if (depthSquared < 0)
        return {.leave = -b2_maxFloat};
    const float depth = std::sqrt(depthSquared);
    return {nearest - depth, nearest + depth, 1 / circle.m_radius * (ray.At(nearest - depth) - circle.m_p)};
}

} // namespace

FixtureBuilder::FixtureBuilder(b2Body& body, Collider& collider, const Affine& nodeToBody)
    : body(body), shapeToBody(nodeToBody * Affine{.origin = collider.Offset()}) {
    const PhysicsMaterial& material = collider.Material();
    definition.friction = material.friction > 0 ? std::min(material.friction, 1000.f) : 0;
    definition.restitution = Clamp01(material.bounciness);
    definition.isSensor = collider.IsTrigger();
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
}

void FixtureBuilder::AddPolygon(std::span<const Vec2> corners) {
    b2PolygonShape polygon;
    for (const Vec2 corner : corners.first(std::min(corners.size(), MaxCorners))) {
        const Vec2 placed = shapeToBody.Point(corner);
        if (!IsWithinReach(placed))
            return;
        polygon.m_vertices[polygon.m_count++] = ToMetres(placed);
    }
    if (shapeToBody.Determinant() < 0)
        std::reverse(polygon.m_vertices, polygon.m_vertices + polygon.m_count);
    if (!Complete(polygon))
        return;
    if (const std::optional<b2PolygonShape> inset = Moved(polygon, Inset))
        return Add(*inset);
    // A polygon narrower than twice the inset keeps its corners, with a thinner skin.
    polygon.m_radius = SkinBeyondOutline;
    Add(polygon);
}

void FixtureBuilder::AddCircle(float worldRadius) {
    if (!IsWithinReach(shapeToBody.origin) || !IsWithinReach(Vec2(worldRadius)))
        return;
    b2CircleShape circle;
    circle.m_p = ToMetres(shapeToBody.origin);
    circle.m_radius = worldRadius / World::UnitsPerMetre;
    if (circle.m_radius >= SmallestRadius)
        Add(circle);
}

void FixtureBuilder::Add(const b2Shape& shape) {
    definition.shape = &shape;
    body.CreateFixture(&definition);
}

b2MassData UnitMassOf(const b2Body& body) {
    float area = 0;
    float inertia = 0;
    b2Vec2 moment(0, 0);
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData part;
        fixture->GetShape()->ComputeMass(&part, 1);
        // A body weighs and turns by its outlines.
        if (!IsCircle(*fixture)) {
            const auto& polygon = *As<b2PolygonShape>(*fixture);
            if (const auto outline = Moved(polygon, -OutlineBeyondCorners(polygon)))
                outline->ComputeMass(&part, 1);
        }
        area += part.mass;
        moment += part.mass * part.center;
        inertia += part.I;
    }
    // Without a shape it turns like a disc of half a metre across.
    if (area == 0)
        return {1, {0, 0}, 0.03f};
    // Box2D takes the inertia about the origin and aborts if rounding leaves none about the centre.
    const b2Vec2 center = 1 / area * moment;
    return {1, center, std::max(inertia / area, 1.0001f * center.LengthSquared() + 1e-5f)};
}

Meeting MeetingOf(const b2Manifold& manifold, const b2Fixture& first, const b2Fixture& second) {
    b2WorldManifold world;
    world.Initialize(&manifold, first.GetBody()->GetTransform(), first.GetShape()->m_radius,
                     second.GetBody()->GetTransform(), second.GetShape()->m_radius);
    return {world.points[0], world.normal};
}

std::optional<Meeting> FindMeeting(const b2Fixture& first, const b2Fixture& second) {
    if (IsCircle(first) && !IsCircle(second)) {
        const std::optional<Meeting> swapped = FindMeeting(second, first);
        return swapped ? std::optional(Meeting{swapped->point, -swapped->normal}) : std::nullopt;
    }
    const b2Transform& firstPlace = first.GetBody()->GetTransform();
    const b2Transform& secondPlace = second.GetBody()->GetTransform();
    b2Manifold manifold;
    if (IsCircle(first))
        b2CollideCircles(&manifold, As<b2CircleShape>(first), firstPlace, As<b2CircleShape>(second), secondPlace);
    else if (IsCircle(second))
        b2CollidePolygonAndCircle(&manifold, As<b2PolygonShape>(first), firstPlace, As<b2CircleShape>(second),
                                  secondPlace);
    else
        b2CollidePolygons(&manifold, As<b2PolygonShape>(first), firstPlace, As<b2PolygonShape>(second), secondPlace);
    return manifold.pointCount > 0 ? std::optional(MeetingOf(manifold, first, second)) : std::nullopt;
}

std::optional<RayEntry> CastRay(const Ray& ray, const b2Fixture& fixture) {
    const b2Transform& place = fixture.GetBody()->GetTransform();
    const Ray local{b2MulT(place, ray.origin), b2MulT(place.q, ray.direction), ray.length};
    const Crossing crossing =
        IsCircle(fixture) ? Cross(local, *As<b2CircleShape>(fixture)) : Cross(local, *As<b2PolygonShape>(fixture));
    // A ray that starts just beyond a shape, where a body that rests on it may stand, starts inside it.
    if (crossing.leave < -b2_polygonRadius || crossing.enter > std::min(crossing.leave, ray.length))
        return std::nullopt;
    return crossing.enter > 0 ? RayEntry{crossing.enter, b2Mul(place.q, crossing.normal)} : RayEntry{0, -ray.direction};
}

} // namespace zavvo
