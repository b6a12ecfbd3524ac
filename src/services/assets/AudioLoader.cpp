/*
 * Decodes a sound's bytes into the record's clip, and stores them in the disk cache in place of a
 * file of the other format.
 */
#include "services/assets/AudioLoader.h"

#include "engine/audio/AudioClip.h"
#include "services/assets/AssetLoaderException.h"
#include "services/assets/AudioFormat.h"
#include "services/assets/LocalAssetCache.h"

namespace zavvo {

std::span<const std::string_view> AudioLoader::Extensions() const {
    static constexpr std::string_view Both[] = {".ogg", ".wav"};
    return Both;
}

void AudioLoader::Decode(const std::string& bytes) {
    std::shared_ptr<AudioClip> clip = AudioClip::Decode(asset->id, bytes);
    if (!clip)
        throw AssetLoaderException("An unreadable sound", asset->url);
    asset->audioClip = std::move(clip);
}

void AudioLoader::Store(const std::string& bytes) const {
    const std::string_view extension = AudioFormatExtensions::ToExtension(AudioDataFormatDeterminer::FormatOf(bytes));
    LocalAssetCache::StoreAsset(*asset, extension, bytes);
    // An older file must go: `FindAsset` would pick a leftover .ogg before a new .wav, as .ogg
    // comes first in `Extensions`. Deleting after the write keeps the old file if the write
    // throws.
    for (const std::string_view other : Extensions()) {
        if (other != extension)
            LocalAssetCache::DeleteAsset(asset->id, asset->group, other);
    }
}

} // namespace zavvo
