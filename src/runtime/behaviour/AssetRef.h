/*
 * Defines a comparable, hashable reference to an asset, so that it can be a key in unordered
 * containers.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace zavvo {

/// A behaviour's reference to a library asset.
struct AssetRef {
    enum class AssetType { Sprite, Sound, Gif };

    std::string UUID;
    AssetType assetType = AssetType::Sprite;

    bool operator==(const AssetRef&) const = default;
};

} // namespace zavvo

template <> struct std::hash<zavvo::AssetRef> {
    // The shift depends on the type: a string hash of 5 gives 10 for a sprite, 20 for a sound and
    // 40 for a Gif.
    std::size_t operator()(const zavvo::AssetRef& asset) const noexcept {
        return static_cast<std::uint32_t>(std::hash<std::string>()(asset.UUID))
               << (static_cast<int>(asset.assetType) + 1);
    }
};
