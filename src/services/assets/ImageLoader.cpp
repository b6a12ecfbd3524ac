#include "services/assets/ImageLoader.h"

#include "services/assets/AssetLoaderException.h"
#include "services/assets/LocalAssetCache.h"

namespace zavvo {
namespace {

constexpr std::string_view EXT_TEX = ".png";

} // namespace

std::span<const std::string_view> ImageLoader::Extensions() const {
    return {&EXT_TEX, 1};
}

void ImageLoader::Decode(const std::string& bytes) {
    std::optional<Image> image = Image::Decode(bytes);
    if (!image)
        throw AssetLoaderException("An unreadable picture", asset->url);
    asset->texture2D = Texture::Create(std::move(*image));
}

void ImageLoader::Store(const std::string& bytes) const {
    const bool isPng = bytes.starts_with("\x89PNG");
    LocalAssetCache::StoreAsset(*asset, EXT_TEX, isPng ? bytes : asset->texture2D->GetImage().EncodePng());
}

} // namespace zavvo
