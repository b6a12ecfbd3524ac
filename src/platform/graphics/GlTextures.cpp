/*
 * Keeps OpenGL copies of textures in step with their sources, and measures how large a quad shows
 * its texture. `Bind` finds or makes the copy by the texture's address, lets `Upload` refresh it
 * when the versions differ, then settles mipmaps and wrapping. `Upload` works on whichever texture
 * is bound, so `Bind` binds the copy first.
 */
#include "platform/graphics/GlTextures.h"

namespace zavvo {
namespace {

QImage PremultipliedRows(const Image& image, int first, int count) {
    if (image.IsEmpty()) {
        QImage clear(1, 1, QImage::Format_RGBA8888_Premultiplied);
        clear.fill(Qt::transparent);
        return clear;
    }
    // The first QImage only wraps the rows in place; converting them gives the result pixels of
    // its own.
    const auto* bytes = reinterpret_cast<const uchar*>(&image.pixels[static_cast<std::size_t>(first) * image.width]);
    return QImage(bytes, image.width, count, QImage::Format_RGBA8888)
        .convertToFormat(QImage::Format_RGBA8888_Premultiplied);
}

} // namespace

// Smooth scaling may change the format, hence the second conversion.
QImage GlTextures::Premultiplied(const Image& image, QSize size) {
    return PremultipliedRows(image, 0, image.height)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGBA8888_Premultiplied);
}

glm::vec2 GlTextures::PixelsOfTexture(std::span<const Vertex, 4> quad, const glm::mat2& toPixels) {
    // The diagonals span the quad even where two of its corners meet.
    const glm::mat2 uv(quad[2].uv - quad[0].uv, quad[3].uv - quad[1].uv);
    const glm::mat2 place =
        toPixels * glm::mat2(quad[2].position - quad[0].position, quad[3].position - quad[1].position);
    // A quad may also show a mere line of the texture, which then gives the scale both ways.
    if (std::abs(glm::determinant(uv)) <= 1e-12f)
        return glm::vec2(glm::length(place[0]) / glm::length(uv[0]));
    // Maps texture coordinates to pixels: if a quad 100 pixels square shows coordinates 0 to 0.5
    // both ways, the whole texture would cover 200 by 200.
    const glm::mat2 uvToPixels = place * glm::inverse(uv);
    return {glm::length(uvToPixels[0]), glm::length(uvToPixels[1])};
}

bool GlTextures::IsReduced(glm::ivec2 size, std::span<const Vertex, 4> quad, const glm::mat2& toPixels) {
    // Nearest-mipmap filtering reads the first smaller level from this many texels to a pixel; short of it, the full
    // picture filtered linearly is what the mipmaps would give too. A little less, for rounding.
    constexpr float FirstSmallerLevel = 1.41f;
    const glm::vec2 pixels = PixelsOfTexture(quad, toPixels);
    // Over 100 pixels, 150 texels count as reduced, but 140 do not.
    return static_cast<float>(size.x) > pixels.x * FirstSmallerLevel ||
           static_cast<float>(size.y) > pixels.y * FirstSmallerLevel;
}

GlTextures::GlTextures() {
    initializeOpenGLFunctions();
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
}

GlTextures::~GlTextures() {
    for (const auto& [texture, copy] : copies)
        glDeleteTextures(1, &copy.name);
}

void GlTextures::Bind(const std::shared_ptr<const Texture>& texture, bool repeat, bool reduced) {
    Copy& copy = copies[texture.get()];
    if (copy.name == 0) {
        copy.source = texture;
        glGenTextures(1, &copy.name);
    }
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (copy.version != texture->Version())
        Upload(copy, *texture);
    // Runs once for each copy; later uploads renew the mipmaps themselves.
    if (reduced && !copy.mipmapped) {
        copy.mipmapped = true;
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    }
    // A copy starts with `repeat` true because that is OpenGL's default wrapping.
    if (std::exchange(copy.repeat, repeat) != repeat) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

// Copies are keyed by address, so one left behind could be taken for that of a new texture at the
// same address.
void GlTextures::Sweep() {
    std::erase_if(copies, [&](const auto& entry) {
        const bool gone = entry.second.source.expired();
        if (gone)
            glDeleteTextures(1, &entry.second.name);
        return gone;
    });
}

void GlTextures::Upload(Copy& copy, const Texture& texture) {
    const Image& image = texture.GetImage();
    // An empty image must not pass here, though its sides equal those of a new copy: it needs the
    // single clear texel allocated below.
    if (!image.IsEmpty() && copy.width == image.width && copy.height == image.height) {
        // Narrows the upload to the span of rows newer than the copy, at least one: if only rows 4
        // and 6 changed, rows 4 to 6 are sent.
        int first = 0, end = image.height;
        while (first < end - 1 && texture.RowVersion(first) <= copy.version)
            ++first;
        while (first < end - 1 && texture.RowVersion(end - 1) <= copy.version)
            --end;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, image.width, end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                        PremultipliedRows(image, first, end - first).constBits());
    } else {
        copy.width = std::clamp(image.width, 1, maxSide);
        copy.height = std::clamp(image.height, 1, maxSide);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, copy.width, copy.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     Premultiplied(image, {copy.width, copy.height}).constBits());
        // OpenGL's default filter needs mipmaps, without which the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, copy.mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        texture.FreePixels();
    }
    if (copy.mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
    copy.version = texture.Version();
}

} // namespace zavvo
