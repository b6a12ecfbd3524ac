#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace zavvo {

/// Shows a sprite centred on its node. A negative scale mirrors it.
class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(SpritePtr sprite = nullptr) : sprite(std::move(sprite)) {}

    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr value) {
        sprite = std::move(value);
        Changed();
    }

    Color GetColor() const { return color; }
    void SetColor(Color value) {
        color = value;
        Changed();
    }

    /// In the node's units: the size that was set, or else the sprite's.
    Vec2 Size() const { return size.value_or(sprite ? sprite->Size() : Vec2(0)); }
    /// Stretches the sprite, all but its border. Without a sprite this shows a plain rectangle.
    void SetSize(std::optional<Vec2> value) {
        size = value;
        Changed();
    }

    Rect LocalBounds() const { return Rect::Around({0, 0}, glm::abs(Size())); }
    Rect Bounds() const override;
    void Draw(DrawList& list) override;
    bool Restless() const override { return false; }

private:
    void SmoothEdges(DrawList& list, const Rect& uv, Pixel tint) const;

    SpritePtr sprite;
    Color color;
    std::optional<Vec2> size;
};

} // namespace zavvo
