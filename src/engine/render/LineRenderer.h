#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Ribbon.h"

namespace zavvo {

/// Draws a line with smooth edges through a list of points.
class LineRenderer final : public Renderer {
public:
    enum class Space { World, Local };

    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::span<const Vec2> value) {
        points.assign(value.begin(), value.end());
        Changed();
    }
    void SetPoints(std::initializer_list<Vec2> value) {
        points = value;
        Changed();
    }

    /// Where the points lie; in the world at first.
    Space GetSpace() const { return space; }
    void SetSpace(Space value) {
        space = value;
        Changed();
    }

    /// Widths and colours at the two ends, and whether the line is closed. Counts as a change, as the style may be
    /// written through it.
    Ribbon& Style() {
        Changed();
        return style;
    }
    const Ribbon& Style() const { return style; }
    /// In world units, whatever the node's scale.
    void SetWidth(float width) {
        style.startWidth = style.endWidth = width;
        Changed();
    }
    void SetColor(Color color) {
        style.startColor = style.endColor = color;
        Changed();
    }
    void SetLoop(bool loop) {
        style.loop = loop;
        Changed();
    }

    Rect Bounds() const override;
    void Draw(DrawList& list) override;
    bool Restless() const override { return false; }

private:
    std::span<const Vec2> WorldPoints() const;

    std::vector<Vec2> points;
    Space space = Space::World;
    Ribbon style;
    mutable std::vector<Vec2> mapped;
};

} // namespace zavvo
