/*
 * Keeps the pixels, the decoder that can restore them and a version for each row in step. Pixels
 * are freed only while there is a decoder, and `GetImage` brings them back. A change of the pixels
 * drops the decoder, which would give the old ones, and raises both the texture's version and the
 * count that all textures share.
 */
#include "platform/graphics/Texture.h"

#include "platform/Log.h"

#include <algorithm>

namespace zavvo {

TexturePtr Texture::Create(Image image, Wrap wrap) {
    TexturePtr texture(new Texture);
    texture->SetImage(std::move(image));
    texture->SetWrap(wrap);
    return texture;
}

TexturePtr Texture::Decoded(Image image, Decoder decode, Wrap wrap) {
    TexturePtr texture = Create(std::move(image), wrap);
    // Set after `Create`, whose `SetImage` clears the decoder.
    texture->decode = std::move(decode);
    return texture;
}

const Image& Texture::GetImage() const {
    if (freed) {
        std::optional<Image> again = decode();
        // Pixels of another size would not fit the width, height and `rowVersions` that were kept.
        if (again && again->width == image.width && again->height == image.height) {
            image.pixels = std::move(again->pixels);
        } else {
            // The decoder held the file's bytes, so this would be a fault of its own; a clear picture keeps the size.
            Log::Error("A picture of {} x {} could not be decoded again", image.width, image.height);
            image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, Pixel{});
        }
        freed = false;
    }
    return image;
}

void Texture::FreePixels() const {
    if (decode && !freed && !image.IsEmpty()) {
        // A new vector gives the memory back, where `clear` would keep the capacity that
        // `HoldsPixels` goes by.
        image.pixels = std::vector<Pixel>();
        freed = true;
    }
}

void Texture::SetImage(Image value) {
    image = std::move(value);
    freed = false;
    decode = nullptr;
    rowVersions.assign(image.height, ++version);
    ++changes;
}

void Texture::CopyImage(const Image& value) {
    image.width = value.width;
    image.height = value.height;
    image.pixels.assign(value.pixels.begin(), value.pixels.end());
    freed = false;
    decode = nullptr;
    rowVersions.assign(image.height, ++version);
    ++changes;
}

void Texture::Write(int x, int y, const Image& patch) {
    // Freed pixels must return before the decoder is dropped, as the patch may cover only some of
    // them.
    GetImage();
    decode = nullptr;
    ++version;
    ++changes;
    // A patch 5 rows high at y = -2 fills rows 0 to 2 from its own rows 2 to 4.
    for (int row = std::max(y, 0); row < std::min(y + patch.height, image.height); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + patch.width, image.width); ++column)
            image.At(column, row) = patch.At(column - x, row - y);
        rowVersions[row] = version;
    }
}

} // namespace zavvo
