#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Ribbon.h"

namespace zavvo {

/// Draws a ribbon along the way that its node has lately come. The ribbon starts at the node.
class TrailRenderer final : public Renderer {
public:
    /// How long a point of the way stays, in seconds of scaled time.
    float Lifetime() const { return lifetime; }
    void SetLifetime(float seconds) { lifetime = seconds; }

    Ribbon& Style() { return style; }
    const Ribbon& Style() const { return style; }

    /// In the world, the newest first.
    const std::vector<Vec2>& Points() const { return points; }
    /// Forgets the way so far, as deactivating the node does.
    void Clear();

    Rect Bounds() const override;
    void Draw(DrawList& list) override;

private:
    void OnLateFrame() override;
    void OnDisable() override { Clear(); }
    FrameOrder Order() const override { return FrameOrder::Presentation; }
    void DropExpired(double oldest);

    float lifetime = 1;
    Ribbon style;
    std::vector<Vec2> points;
    /// When the node was at each point.
    std::vector<double> times;
};

} // namespace zavvo
