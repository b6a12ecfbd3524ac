#include "services/assets/GifLoader.h"

#include "services/assets/AssetLoaderException.h"
#include "services/assets/LocalAssetCache.h"
#include "services/gif/NBGifDecoder.h"
#include "services/gif/NBGifGlobalController.h"

namespace zavvo {
namespace {

constexpr std::string_view EXT_GIF = ".gif";

} // namespace

std::span<const std::string_view> GifLoader::Extensions() const {
    return {&EXT_GIF, 1};
}

void GifLoader::Decode(const std::string& bytes) {
    if (asset->IsLoaded() && bytes == asset->rawBytes)
        return;
    NBGifDecoder decoder;
    decoder.ReadGif(bytes);
    decoder.ReadOneFrame();
    if (decoder.Frames().empty())
        throw AssetLoaderException("A GIF without frames", asset->url);

    asset->texture2D = Texture::Create(decoder.Frames().front().Image);
    asset->rawBytes = bytes;
    // Any frames that the players share are those of an earlier version.
    NBGifGlobalController::I().ClearData(asset->id);
}

void GifLoader::Store(const std::string& bytes) const {
    LocalAssetCache::StoreAsset(*asset, EXT_GIF, bytes);
}

} // namespace zavvo
