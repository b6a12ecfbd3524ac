#pragma once

#include "platform/graphics/Texture.h"

#include <unordered_map>

#include <QImage>
#include <QOpenGLFunctions>

namespace zavvo {

/// One context's copies of textures: premultiplied, so that filtering takes no colour from clear pixels, and with
/// mipmaps, so that small sprites do not shimmer.
class GlTextures : private QOpenGLFunctions {
public:
    GlTextures();
    ~GlTextures();

    /// In RGBA bytes, scaled smoothly to `size`.
    static QImage Premultiplied(const Image& image, QSize size);

    /// Brings the copy up to date and binds it.
    void Bind(const std::shared_ptr<const Texture>& texture, bool repeat);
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
    };

    void Upload(Copy& copy, const Texture& texture);

    std::unordered_map<const Texture*, Copy> copies;
    GLint maxSide = 0;
};

} // namespace zavvo
