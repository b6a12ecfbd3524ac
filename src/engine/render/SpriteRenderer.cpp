/*
 * Draws a sprite, or a plain rectangle when only a size is set, through its node's transform. A
 * sprite with both a border and a set size is drawn in nine slices and gets no fringe. Anything
 * else becomes one rectangle, and `SmoothEdges` then adds a fading fringe if the node is slanted.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/NineSlice.h"
#include "engine/scene/Node.h"

namespace zavvo {
namespace {

/// Whether a picture is solid along enough of a side for steps to show there.
bool ReachesEdge(const Image& image, Vec2 from, Vec2 to) {
    // Samples one pixel at a quarter and one at three quarters of the side; on the bottom of a
    // picture 101 pixels wide, those are columns 25 and 75. Half opacity counts as solid.
    const auto isSolid = [&](float t) {
        const glm::ivec2 pixel = Lerp(from, to, t) * Vec2(image.width - 1, image.height - 1);
        return image.At(pixel.x, pixel.y).a >= 128;
    };
    return !image.IsEmpty() && (isSolid(0.25f) || isSolid(0.75f));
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
        return DrawNineSlice(list, *sprite, GetNode().LocalToWorld(), LocalBounds(), tint, paint.blend);

    static const TexturePtr Plain;
    // Only the fraction matters where the texture wraps: 2.25 becomes 0.25, and -0.25 becomes
    // 0.75. An offset that is not finite counts as none.
    const Vec2 offset = paint.scrolls && IsFinite(paint.offset) ? glm::fract(paint.offset) : Vec2(0);
    list.Use(sprite ? sprite->texture : Plain, paint.blend, offset != Vec2(0));
    const Rect uv{offset.x, offset.y, 1, 1};
    list.AddRect(GetNode().LocalToWorld(), LocalBounds(), uv, tint);
    SmoothEdges(list, uv, tint);
}

void SpriteRenderer::SmoothEdges(DrawList& list, const Rect& uv, Pixel tint) const {
    const Affine& toWorld = GetNode().LocalToWorld();
    if (!list.IsSlanted(toWorld.xAxis))
        return;
    const Rect local = LocalBounds();
    const auto at = [&](Vec2 place) {
        return Vertex{toWorld.Point(local.Min() + place * local.Size()), uv.Min() + place, tint};
    };
    // Counter-clockwise, with the first corner repeated so that `side + 1` is valid for the last
    // side.
    constexpr Vec2 Corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    for (int side = 0; side < 4; ++side) {
        if (sprite && !ReachesEdge(sprite->texture->GetImage(), Corners[side], Corners[side + 1]))
            continue;
        // The fringe lies wholly outside, so that tiles which join up show no seam.
        const Vertex from = at(Corners[side]), to = at(Corners[side + 1]);
        const Vec2 along = Normalized(to.position - from.position);
        // A clockwise quarter turn points out of a counter-clockwise outline: along the bottom,
        // (1, 0) gives (0, -1). Mirroring reverses the outline, and the negative determinant then
        // flips the vector back outward. Its length is one pixel in world units.
        const Vec2 outward = Vec2(along.y, -along.x) * std::copysign(list.PixelSize(), toWorld.Determinant());
        const Pixel clear{tint.r, tint.g, tint.b, 0};
        std::ranges::copy(std::array{from, to, Vertex{to.position + outward, to.uv, clear},
                                     Vertex{from.position + outward, from.uv, clear}},
                          list.AddQuads(1).begin());
    }
}

} // namespace zavvo
