/*
 * Keeps GIF decoders, textures and sprites by asset id, so that players of the same asset can
 * share them. Textures and sprites have a second key, the frame number. A look-up for something
 * that was not cached gives a null pointer and adds nothing. ClearData drops one asset from all
 * three maps together.
 */
#include "services/gif/NBGifGlobalController.h"

namespace zavvo {
namespace {

// The static default lives as long as the program, so the returned reference outlasts the call. It
// also lets two look-ups be nested: an unknown id gives an empty inner map, in which the frame
// number is then not found either.
template <class Map> const typename Map::mapped_type& Lookup(const Map& map, const typename Map::key_type& key) {
    static const typename Map::mapped_type none;
    const auto found = map.find(key);
    return found == map.end() ? none : found->second;
}

} // namespace

std::shared_ptr<NBGifDecoder> NBGifGlobalController::GetCachedDecoder(const std::string& id) const {
    return Lookup(cachedDecoders, id);
}

// Without the override, an id that already has a decoder keeps it and the new one is not stored,
// so a caller must ask the cache again to learn which one counts.
void NBGifGlobalController::CacheDecoder(std::shared_ptr<NBGifDecoder> decoder, const std::string& id,
                                         bool overrideDecoder) {
    if (overrideDecoder || !ExistCachedDecoder(id))
        cachedDecoders[id] = std::move(decoder);
}

TexturePtr NBGifGlobalController::GetCachedGifTexture(const std::string& id, int number) const {
    return Lookup(Lookup(cachedTextures, id), number);
}

void NBGifGlobalController::CacheGifTexture(TexturePtr texture, const std::string& id, int number) {
    cachedTextures[id][number] = std::move(texture);
}

SpritePtr NBGifGlobalController::GetCachedGifSprite(const std::string& id, int number) const {
    return Lookup(Lookup(cachedSprites, id), number);
}

void NBGifGlobalController::CacheGifSprites(SpritePtr sprite, const std::string& id, int number) {
    cachedSprites[id][number] = std::move(sprite);
}

void NBGifGlobalController::ClearData(const std::string& id) {
    cachedTextures.erase(id);
    cachedDecoders.erase(id);
    cachedSprites.erase(id);
}

void NBGifGlobalController::ClearData(std::span<const std::string> ids) {
    for (const std::string& id : ids)
        ClearData(id);
}

// A use count of 1 means that the map itself is the only owner. The ids are copied out first,
// because ClearData erases from the map that this loop walks.
void NBGifGlobalController::ClearUnused() {
    std::vector<std::string> unused;
    for (const auto& [id, decoder] : cachedDecoders) {
        if (decoder.use_count() == 1)
            unused.push_back(id);
    }
    ClearData(unused);
}

} // namespace zavvo
