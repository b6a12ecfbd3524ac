#pragma once

#include "runtime/infra/Singletons.h"
#include "services/assets/AssetData.h"

namespace zavvo {

class AssetLoad;

/// Fills asset records, each in the way of its group. Whoever asks for a record that is being loaded joins that load.
class AssetsLoader final : public GlobalSingletonBehaviour<AssetsLoader> {
public:
    /// Also for a record that has data, which stays unless the server has newer.
    void LoadAssetBinaryData(const AssetDataPtr& asset, AssetCallback callback);
    /// Takes the record's address for the path of a built-in picture.
    void LoadAssetBinaryDataFromResources(const AssetDataPtr& asset, const AssetCallback& callback);

    /// From now on assets come at once from `folder` (ID.png, .gif, .wav or .ogg) or else from the starter library,
    /// and never from a server or the disk cache. An empty path leaves only the starter library.
    void UseFolder(const std::filesystem::path& folder) { localFolder = folder; }
    void UseServer() { localFolder.reset(); }

    /// What failed to load for the scene that is being left will not call back again.
    void OnSceneTransition();
    /// Empties the disk cache. Throws FileError.
    static void ClearAssetCache();

private:
    void OnFrame() override;
    void Begin(AssetLoad& load) const;

    std::vector<std::shared_ptr<AssetLoad>> loads;
    std::optional<std::filesystem::path> localFolder;
};

} // namespace zavvo
