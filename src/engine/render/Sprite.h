#pragma once

#include "engine/World.h"
#include "engine/math/Rect.h"
#include "platform/graphics/Texture.h"

namespace zavvo {

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// A whole texture with a size in the world, centred on its node.
struct Sprite {
    /// The margins, in pixels, that keep their size when the sprite is stretched.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;

        bool operator==(const Border&) const = default;
    };

    /// Null without a texture.
    static SpritePtr Create(TexturePtr texture, float pixelsPerUnit = World::PixelsPerMetre) {
        return Sliced(std::move(texture), {}, pixelsPerUnit);
    }
    static SpritePtr Sliced(TexturePtr texture, Border border, float pixelsPerUnit = World::PixelsPerMetre) {
        return texture ? std::make_shared<const Sprite>(Sprite{std::move(texture), pixelsPerUnit, border}) : nullptr;
    }

    /// In the units of the node that shows it.
    Vec2 Size() const { return Vec2(texture->Width(), texture->Height()) / pixelsPerUnit; }
    Rect Bounds() const { return Rect::Around({0, 0}, Size()); }

    TexturePtr texture;
    float pixelsPerUnit = World::PixelsPerMetre;
    Border border;
};

} // namespace zavvo
