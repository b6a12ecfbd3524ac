/*
 * Cuts a rectangle into three by three quads, so that the borders keep their size while the middle
 * stretches. Each axis is cut on its own, and each vertex pairs one cut from either axis.
 */
#include "engine/render/NineSlice.h"

namespace zavvo {
namespace {

/// Where the three slices along one axis begin and end, from the rectangle's middle and in the texture.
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

void DrawNineSlice(DrawList& list, const Sprite& sprite, const Affine& localToWorld, const Rect& local, Pixel tint,
                   Blend blend) {
    const Vec2 pixels(sprite.texture->Width(), sprite.texture->Height());
    const Cuts xs = Cut(local.width, sprite.border.left, sprite.border.right, pixels.x, sprite.pixelsPerUnit);
    const Cuts ys = Cut(local.height, sprite.border.bottom, sprite.border.top, pixels.y, sprite.pixelsPerUnit);
    const auto corner = [&](int x, int y) {
        return Vertex{localToWorld.Point(local.Center() + Vec2(xs.local[x], ys.local[y])), {xs.uv[x], ys.uv[y]}, tint};
    };

    list.Use(sprite.texture, blend);
    auto vertex = list.AddQuads(9).begin();
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Neighbouring quads take their shared corners from the same cuts, so no gap opens
            // between them.
            const std::array quad{corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)};
            vertex = std::ranges::copy(quad, vertex).out;
        }
    }
}

} // namespace zavvo
