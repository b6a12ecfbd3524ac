/*
 * Keeps decoders by asset id, and textures and sprites by asset id and then frame number. The
 * getters hand out shared pointers, so what a player has taken outlives its entry here. How many
 * hold a decoder decides which assets `ClearUnused` drops.
 */
#include "services/gif/GifGlobalController.h"

namespace zavvo {
namespace {

template <class Map> const typename Map::mapped_type& Lookup(const Map& map, const typename Map::key_type& key) {
    // One empty value for each map type, so that a miss can return a reference and nested lookups
    // need no check between them.
    static const typename Map::mapped_type None;
    const auto found = map.find(key);
    return found == map.end() ? None : found->second;
}

} // namespace

std::shared_ptr<GifDecoder> GifGlobalController::GetCachedDecoder(const std::string& id) const {
    return Lookup(cachedDecoders, id);
}

void GifGlobalController::CacheDecoder(std::shared_ptr<GifDecoder> decoder, const std::string& id,
                                       bool overrideDecoder) {
    // Without `overrideDecoder` the first decoder stays and the new one is dropped.
    if (overrideDecoder || !ExistCachedDecoder(id))
        cachedDecoders[id] = std::move(decoder);
}

TexturePtr GifGlobalController::GetCachedGifTexture(const std::string& id, int number) const {
    return Lookup(Lookup(cachedTextures, id), number);
}

void GifGlobalController::CacheGifTexture(TexturePtr texture, const std::string& id, int number) {
    cachedTextures[id][number] = std::move(texture);
}

SpritePtr GifGlobalController::GetCachedGifSprite(const std::string& id, int number) const {
    return Lookup(Lookup(cachedSprites, id), number);
}

void GifGlobalController::CacheGifSprites(SpritePtr sprite, const std::string& id, int number) {
    cachedSprites[id][number] = std::move(sprite);
}

void GifGlobalController::ClearData(const std::string& id) {
    cachedTextures.erase(id);
    cachedDecoders.erase(id);
    cachedSprites.erase(id);
}

void GifGlobalController::ClearData(std::span<const std::string> ids) {
    for (const std::string& id : ids)
        ClearData(id);
}

void GifGlobalController::ClearUnused() {
    std::vector<std::string> unused;
    for (const auto& [id, decoder] : cachedDecoders) {
        // The map itself holds one reference, so a count of 1 means nobody else has the decoder.
        if (decoder.use_count() == 1)
            unused.push_back(id);
    }
    // Erasing inside the loop would invalidate its iterator.
    ClearData(unused);
}

} // namespace zavvo
