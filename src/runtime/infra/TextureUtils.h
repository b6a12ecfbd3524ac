#pragma once

#include "platform/graphics/Texture.h"

namespace zavvo::TextureUtils {

/// A new texture of exactly that size, stretched where the proportions differ.
inline TexturePtr ScaleToFitTexture(const Texture& source, int width, int height) {
    return Texture::Create(source.GetImage().Resampled(width, height));
}

} // namespace zavvo::TextureUtils
