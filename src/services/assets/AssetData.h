#pragma once

#include "platform/graphics/Texture.h"
#include "services/assets/AssetGroup.h"

#include <functional>

#include <nlohmann/json_fwd.hpp>

namespace zavvo {

struct AudioClip;

/// A picture, GIF or sound. The registry and the loaders share one record, which is filled in place.
struct AssetData {
    /// Names the file in the disk cache.
    std::string id;
    AssetGroup group = AssetGroup::MaxNum;
    /// Where the data comes from: a web address or a resource path. Until that is known, the registry's key.
    std::string url;
    std::string path;

    /// For a GIF, its first frame.
    TexturePtr texture2D;
    std::shared_ptr<AudioClip> audioClip;
    /// A GIF's file.
    std::string rawBytes;

    static AssetData Create(const nlohmann::ordered_json& jsonData);
    /// One for each element of a reply's "objects". Nothing when the reply is not JSON.
    static std::optional<std::vector<AssetData>> CreateList(std::string_view reply);

    bool IsAssetHasBinaryData(AssetGroup asGroup) const;
    bool IsLoaded() const { return IsAssetHasBinaryData(group); }
    std::string ToJSONString() const;
    std::string ToString() const;
};

using AssetDataPtr = std::shared_ptr<AssetData>;

/// Runs when a load ends, however it ends, which may be inside the call that starts it. The record is null for an asset
/// that the server does not know, and without data when the load failed. After a failure the callback runs once more
/// if the request queue's resend brings the data after all.
using AssetCallback = std::function<void(const AssetDataPtr&)>;

/// For those who count loads: `callback`, but only the first time.
AssetCallback FirstAnswerOnly(AssetCallback callback);

} // namespace zavvo
