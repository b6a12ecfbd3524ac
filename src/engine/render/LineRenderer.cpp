/*
 * Places a line's points in the world and leaves measuring and drawing the band to its `Ribbon`.
 */
#include "engine/render/LineRenderer.h"

#include "engine/scene/Node.h"

namespace zavvo {

Rect LineRenderer::Bounds() const {
    return points.empty() ? Rect::Around(GetNode().Position(), {0, 0}) : style.Bounds(WorldPoints());
}

void LineRenderer::Draw(DrawList& list) {
    style.Draw(list, WorldPoints(), GetMaterial());
}

std::span<const Vec2> LineRenderer::WorldPoints() const {
    if (space == Space::World)
        return points;
    // One buffer serves every call in local space, so a returned span holds only until the next
    // call.
    mapped.clear();
    for (const Vec2 point : points)
        mapped.push_back(GetNode().LocalToWorld().Point(point));
    return mapped;
}

} // namespace zavvo
