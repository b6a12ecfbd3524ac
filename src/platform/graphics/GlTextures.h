#pragma once

#include "platform/graphics/Picture.h"
#include "platform/graphics/Texture.h"

#include <unordered_map>

#include <QImage>
#include <QOpenGLFunctions>

namespace zavvo {

/// One context's copies of textures: premultiplied, so that filtering takes no colour from clear pixels, and with
/// mipmaps once they are drawn smaller, so that small sprites do not shimmer. Mipmaps take a third more memory, so a
/// texture that is only ever drawn at its size or larger goes without.
class GlTextures : private QOpenGLFunctions {
public:
    GlTextures();
    ~GlTextures();

    /// In RGBA bytes, scaled smoothly to `size`.
    static QImage Premultiplied(const Image& image, QSize size);
    /// The pixels that the whole width and the whole height of the texture would cover, drawn as `quad` is.
    static glm::vec2 PixelsOfTexture(std::span<const Vertex, 4> quad, const glm::mat2& toPixels);
    /// Whether `quad` shows a texture of `size` so much reduced that filtering would read a smaller mipmap.
    static bool IsReduced(glm::ivec2 size, std::span<const Vertex, 4> quad, const glm::mat2& toPixels);

    /// Brings the copy up to date and binds it, with mipmaps from the first time it is `reduced`.
    void Bind(const std::shared_ptr<const Texture>& texture, bool repeat, bool reduced);
    /// Frees the copies of textures that are gone. Call it before the first `Bind` of a picture.
    void Sweep();

private:
    struct Copy {
        std::weak_ptr<const Texture> source;
        GLuint name = 0;
        std::uint32_t version = 0;
        int width = 0;
        int height = 0;
        bool repeat = true;
        bool mipmapped = false;
    };

    void Upload(Copy& copy, const Texture& texture);

    std::unordered_map<const Texture*, Copy> copies;
    GLint maxSide = 0;
};

} // namespace zavvo
