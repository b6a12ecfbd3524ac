#pragma once

#include "platform/media/Image.h"

#include <functional>
#include <memory>

namespace zavvo {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture that can be drawn. It needs no display: whoever draws it keeps a copy of its own up to date.
///
/// A picture that was decoded from a file can be decoded again, so its pixels need not stay in memory beside the
/// renderer's copy: they are freed once a renderer holds all of them, and decoded again when they are read, as for a
/// new renderer, a collider's outline or a cover.
class Texture {
public:
    enum class Wrap { Clamp, Repeat };
    /// Gives the same pixels each time.
    using Decoder = std::function<std::optional<Image>()>;

    static TexturePtr Create(Image image, Wrap wrap = Wrap::Clamp);
    /// `image` is what `decode` gives.
    static TexturePtr Decoded(Image image, Decoder decode, Wrap wrap = Wrap::Clamp);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Decodes the pixels again if they were freed.
    const Image& GetImage() const;
    int Width() const { return image.width; }
    int Height() const { return image.height; }
    bool IsEmpty() const { return image.width == 0 || image.height == 0; }

    /// Frees the pixels if they can be decoded again. A renderer calls it once its copy holds all of them.
    void FreePixels() const;
    /// Whether the pixels take memory.
    bool HoldsPixels() const { return image.pixels.capacity() > 0; }

    /// The pixels that follow can no longer be decoded from the file.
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

    /// Keeps the width and height while the pixels are freed.
    mutable Image image;
    mutable bool freed = false;
    Decoder decode;
    Wrap wrap = Wrap::Clamp;
    std::uint32_t version = 0;
    std::vector<std::uint32_t> rowVersions;
};

} // namespace zavvo
