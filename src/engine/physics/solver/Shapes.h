#pragma once

#include "engine/math/Affine.h"
#include "engine/physics/ShapeSink.h"
#include "engine/physics/solver/Units.h"

#include <optional>

namespace zavvo {

class Collider;

/// Gives a body a fixture for each part of a collider, leaving out those on which Box2D would abort.
class FixtureBuilder final : public ShapeSink {
public:
    /// `nodeToBody` takes the node's local space to the body's, in world units.
    FixtureBuilder(b2Body& body, Collider& collider, const Affine& nodeToBody);

    void AddPolygon(std::span<const Vec2> corners) override;
    void AddCircle(float worldRadius) override;

private:
    void Add(const b2Shape& shape);

    b2Body& body;
    b2FixtureDef definition;
    Affine shapeToBody;
};

/// The centre and inertia that a body's fixtures give it when it weighs one kilogram.
b2MassData UnitMassOf(const b2Body& body);

/// Where two fixtures touch. The normal points from the first to the second.
struct Meeting {
    b2Vec2 point;
    b2Vec2 normal;
};

Meeting MeetingOf(const b2Manifold& manifold, const b2Fixture& first, const b2Fixture& second);
std::optional<Meeting> FindMeeting(const b2Fixture& first, const b2Fixture& second);

struct Ray {
    b2Vec2 origin;
    /// At length 1.
    b2Vec2 direction;
    float length;

    b2Vec2 At(float distance) const { return origin + distance * direction; }
};

struct RayEntry {
    float distance;
    b2Vec2 normal;
};

/// Box2D's own test misses shapes that contain the ray's origin, and ground probes need those. Rays see a shape's
/// outline, without its skin.
std::optional<RayEntry> CastRay(const Ray& ray, const b2Fixture& fixture);

} // namespace zavvo
