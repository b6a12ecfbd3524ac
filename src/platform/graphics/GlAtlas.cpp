#include "platform/graphics/GlAtlas.h"

#include "platform/graphics/GlTextures.h"

#include <QImage>

namespace zavvo {
namespace {

/// An atlas starts small, as most games show few small pictures, and doubles its sides while they do not fit, since a
/// software renderer holds every texel of it in memory.
constexpr int FirstSide = 512;
constexpr int LargestSide = 2048;
constexpr int LargestCopy = 256;
/// Each copy's edge is repeated around it, so that filtering does not reach its neighbours.
constexpr int Margin = 1;
constexpr int ShelfStep = 16;
/// Starting afresh means reducing every texture again, so it is not done often.
constexpr std::uint64_t PicturesBetweenResets = 150;
/// With more texels than this to a pixel, filtering skips enough of them to shimmer.
constexpr float DensestTexels = 1.5f;

/// Halves each side of a texture until it suits the quad that shows it.
glm::ivec2 SizeToShow(glm::ivec2 size, std::span<const Vertex, 4> quad, const glm::mat2& toPixels) {
    const glm::vec2 pixels = GlTextures::PixelsOfTexture(quad, toPixels);
    for (int axis = 0; axis < 2; ++axis) {
        const float most = std::max(pixels[axis] * DensestTexels, 1.f);
        while (static_cast<float>(size[axis]) > most)
            size[axis] = (size[axis] + 1) / 2;
    }
    return size;
}

bool IsInsideTexture(const Vertex& vertex) {
    return vertex.uv.x >= 0 && vertex.uv.x <= 1 && vertex.uv.y >= 0 && vertex.uv.y <= 1;
}

} // namespace

GlAtlas::GlAtlas() {
    initializeOpenGLFunctions();
    glGenTextures(1, &name);
    Allocate(FirstSide);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlAtlas::Allocate(int newSide) {
    side = newSide;
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

GlAtlas::~GlAtlas() {
    glDeleteTextures(1, &name);
}

void GlAtlas::Bind() {
    glBindTexture(GL_TEXTURE_2D, name);
}

void GlAtlas::BeginPicture() {
    ++picture;
    std::erase_if(copies, [](const auto& entry) { return entry.second.source.expired(); });
    // The quads of a picture point into the atlas as it is, so it changes only between pictures.
    const bool grows = full && side < LargestSide;
    if (grows || (full && areaInUse < side * side / 2 && picture - lastReset >= PicturesBetweenResets)) {
        if (grows)
            Allocate(2 * side);
        copies.clear();
        shelves.clear();
        full = false;
        lastReset = picture;
    }
    areaInUse = 0;
}

bool GlAtlas::Adopt(std::span<Vertex, 4> quad, const std::shared_ptr<const Texture>& texture,
                    const glm::mat2& toPixels) {
    if (texture->Version() > 1 || texture->IsEmpty() || !std::ranges::all_of(quad, IsInsideTexture))
        return false;
    const glm::ivec2 size = SizeToShow({texture->Width(), texture->Height()}, quad, toPixels);
    Copy* copy = size.x <= LargestCopy && size.y <= LargestCopy ? FindOrAdd(texture, size) : nullptr;
    if (!copy)
        return false;
    if (std::exchange(copy->lastPicture, picture) != picture)
        areaInUse += size.x * size.y;
    for (Vertex& vertex : quad)
        vertex.uv = (glm::vec2(copy->corner + Margin) + vertex.uv * glm::vec2(size)) / static_cast<float>(side);
    return true;
}

GlAtlas::Copy* GlAtlas::FindOrAdd(const std::shared_ptr<const Texture>& texture, glm::ivec2 size) {
    Copies& known = copies[texture.get()];
    if (const auto found = std::ranges::find(known.sizes, size, &Copy::size); found != known.sizes.end())
        return &*found;
    known.source = texture;
    const std::optional<glm::ivec2> corner = Reserve(size + 2 * Margin);
    if (!corner) {
        full = true;
        return nullptr;
    }
    known.sizes.push_back({size, *corner});
    Upload(texture->GetImage(), known.sizes.back());
    return &known.sizes.back();
}

std::optional<glm::ivec2> GlAtlas::Reserve(glm::ivec2 size) {
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf =
        std::ranges::find_if(shelves, [&](Shelf row) { return row.height == height && row.used + size.x <= side; });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (top + height > side)
            return std::nullopt;
        shelf = shelves.insert(shelves.end(), {top, height});
    }
    return glm::ivec2(std::exchange(shelf->used, shelf->used + size.x), shelf->y);
}

void GlAtlas::Upload(const Image& image, const Copy& copy) {
    const QImage reduced = GlTextures::Premultiplied(image, {copy.size.x, copy.size.y});
    Image framed(copy.size.x + 2 * Margin, copy.size.y + 2 * Margin);
    for (int y = 0; y < framed.height; ++y) {
        const auto* row = reinterpret_cast<const Pixel*>(reduced.scanLine(std::clamp(y - Margin, 0, copy.size.y - 1)));
        for (int x = 0; x < framed.width; ++x)
            framed.At(x, y) = row[std::clamp(x - Margin, 0, copy.size.x - 1)];
    }
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, copy.corner.x, copy.corner.y, framed.width, framed.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, framed.pixels.data());
}

} // namespace zavvo
