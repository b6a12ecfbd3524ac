#include "engine/text/GlyphAtlas.h"

namespace zavvo {
namespace {

/// Clear pixels round each glyph, which soften its edge and keep its neighbours out.
constexpr int Margin = 2;
constexpr int SmallestSize = 6;
constexpr int SmallestLimit = 16;
constexpr std::uint64_t FramesToRecover = 300;

/// Small text needs its very size. Larger text is drawn from a few sizes, so that zooming does not fill the atlas.
int RasterSize(float emPixels) {
    constexpr float StepsPerDoubling = 4;
    if (!(emPixels > SmallestSize))
        return SmallestSize;
    if (emPixels > 32)
        emPixels = std::exp2(std::ceil(std::log2(std::min(emPixels, 1e4f)) * StepsPerDoubling) / StepsPerDoubling);
    return static_cast<int>(std::lround(emPixels));
}

} // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Find(GlyphId id, float emPixels) {
    if (lastOverflowFrame && Time::FrameCount() > *lastOverflowFrame + FramesToRecover)
        sizeLimit = LargestSize;
    const int size = std::min(RasterSize(emPixels), sizeLimit);
    const std::uint64_t key = std::uint64_t{id} << 16 | size;
    if (const auto known = glyphs.find(key); known != glyphs.end())
        return known->second;
    Glyph glyph = Add(id, size);
    return glyphs[key] = std::move(glyph);
}

GlyphAtlas::Glyph GlyphAtlas::Add(GlyphId id, int size) {
    const GlyphImage drawn = Font::Rasterize(id, size);
    if (drawn.image.IsEmpty())
        return {};
    const int width = drawn.image.width + 2 * Margin;
    const int height = drawn.image.height + 2 * Margin;
    if (std::max(width, height) > PageSide)
        return size > 1 ? Add(id, size / 2) : Glyph{};

    Shelf& shelf = ShelfFor(width, height);
    const Vec2 corner(std::exchange(shelf.used, shelf.used + width), shelf.y);
    shelf.page->Write(static_cast<int>(corner.x) + Margin, shelf.y + Margin, drawn.image);

    // The quad takes in half of the margin.
    const Vec2 inset(Margin / 2.f);
    const Vec2 extent = Vec2(width, height) - 2.f * inset;
    const auto scaled = [&](Vec2 min, float pixels) {
        return Rect::FromCorners(min / pixels, (min + extent) / pixels);
    };
    return {shelf.page, scaled(corner + inset, PageSide),
            scaled(Vec2(drawn.left, drawn.bottom) - inset, static_cast<float>(size)), drawn.isColored};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height) {
    for (Shelf& shelf : shelves) {
        if (height <= shelf.height && shelf.height <= height * 3 / 2 + 4 && shelf.used + width <= PageSide)
            return shelf;
    }
    if (!shelves.empty()) {
        const Shelf top = shelves.back();
        if (const int y = top.y + top.height; y + height <= PageSide)
            return shelves.emplace_back(Shelf{top.page, y, height, 0});
    }
    if (pageCount == MaxPages)
        StartAfresh();
    ++pageCount;
    return shelves.emplace_back(Shelf{Texture::Create(Image(PageSide, PageSide, {255, 255, 255, 0})), 0, height, 0});
}

void GlyphAtlas::StartAfresh() {
    // When one frame's glyphs do not fit, blurring the largest beats drawing them all anew in every frame.
    if (lastOverflowFrame && Time::FrameCount() <= *lastOverflowFrame + 1)
        sizeLimit = std::max(sizeLimit / 2, SmallestLimit);
    lastOverflowFrame = Time::FrameCount();
    glyphs.clear();
    shelves.clear();
    pageCount = 0;
}

} // namespace zavvo
