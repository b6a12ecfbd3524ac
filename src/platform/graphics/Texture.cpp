#include "platform/graphics/Texture.h"

#include <algorithm>

namespace zavvo {

TexturePtr Texture::Create(Image image, Wrap wrap) {
    TexturePtr texture(new Texture);
    texture->SetImage(std::move(image));
    texture->SetWrap(wrap);
    return texture;
}

void Texture::SetImage(Image value) {
    image = std::move(value);
    rowVersions.assign(image.height, ++version);
    ++changes;
}

void Texture::CopyImage(const Image& value) {
    image.width = value.width;
    image.height = value.height;
    image.pixels.assign(value.pixels.begin(), value.pixels.end());
    rowVersions.assign(image.height, ++version);
    ++changes;
}

void Texture::Write(int x, int y, const Image& patch) {
    ++version;
    ++changes;
    for (int row = std::max(y, 0); row < std::min(y + patch.height, image.height); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + patch.width, image.width); ++column)
            image.At(column, row) = patch.At(column - x, row - y);
        rowVersions[row] = version;
    }
}

} // namespace zavvo
