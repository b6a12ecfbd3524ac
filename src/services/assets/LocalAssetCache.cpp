/*
 * Maps an asset's id, group and extension to a file in the data folder, and stores, finds and
 * deletes such files. The operations on a single asset get their path from `MakePath`, so its name
 * check covers them; clearing walks the group folders instead.
 */
#include "services/assets/LocalAssetCache.h"

#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "services/assets/AssetData.h"

namespace zavvo {

namespace fs = std::filesystem;

std::optional<fs::path> AssetPathMaker::MakePath(std::string_view id, AssetGroup group, std::string_view ext) {
    if (!Files::IsSafeName(id))
        return std::nullopt;
    // The extension is appended, not replaced: an id `a.b`, if it passes the check, gives
    // `a.b.png` in the group's folder.
    return (Paths::Data() / AssetGroupExtension::GetString(group) / id).concat(ext);
}

void LocalAssetCache::StoreAsset(const AssetData& asset, std::string_view extension, std::string_view bytes) {
    const std::optional<fs::path> file = AssetPathMaker::MakePath(asset.id, asset.group, extension);
    if (!file)
        throw FileError("An asset's id is not fit to be a file name");
    Files::Write(*file, bytes);
}

// An id that is unfit as a file name can have no file, so this does nothing, where `StoreAsset`
// throws.
void LocalAssetCache::DeleteAsset(std::string_view id, AssetGroup group, std::string_view extension) {
    if (const std::optional<fs::path> file = AssetPathMaker::MakePath(id, group, extension))
        Files::Delete(*file);
}

bool LocalAssetCache::IsAssetCached(std::string_view id, AssetGroup group, std::string_view extension) {
    const std::optional<fs::path> file = AssetPathMaker::MakePath(id, group, extension);
    return file && Files::Exists(*file);
}

std::optional<fs::path> LocalAssetCache::FindAsset(const AssetData& asset, std::span<const std::string_view> variants) {
    // The order of `variants` decides when several files exist.
    for (const std::string_view extension : variants) {
        if (IsAssetCached(asset.id, asset.group, extension))
            return AssetPathMaker::MakePath(asset.id, asset.group, extension);
    }
    return std::nullopt;
}

void LocalAssetCache::ClearAssetsCache() {
    for (int index = 0; index <= static_cast<int>(AssetGroup::MaxNum); ++index) {
        const auto group = static_cast<AssetGroup>(index);
        if (group == AssetGroup::TempPreview)
            continue;
        std::error_code error;
        // With `error` given, a group folder that does not exist makes an empty loop instead of an
        // exception.
        for (const auto& entry : fs::directory_iterator(Paths::Data() / AssetGroupExtension::GetString(group), error)) {
            if (entry.is_regular_file(error))
                Files::Delete(entry.path());
        }
    }
}

} // namespace zavvo
