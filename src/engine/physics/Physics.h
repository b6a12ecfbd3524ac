#pragma once

#include "engine/math/Math.h"

#include <optional>
#include <vector>

namespace zavvo {

class Collider;
class Node;
class Object;

struct RayHit {
    Collider* collider = nullptr;
    Vec2 point{0};
    /// Against the ray when it starts inside the collider.
    Vec2 normal{0};
    float distance = 0;
};

/// Questions to the physical world, in world units. They see the scene as it stands now, find enabled colliders on
/// active nodes, triggers too, and name each collider once.
class Physics {
public:
    /// Nearest first. A ray hits a collider at its outline, and at distance 0 one in which it starts. One that starts
    /// less than 0.1 units beyond a collider, where another body may rest on it, starts inside.
    static std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float length);
    /// The same into `hits`, for a caller that asks in every step and keeps the memory.
    static void RaycastAll(Vec2 origin, Vec2 direction, float length, std::vector<RayHit>& hits);
    static std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length);

    /// In order of creation.
    static std::vector<Collider*> OverlapCircle(Vec2 center, float radius);

    /// Those whose `Contains` holds, pick-only ones included, in order of creation.
    static std::vector<Collider*> CollidersAt(Vec2 point);

    /// Lets two nodes pass through each other without a contact, whatever colliders they have now or get later, for
    /// as long as one owner, such as a behaviour that holds the one to the other, wants it and is alive. `ignore` false
    /// takes back this owner's wish only.
    static void IgnoreCollision(Node& first, Node& second, const Object& owner, bool ignore = true);
    static bool IsCollisionIgnored(const Node& first, const Node& second);
};

} // namespace zavvo
