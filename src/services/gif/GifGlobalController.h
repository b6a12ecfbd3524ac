#pragma once

#include "engine/render/Sprite.h"
#include "runtime/infra/Singletons.h"

#include <map>

namespace zavvo {

class GifDecoder;

/// Lets all players of one asset share its decoder and the textures and sprites of its frames. The getters give null
/// for what is not there.
class GifGlobalController final : public GlobalSingletonBehaviour<GifGlobalController> {
public:
    bool ExistCachedDecoder(const std::string& id) const { return cachedDecoders.contains(id); }
    std::shared_ptr<GifDecoder> GetCachedDecoder(const std::string& id) const;
    void CacheDecoder(std::shared_ptr<GifDecoder> decoder, const std::string& id, bool overrideDecoder);

    TexturePtr GetCachedGifTexture(const std::string& id, int number) const;
    void CacheGifTexture(TexturePtr texture, const std::string& id, int number);

    SpritePtr GetCachedGifSprite(const std::string& id, int number) const;
    void CacheGifSprites(SpritePtr sprite, const std::string& id, int number);

    /// Players that show the asset go on with what they hold, and no longer share.
    void ClearData(const std::string& id);
    void ClearData(std::span<const std::string> ids);
    /// Whether a player holds the asset's decoder.
    bool IsInUse(const std::string& id) const { return GetCachedDecoder(id).use_count() > 2; }
    /// Forgets the assets whose decoder no player holds.
    void ClearUnused();

private:
    template <class Frame> using FramesById = std::map<std::string, std::map<int, Frame>>;

    std::map<std::string, std::shared_ptr<GifDecoder>> cachedDecoders;
    FramesById<TexturePtr> cachedTextures;
    FramesById<SpritePtr> cachedSprites;
};

} // namespace zavvo
