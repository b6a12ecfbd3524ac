#pragma once

#include "engine/Engine.h"
#include "services/assets/AssetData.h"
#include "services/assets/AssetTargets.h"

namespace zavvo {

struct ApiDataZavvo;

/// The one record of each picture, GIF and sound, by group and key, and the way to have it loaded. A key is an asset
/// id, a web address or a resource path. Records outlive scenes, but the pictures, GIFs and sounds of games that no
/// scene has are freed. `MaxNum` as a group is a std::out_of_range.
class AssetsManager final : public EngineSystem {
public:
    using Keys = std::vector<std::pair<std::string, AssetGroup>>;

    static AssetsManager& I() { return Engine::Get<AssetsManager>(); }
    AssetsManager();

    /// The record, which may not have its data yet; null when nobody has asked for it.
    AssetDataPtr GetAssetData(const std::string& key, AssetGroup group) const;
    /// Loads the record unless it has data. An empty key gets an empty record. `id` names the file in the disk cache,
    /// where that is not the key. The callback may be null.
    void GetAssetData(const std::string& key, AssetGroup group, AssetCallback callback,
                      const std::optional<std::string>& id = std::nullopt);
    /// Checks each of a project's assets with the server, even those in memory, and calls back exactly once for each.
    void GetAssetsData(const Keys& assetsIDs, const AssetCallback& callback);
    /// The same pair for a built-in picture.
    AssetDataPtr GetAssetDataFromResources(const std::string& filePath, AssetGroup group) const {
        return GetAssetData(filePath, group);
    }
    void GetAssetDataFromResources(const std::string& filePath, AssetGroup group, const AssetCallback& callback);
    /// Forgets a record, so that the next request loads it anew.
    void ClearAssetData(const std::string& key, AssetGroup group);

    /// `type` is an extension without its dot.
    static bool AssetCached(std::string_view key, AssetGroup group, std::string_view type);
    /// Deletes that file. A sound's goes whichever of the two extensions it has. Throws FileError.
    static void ClearCache(std::string_view key, AssetGroup group, std::string_view type);
    /// Whether the disk cache has every picture and GIF of the project's starting scene.
    static bool CheckCache(const ApiDataZavvo& zavvo);

    // These put an asset into the scene when it has arrived. In the editor a spinner marks an object that waits.

    void GetSprite(IPictureTarget& spriteBehavior, const std::string& assetUuid, bool scaleIn, bool recreateCollider);
    void GetGif(IPictureTarget& gifBehavior, GifPlayer& player, const std::string& assetUuid, bool scaleIn,
                bool recreateCollider);
    void GetSound(ISoundTarget& soundBehavior, const std::string& assetUuid);
    void GetBackground(const std::string& assetUuid);

    /// Frees the pictures, GIFs and sounds of games that nothing holds, which a later request loads again. It runs by
    /// itself once a scene has been replaced.
    void FreeUnused();

private:
    void BeginFrame() override;

    using Records = std::unordered_map<std::string, AssetDataPtr>;

    AssetDataPtr Register(const std::string& key, AssetGroup group, const std::string& id);
    /// `show` gets the record when it has data and the target still wants it.
    void GetPicture(IPictureTarget& target, const std::string& assetUuid, AssetGroup group,
                    std::function<void(IPictureTarget&, const AssetData&)> show);

    std::array<Records, static_cast<std::size_t>(AssetGroup::MaxNum)> assets;
    std::string awaitedBackground;
    int framesTillFreeing = 0;
    int framesTillGivingBack = 0;
};

} // namespace zavvo
