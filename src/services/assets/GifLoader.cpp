/*
 * Turns a GIF's bytes into a still first frame for the record, and keeps the bytes themselves for
 * the players to decode.
 */
#include "services/assets/GifLoader.h"

#include "services/assets/AssetLoaderException.h"
#include "services/assets/LocalAssetCache.h"
#include "services/assets/PictureBudget.h"
#include "services/gif/GifDecoder.h"
#include "services/gif/GifGlobalController.h"

namespace zavvo {
namespace {

constexpr std::string_view ExtGif = ".gif";

} // namespace

std::span<const std::string_view> GifLoader::Extensions() const {
    return {&ExtGif, 1};
}

void GifLoader::Decode(const std::string& bytes) {
    // Unchanged bytes keep the texture and the frames that players share.
    if (asset->IsLoaded() && bytes == asset->rawBytes)
        return;
    GifDecoder decoder;
    decoder.HoldNoFrames();
    decoder.ReadGif(bytes);
    decoder.ReadOneFrame();
    if (decoder.GetAmountFrames() == 0) {
        const bool overBudget = decoder.GetStatus() == GifDecoder::Status::OverBudget;
        throw AssetLoaderException(overBudget ? "A GIF beyond the budget" : "A GIF without frames", asset->url);
    }
    const Image& first = decoder.Canvas();
    // The budget is charged before the texture is made, and the share travels with the texture, so
    // the bytes return when its last owner lets go. The record changes only after the checks have
    // passed, so a bad newer file leaves the old picture.
    auto share = PictureBudget::Take(PictureBudget::BytesOf(first.width, first.height), "The GIF " + asset->id);
    if (!share)
        throw AssetLoaderException("A GIF beyond the budget", asset->url);
    asset->texture2D = PictureBudget::Holding(Texture::Create(first), std::move(*share));
    asset->rawBytes = bytes;
    // Any frames that the players share are those of an earlier version.
    GifGlobalController::I().ClearData(asset->id);
}

void GifLoader::Store(const std::string& bytes) const {
    LocalAssetCache::StoreAsset(*asset, ExtGif, bytes);
}

} // namespace zavvo
