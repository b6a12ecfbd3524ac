#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Outline.h"

#include <optional>

namespace zavvo {

/// The area inside an outline, which may be concave and have holes and islands.
class PolygonCollider final : public Collider {
public:
    explicit PolygonCollider(Outline paths = {}) : paths(std::move(paths)) {}

    /// As they were given, without the offset.
    const Outline& Paths() const { return paths; }
    void SetPaths(Outline value);

    Rect Bounds() const override;
    bool Contains(Vec2 worldPoint) const override;

private:
    void Describe(ShapeSink& sink) const override;

    Outline paths;
    /// Split when first needed.
    mutable std::optional<std::vector<ClosedPath>> pieces;
};

} // namespace zavvo
