#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace zavvo {
namespace {

/// Where the three slices along one axis begin and end, on the node and in the texture.
struct Cuts {
    std::array<float, 4> local;
    std::array<float, 4> uv;
};

Cuts Cut(float length, float lowPixels, float highPixels, float texturePixels, float pixelsPerUnit) {
    // Borders that do not fit shrink until they meet.
    const float unitsPerPixel = std::min(1 / pixelsPerUnit, length / std::max(lowPixels + highPixels, 1.f));
    const float half = length / 2;
    return {{-half, -half + lowPixels * unitsPerPixel, half - highPixels * unitsPerPixel, half},
            {0, lowPixels / texturePixels, 1 - highPixels / texturePixels, 1}};
}

} // namespace

Rect SpriteRenderer::Bounds() const {
    return LocalBounds().Mapped(GetNode().LocalToWorld());
}

void SpriteRenderer::Draw(DrawList& list) {
    const Material& paint = GetMaterial();
    const Pixel tint = ToPixel(color * paint.tint);
    if (tint.a == 0 || (!sprite && !size))
        return;
    if (sprite && size && sprite->border != Sprite::Border{})
        return DrawSliced(list, tint);

    static const TexturePtr plain;
    const Vec2 offset = paint.scrolls && IsFinite(paint.offset) ? glm::fract(paint.offset) : Vec2(0);
    list.Use(sprite ? sprite->texture : plain, paint.blend, offset != Vec2(0));
    list.AddRect(GetNode().LocalToWorld(), LocalBounds(), {offset.x, offset.y, 1, 1}, tint);
}

void SpriteRenderer::DrawSliced(DrawList& list, Pixel tint) const {
    const Vec2 pixels(sprite->texture->Width(), sprite->texture->Height());
    const Vec2 extent = LocalBounds().Size();
    const Cuts xs = Cut(extent.x, sprite->border.left, sprite->border.right, pixels.x, sprite->pixelsPerUnit);
    const Cuts ys = Cut(extent.y, sprite->border.bottom, sprite->border.top, pixels.y, sprite->pixelsPerUnit);
    const Affine& toWorld = GetNode().LocalToWorld();
    const auto corner = [&](int x, int y) {
        return Vertex{toWorld.Point({xs.local[x], ys.local[y]}), {xs.uv[x], ys.uv[y]}, tint};
    };

    list.Use(sprite->texture, GetMaterial().blend);
    auto vertex = list.AddQuads(9).begin();
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x)
            vertex = std::ranges::copy(
                         std::array{corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)}, vertex)
                         .out;
    }
}

} // namespace zavvo
