/*
 * Turns a finished text layout into textured quads in a draw list. DrawText asks the atlas for a
 * picture of each glyph near the view, and DrawGlyph cuts it at the paint's edges and colours its
 * corners. A glyph is drawn before the next is looked up, because what the atlas returns is valid
 * only until then.
 */
#include "engine/text/DrawText.h"

#include "engine/text/GlyphAtlas.h"

namespace zavvo {
namespace {

// In ems above the baseline: where the gradient reaches its top colour. At 0.36 the two colours
// mix evenly.
constexpr float CapitalHeight = 0.72f;
/// In ems: how far from its pen a glyph is taken to reach before its picture is known.
constexpr float GlyphReach = 2;

Pixel ColorAt(float emsAboveBaseline, const PlacedGlyph& placed, bool isColored, const TextPaint& paint) {
    const Color color = Lerp(paint.bottom, paint.top, emsAboveBaseline / CapitalHeight);
    if (isColored)
        return ToPixel(Color::White().WithAlpha(color.a));
    if (placed.color)
        return ToPixel(Color::FromBytes(*placed.color) * Color::White().WithAlpha(color.a));
    return ToPixel(color);
}

void DrawGlyph(DrawList& list, const PlacedGlyph& placed, const GlyphAtlas::Glyph& glyph, const Affine& toWorld,
               const TextPaint& paint) {
    const Vec2 min = placed.pen + glyph.quad.Min() * placed.em;
    const Vec2 max = placed.pen + glyph.quad.Max() * placed.em;
    const float left = std::max(min.x, paint.leftEdge);
    const float right = std::min(max.x, paint.rightEdge);
    // Past this check max.x > min.x, which the division in `u` needs.
    if (!glyph.page || !(left < right))
        return;
    // A quad from 0 to 10 that is cut at 4 starts 0.4 of the way into its picture, so the glyph is
    // cropped and not squeezed.
    const auto u = [&](float x) { return glyph.uv.x + glyph.uv.width * (x - min.x) / (max.x - min.x); };
    const Pixel low = ColorAt(glyph.quad.y, placed, glyph.isColored, paint);
    const Pixel high = ColorAt(glyph.quad.Max().y, placed, glyph.isColored, paint);

    list.Use(glyph.page, paint.blend);
    const std::span<Vertex> quad = list.AddQuads(1);
    quad[0] = {toWorld.Point({left, min.y}), {u(left), glyph.uv.y}, low};
    quad[1] = {toWorld.Point({right, min.y}), {u(right), glyph.uv.y}, low};
    quad[2] = {toWorld.Point({right, max.y}), {u(right), glyph.uv.Max().y}, high};
    quad[3] = {toWorld.Point({left, max.y}), {u(left), glyph.uv.Max().y}, high};
}

} // namespace

void DrawText(DrawList& list, const TextLayout& layout, const Affine& layoutToWorld, const TextPaint& paint) {
    if (paint.top.a <= 0 && paint.bottom.a <= 0)
        return;
    GlyphAtlas& atlas = GlyphAtlas::Current();
    // The longer axis decides, so that stretched text stays sharp along it.
    const float scale = std::max(glm::length(layoutToWorld.xAxis), glm::length(layoutToWorld.yAxis));
    for (const PlacedGlyph& placed : layout.glyphs) {
        const float em = placed.em * scale;
        // Tested before the atlas is asked, so that glyphs out of view take no room in it.
        if (Rect::Around(layoutToWorld.Point(placed.pen), Vec2(2 * GlyphReach * em)).Overlaps(list.View()))
            DrawGlyph(list, placed, atlas.Find(placed.id, em / list.PixelSize()), layoutToWorld, paint);
    }
}

} // namespace zavvo
