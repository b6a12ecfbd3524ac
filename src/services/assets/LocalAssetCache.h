#pragma once

#include "services/assets/AssetGroup.h"

#include <filesystem>
#include <optional>
#include <span>

// Extensions include their dot.
namespace zavvo {

struct AssetData;

namespace AssetPathMaker {

/// Where the disk cache keeps an asset. Ids come from strangers' games: one that is no plain name has no place.
std::optional<std::filesystem::path> MakePath(std::string_view id, AssetGroup group, std::string_view ext);

} // namespace AssetPathMaker

/// The downloaded assets: one folder of the data folder for each group, without a limit on age or size.
namespace LocalAssetCache {

/// Throws FileError.
void StoreAsset(const AssetData& asset, std::string_view extension, std::string_view bytes);
/// Throws FileError.
void DeleteAsset(std::string_view id, AssetGroup group, std::string_view extension);
bool IsAssetCached(std::string_view id, AssetGroup group, std::string_view extension);
/// The asset's file with the first of these extensions that exists.
std::optional<std::filesystem::path> FindAsset(const AssetData& asset, std::span<const std::string_view> variants);
/// Spares the covers of projects that exist only on this device, which cannot be downloaded again. Throws FileError.
void ClearAssetsCache();

} // namespace LocalAssetCache
} // namespace zavvo
