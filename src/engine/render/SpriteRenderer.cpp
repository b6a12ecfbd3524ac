#include "engine/render/SpriteRenderer.h"

#include "engine/render/NineSlice.h"
#include "engine/scene/Node.h"

namespace zavvo {

Rect SpriteRenderer::Bounds() const {
    return LocalBounds().Mapped(GetNode().LocalToWorld());
}

void SpriteRenderer::Draw(DrawList& list) {
    const Material& paint = GetMaterial();
    const Pixel tint = ToPixel(color * paint.tint);
    if (tint.a == 0 || (!sprite && !size))
        return;
    if (sprite && size && sprite->border != Sprite::Border{})
        return DrawNineSlice(list, *sprite, GetNode().LocalToWorld(), LocalBounds(), tint, paint.blend);

    static const TexturePtr plain;
    const Vec2 offset = paint.scrolls && IsFinite(paint.offset) ? glm::fract(paint.offset) : Vec2(0);
    list.Use(sprite ? sprite->texture : plain, paint.blend, offset != Vec2(0));
    list.AddRect(GetNode().LocalToWorld(), LocalBounds(), {offset.x, offset.y, 1, 1}, tint);
}

} // namespace zavvo
