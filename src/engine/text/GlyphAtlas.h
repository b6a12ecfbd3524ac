#pragma once

#include "engine/Engine.h"
#include "engine/math/Rect.h"
#include "platform/graphics/Texture.h"
#include "platform/media/Font.h"

namespace zavvo {

/// Keeps pictures of the glyphs that are being shown, each at about its size on the screen, in a few shared textures.
class GlyphAtlas final : public EngineSystem {
public:
    static constexpr int PageSide = 1024;
    /// With all of them full the atlas starts afresh.
    static constexpr std::size_t MaxPages = 6;

    struct Glyph {
        /// Null for a glyph that shows nothing.
        TexturePtr page;
        Rect uv;
        /// In ems from the pen.
        Rect quad;
        bool isColored = false;
    };

    static GlyphAtlas& Current() { return Engine::Get<GlyphAtlas>(); }

    /// For an em of that many pixels. Valid until the next call.
    const Glyph& Find(GlyphId id, float emPixels);

private:
    static constexpr int LargestSize = 512;

    /// A row of glyphs of similar height.
    struct Shelf {
        TexturePtr page;
        int y;
        int height;
        int used;
    };

    Glyph Add(GlyphId id, int size);
    Shelf& ShelfFor(int width, int height);
    void StartAfresh();

    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::vector<Shelf> shelves;
    std::size_t pageCount = 0;
    int sizeLimit = LargestSize;
    std::optional<std::uint64_t> lastOverflowFrame;
};

} // namespace zavvo
