#pragma once

#include "platform/graphics/Picture.h"

#include <span>
#include <unordered_map>

#include <QOpenGLFunctions>

namespace zavvo {

/// One texture that gathers small copies of many, each reduced to about the size at which it is shown, and grows while
/// they do not fit. A software
/// renderer spends longer on changing textures than on painting a small sprite, and this saves most of the changes.
class GlAtlas : private QOpenGLFunctions {
public:
    GlAtlas();
    ~GlAtlas();

    /// Call it before the first `Adopt` of a picture. A full atlas may start afresh here.
    void BeginPicture();
    /// Points the quad's texture coordinates into the atlas. False for what does not belong there: a texture that gets
    /// changed, one that is shown large, or any when there is no room.
    bool Adopt(std::span<Vertex, 4> quad, const std::shared_ptr<const Texture>& texture, const glm::mat2& toPixels);
    void Bind();

private:
    struct Copy {
        glm::ivec2 size;
        glm::ivec2 corner;
        std::uint64_t lastPicture = 0;
    };
    struct Copies {
        std::weak_ptr<const Texture> source;
        std::vector<Copy> sizes;
    };
    /// A row of the atlas that is filled from the left.
    struct Shelf {
        int y;
        int height;
        int used = 0;
    };

    /// Gives the texture that many texels on each side, leaving what it held undefined.
    void Allocate(int newSide);
    Copy* FindOrAdd(const std::shared_ptr<const Texture>& texture, glm::ivec2 size);
    std::optional<glm::ivec2> Reserve(glm::ivec2 size);
    void Upload(const Image& image, const Copy& copy);

    GLuint name = 0;
    int side = 0;
    std::unordered_map<const Texture*, Copies> copies;
    std::vector<Shelf> shelves;
    bool full = false;
    std::uint64_t picture = 0;
    std::uint64_t lastReset = 0;
    /// The pixels of the copies that the current picture uses.
    int areaInUse = 0;
};

} // namespace zavvo
