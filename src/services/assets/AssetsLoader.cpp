/*
 * Starts loads for asset records and drives them frame by frame. A request first tries the
 * built-in sounds, then joins a live load of the same record, and only then gets a loader of its
 * own, chosen by group. `Begin` decides where that loader looks, and `OnFrame` polls the list and
 * drops what has ended.
 */
#include "services/assets/AssetsLoader.h"

#include "engine/resources/Resources.h"
#include "platform/files/Paths.h"
#include "services/assets/AudioLoader.h"
#include "services/assets/GifLoader.h"
#include "services/assets/ImageLoader.h"
#include "services/assets/LocalAssetCache.h"
#include "services/audio/AudioManager.h"

namespace zavvo {
namespace {

std::shared_ptr<AssetLoad> NewLoad(const AssetDataPtr& asset) {
    switch (asset->group) {
    case AssetGroup::Gif: return std::make_shared<GifLoader>(asset);
    case AssetGroup::Audio: return std::make_shared<AudioLoader>(asset);
    default: return std::make_shared<ImageLoader>(asset);
    }
}

/// The library lists the built-in sounds too, under ids that no server knows.
bool TakeBuiltInSound(AssetData& asset) {
    const auto clip = asset.group == AssetGroup::Audio ? AudioManager::I().GetSoundById(asset.id) : nullptr;
    if (clip)
        asset.audioClip = clip;
    return clip != nullptr;
}

} // namespace

void AssetsLoader::LoadAssetBinaryData(const AssetDataPtr& asset, AssetCallback callback) {
    if (!asset)
        throw std::invalid_argument("asset");
    if (TakeBuiltInSound(*asset))
        return callback ? callback(asset) : void();

    // Loads are matched by the record's address, not by its id, so two records with the same id
    // load separately.
    const auto running =
        std::ranges::find_if(loads, [&](const auto& load) { return load->Asset() == asset && load->IsAlive(); });
    if (running != loads.end())
        return (*running)->Await(std::move(callback));

    // The local pointer keeps the load valid if a callback run inside `Begin` asks for another
    // asset and the list reallocates. The callback is registered before `Begin`, so that an answer
    // given at once reaches it.
    const std::shared_ptr<AssetLoad> load = loads.emplace_back(NewLoad(asset));
    load->Await(std::move(callback));
    Begin(*load);
}

void AssetsLoader::Begin(AssetLoad& load) const {
    const AssetData& asset = *load.Asset();
    if (localFolder) {
        const std::filesystem::path starter = Paths::Share() / "starter";
        // With a folder set, an image preview has that folder in front of `starter/previews`; with
        // an empty path only the latter remains.
        std::vector folders{starter / (asset.group == AssetGroup::ImagePreview ? "previews" : "files")};
        if (!localFolder->empty())
            folders.insert(folders.begin(), *localFolder);
        return load.LoadFromFolders(folders);
    }

    switch (asset.group) {
    case AssetGroup::ImagePreview:
    case AssetGroup::ImageFull:
    case AssetGroup::Gif:
    case AssetGroup::Audio: return asset.id.empty() ? load.LoadByUrl(false, false) : load.LoadById();
    case AssetGroup::OwnProjectPreview: return load.LoadByUrl(true, true);
    case AssetGroup::TempPreview: return load.LoadByUrl(true, false);
    default: return load.LoadByUrl(false, false);
    }
}

void AssetsLoader::LoadAssetBinaryDataFromResources(const AssetDataPtr& asset, const AssetCallback& callback) {
    if (!asset)
        throw std::invalid_argument("asset");
    asset->texture2D = Resources::LoadTexture(asset->url);
    if (callback)
        callback(asset);
}

void AssetsLoader::OnSceneTransition() {
    for (const auto& load : loads)
        load->ForgetDisappointed();
}

void AssetsLoader::ClearAssetCache() {
    LocalAssetCache::ClearAssetsCache();
}

void AssetsLoader::OnFrame() {
    // Callbacks may start further loads.
    for (std::size_t i = 0; i < loads.size(); ++i)
        loads[i]->Poll();
    // Erased only after the pass, so that the indices above stay valid while callbacks append.
    std::erase_if(loads, [](const auto& load) { return load->HasEnded(); });
}

} // namespace zavvo
