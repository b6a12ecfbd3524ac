#include "services/assets/ImageLoader.h"

#include "services/assets/AssetLoaderException.h"
#include "services/assets/LocalAssetCache.h"
#include "services/assets/PictureBudget.h"

namespace zavvo {
namespace {

constexpr std::string_view ExtTex = ".png";

} // namespace

std::span<const std::string_view> ImageLoader::Extensions() const {
    return {&ExtTex, 1};
}

void ImageLoader::Decode(const std::string& bytes) {
    // The pictures of games are held to the budget, and are freed when no scene shows them.
    std::optional<PictureBudget::Share> share;
    if (asset->group == AssetGroup::ImageFull) {
        const auto size = Image::SizeOf(bytes);
        if (!size)
            throw AssetLoaderException("An unreadable picture", asset->url);
        share = PictureBudget::Take(PictureBudget::BytesOf(size->first, size->second), "The picture " + asset->id);
        if (!share)
            throw AssetLoaderException("A picture beyond the budget", asset->url);
    }
    std::optional<Image> image = Image::Decode(bytes);
    if (!image)
        throw AssetLoaderException("An unreadable picture", asset->url);
    // The file's bytes are far smaller than its pixels, which are freed once they are drawn.
    TexturePtr texture = Texture::Decoded(
        std::move(*image), [kept = std::make_shared<const std::string>(bytes)] { return Image::Decode(*kept); });
    asset->texture2D = share ? PictureBudget::Holding(std::move(texture), std::move(*share)) : std::move(texture);
}

void ImageLoader::Store(const std::string& bytes) const {
    const bool isPng = bytes.starts_with("\x89PNG");
    LocalAssetCache::StoreAsset(*asset, ExtTex, isPng ? bytes : asset->texture2D->GetImage().EncodePng());
}

} // namespace zavvo
