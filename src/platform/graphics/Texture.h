#pragma once

#include "platform/media/Image.h"

#include <memory>

namespace zavvo {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture that can be drawn. It needs no display: whoever draws it keeps a copy of its own up to date.
class Texture {
public:
    enum class Wrap { Clamp, Repeat };

    static TexturePtr Create(Image image, Wrap wrap = Wrap::Clamp);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const Image& GetImage() const { return image; }
    int Width() const { return image.width; }
    int Height() const { return image.height; }

    void SetImage(Image value);
    /// The same with a copy, which reuses the memory of the picture before it when they are of a size.
    void CopyImage(const Image& value);
    /// Copies `patch` in with its bottom left corner at (x, y). What falls outside is dropped.
    void Write(int x, int y, const Image& patch);

    Wrap GetWrap() const { return wrap; }
    void SetWrap(Wrap value) {
        wrap = value;
        ++changes;
    }

    /// Grows with every change of the pixels, and is never 0.
    std::uint32_t Version() const { return version; }
    /// The version that last changed a row.
    std::uint32_t RowVersion(int y) const { return rowVersions[y]; }
    /// Grows with every change of any texture, so that whoever shows many can tell that none changed.
    static std::uint64_t Changes() { return changes; }

private:
    Texture() = default;

    static inline std::uint64_t changes = 0;

    Image image;
    Wrap wrap = Wrap::Clamp;
    std::uint32_t version = 0;
    std::vector<std::uint32_t> rowVersions;
};

} // namespace zavvo
