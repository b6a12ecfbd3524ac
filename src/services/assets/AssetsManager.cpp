/*
 * Keeps one shared record for each group and key, hands it out, and frees the data of games'
 * assets that only the record still holds. A request goes through `Register`, which finds or makes
 * the record, and is then answered at once or passed to the loader, so a callback may run before
 * the call returns. The methods that put assets into a scene note the wanted id first and compare
 * it when the answer comes, which discards late answers. A scene change starts two countdowns in
 * `BeginFrame`, one to freeing and the next to giving memory back.
 */
#include "services/assets/AssetsManager.h"

#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "platform/Application.h"
#include "runtime/document/Document.h"
#include "runtime/document/records/ApiDataZavvo.h"
#include "runtime/infra/ResourceInstantiator.h"
#include "runtime/scene/BaseEnvironmentManager.h"
#include "services/assets/AssetsLoader.h"
#include "services/assets/LocalAssetCache.h"
#include "services/assets/Spinner.h"
#include "services/gif/GifGlobalController.h"
#include "services/gif/GifPlayer.h"

namespace zavvo {
namespace {

std::size_t IndexOf(AssetGroup group) {
    return static_cast<std::size_t>(group);
}

// A sound or an empty reference never counts as missing. Pictures are looked up as PNG whatever
// they were downloaded as, because `ImageLoader` stores them so.
bool CanBeShownOffline(const AssetRef& asset) {
    if (asset.UUID.empty() || asset.assetType == AssetRef::AssetType::Sound)
        return true;
    return asset.assetType == AssetRef::AssetType::Gif
               ? AssetsManager::AssetCached(asset.UUID, AssetGroup::Gif, "gif")
               : AssetsManager::AssetCached(asset.UUID, AssetGroup::ImageFull, "png");
}

/// Null outside the editor.
Node* ShowSpinner(const SpriteRenderer* over) {
    const BaseEnvironmentManager* scene = BaseEnvironmentManager::Instance();
    if (!over || !scene || !scene->IsEditor())
        return nullptr;
    Node& spinner = ResourceInstantiator::Instantiate(ResourceType::Spinner);
    spinner.SetPosition(over->GetNode().Position());
    spinner.SetLocalScale({0.01f, 0.01f, 1});
    return &spinner;
}

void HideSpinner(Node* spinner) {
    if (spinner)
        spinner->Destroy();
}

} // namespace

AssetsManager::AssetsManager() {
    Spinner::RegisterTemplate();
    // For a scene loaded after this frame's `BeginFrame`, the next one counts 2 to 1, the one
    // after frees, and two frames later the memory is given back. Another scene loaded meanwhile
    // starts the first count again.
    Scenes::I().loaded.Subscribe([this] { framesTillFreeing = 2; });
}

void AssetsManager::BeginFrame() {
    // The old scene's objects are freed at the end of the frame that loads the new one, or of the next frame when the
    // load did not happen in a frame.
    if (framesTillFreeing > 0 && --framesTillFreeing == 0) {
        FreeUnused();
        framesTillGivingBack = 2;
    } else if (framesTillGivingBack > 0 && --framesTillGivingBack == 0) {
        // By now the window has drawn without the freed pictures, and the renderer has let go of its copies. All of
        // that leaves holes all over the heap, which it would keep as they are.
        Application::GiveBackFreedMemory();
    }
}

void AssetsManager::FreeUnused() {
    // A GIF's players hold its decoder, and not the first frame that the record has.
    const GifGlobalController* gifs = GifGlobalController::Instance();
    for (const AssetGroup group : {AssetGroup::ImageFull, AssetGroup::Gif}) {
        for (const auto& [key, record] : assets.at(IndexOf(group))) {
            const bool played = group == AssetGroup::Gif && gifs && gifs->IsInUse(key);
            // A count of 1 means that the record is the sole owner. The record itself stays in the
            // map, so that pointers to it remain good and the next request fills it again. A null
            // texture has a count of 0 and is passed over.
            if (record->texture2D.use_count() == 1 && !played) {
                record->texture2D.reset();
                record->rawBytes = {};
            }
        }
    }
    // With its clip go its file's bytes and the sound library's copy of it.
    for (const auto& [key, record] : assets.at(IndexOf(AssetGroup::Audio))) {
        if (record->audioClip.use_count() == 1)
            record->audioClip.reset();
    }
    if (GifGlobalController::Inited())
        GifGlobalController::I().ClearUnused();
}

AssetDataPtr AssetsManager::GetAssetData(const std::string& key, AssetGroup group) const {
    const Records& records = assets.at(IndexOf(group));
    const auto found = records.find(key);
    return found == records.end() ? nullptr : found->second;
}

// `id` matters only when the record is made; later requests get the record with the id it has. An
// empty key gets a new record each time, which is not kept in the map.
AssetDataPtr AssetsManager::Register(const std::string& key, AssetGroup group, const std::string& id) {
    Records& records = assets.at(IndexOf(group));
    if (key.empty())
        return std::make_shared<AssetData>();
    AssetDataPtr& record = records[key];
    if (!record)
        record = std::make_shared<AssetData>(AssetData{.id = id, .group = group, .url = key});
    return record;
}

void AssetsManager::GetAssetData(const std::string& key, AssetGroup group, AssetCallback callback,
                                 const std::optional<std::string>& id) {
    const AssetDataPtr record = Register(key, group, id.value_or(key));
    if (!key.empty() && !record->IsLoaded())
        AssetsLoader::I().LoadAssetBinaryData(record, std::move(callback));
    else if (callback)
        callback(record);
}

void AssetsManager::GetAssetsData(const Keys& assetsIDs, const AssetCallback& callback) {
    for (const auto& [key, group] : assetsIDs) {
        // An empty key is answered with an empty record and does not reach the loader. Others go
        // there without the `IsLoaded` test of `GetAssetData`, and each entry has its own wrapper,
        // so a key listed twice is answered twice.
        if (key.empty())
            GetAssetData(key, group, callback);
        else
            AssetsLoader::I().LoadAssetBinaryData(Register(key, group, key), FirstAnswerOnly(callback));
    }
}

void AssetsManager::GetAssetDataFromResources(const std::string& filePath, AssetGroup group,
                                              const AssetCallback& callback) {
    const AssetDataPtr record = Register(filePath, group, filePath);
    if (!record->IsLoaded())
        AssetsLoader::I().LoadAssetBinaryDataFromResources(record, callback);
    else if (callback)
        callback(record);
}

// Whoever holds the old record keeps it, and a load under way still fills that one. The next
// request makes a new record, which does not join the old load, since loads are matched by record.
// The file in the disk cache stays.
void AssetsManager::ClearAssetData(const std::string& key, AssetGroup group) {
    assets.at(IndexOf(group)).erase(key);
}

bool AssetsManager::AssetCached(std::string_view key, AssetGroup group, std::string_view type) {
    return LocalAssetCache::IsAssetCached(key, group, "." + std::string(type));
}

void AssetsManager::ClearCache(std::string_view key, AssetGroup group, std::string_view type) {
    LocalAssetCache::DeleteAsset(key, group, "." + std::string(type));
    if (group == AssetGroup::Audio)
        LocalAssetCache::DeleteAsset(key, group, type == "wav" ? ".ogg" : ".wav");
}

bool AssetsManager::CheckCache(const ApiDataZavvo& zavvo) {
    const Json document = ParseJson(zavvo.data).value_or(Json());
    const Json* scene = FindStartingScene(document);
    try {
        // Stops at the first asset that is missing; a scene without assets passes. Data without a
        // starting scene gives false, and so does an entry that raises a `DocumentError`.
        return scene && std::ranges::all_of(JsonArray(*scene, "Assets"), CanBeShownOffline, AssetFromJSON);
    } catch (const DocumentError&) {
        return false;
    }
}

void AssetsManager::GetPicture(IPictureTarget& target, const std::string& assetUuid, AssetGroup group,
                               std::function<void(IPictureTarget&, const AssetData&)> show) {
    // Set before the request, which may answer at once. If a target asks for A and then for B, A's
    // late answer finds B here and is dropped, so the order of arrival does not matter.
    target.awaitedUUID = assetUuid;
    const AssetDataPtr known = GetAssetData(assetUuid, group);
    const Handle<Node> spinner = known && known->IsLoaded() ? nullptr : ShowSpinner(target.SpriteRend());
    GetAssetData(assetUuid, group,
                 [target = Handle<IPictureTarget>(&target), assetUuid, spinner,
                  show = std::move(show)](const AssetDataPtr& asset) {
                     // Comes before the checks, so that the spinner goes even if the target has
                     // gone or wants something else by now.
                     HideSpinner(spinner);
                     if (!target || target->awaitedUUID != assetUuid || !target->SpriteRend())
                         return;
                     if (asset && asset->IsLoaded())
                         show(*target, *asset);
                     else
                         target->SetupPlaceholder();
                 });
}

void AssetsManager::GetSprite(IPictureTarget& spriteBehavior, const std::string& assetUuid, bool scaleIn,
                              bool recreateCollider) {
    GetPicture(spriteBehavior, assetUuid, AssetGroup::ImageFull, [=](IPictureTarget& target, const AssetData& image) {
        target.SpriteRend()->SetSprite(Sprite::Create(image.texture2D));
        target.PictureArrived(scaleIn, recreateCollider);
    });
}

void AssetsManager::GetGif(IPictureTarget& gifBehavior, GifPlayer& player, const std::string& assetUuid, bool scaleIn,
                           bool recreateCollider) {
    player.SetAssetUUID(assetUuid);
    GetPicture(gifBehavior, assetUuid, AssetGroup::Gif,
               [=, player = Handle<GifPlayer>(&player)](IPictureTarget& target, const AssetData& gif) {
                   player->PixelPerUnit = static_cast<int>(World::PixelsPerMetre);
                   const auto shared = GifGlobalController::I().GetCachedDecoder(assetUuid);
                   // A shared decoder is used again only if it has frames and did not run over the
                   // budget; otherwise the player gets the file's bytes.
                   if (shared && shared->GetAmountFrames() > 0 && shared->GetStatus() != GifDecoder::Status::OverBudget)
                       player->CheckDecoder();
                   else
                       player->LoadFromBytes(gif.rawBytes);
                   // This can happen with a loaded record too, since `GifLoader` decodes only the
                   // first frame.
                   if (player->State == PlayingGifState::Error)
                       target.SetupPlaceholder();
                   else
                       target.PictureArrived(scaleIn, recreateCollider);
               });
}

void AssetsManager::GetSound(ISoundTarget& soundBehavior, const std::string& assetUuid) {
    soundBehavior.awaitedUUID = assetUuid;
    GetAssetData(assetUuid, AssetGroup::Audio,
                 [target = Handle<ISoundTarget>(&soundBehavior), assetUuid](const AssetDataPtr& asset) {
                     // A clip that already came from this id is left alone, so a second answer
                     // does not set it again.
                     if (!target || target->awaitedUUID != assetUuid ||
                         (target->Clip() && target->lastUUID == assetUuid))
                         return;
                     // An empty id is answered with an empty record, so `asset` is not null here
                     // and its null clip is passed on.
                     if (assetUuid.empty() || (asset && asset->audioClip)) {
                         target->SetClip(asset->audioClip);
                         target->lastUUID = assetUuid;
                     } else if (!target->Clip() && !asset) {
                         // Not after a mere failure: a project that is opened offline must keep its sounds.
                         target->SoundIsGone();
                     }
                 });
}

void AssetsManager::GetBackground(const std::string& assetUuid) {
    awaitedBackground = assetUuid;
    // The id alone would not do: two scenes can want the same background, and an answer meant for
    // the old scene must not act on the new one.
    const Handle<BaseEnvironmentManager> scene = BaseEnvironmentManager::Instance();
    GetAssetData(assetUuid, AssetGroup::ImageFull, [this, scene, assetUuid](const AssetDataPtr& asset) {
        if (!scene || awaitedBackground != assetUuid)
            return;
        if (asset && asset->texture2D)
            scene->View().SetBackgroundImage(asset->texture2D, assetUuid);
        else
            scene->View().InitializeBackground();
    });
}

} // namespace zavvo
