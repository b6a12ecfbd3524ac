#pragma once

#include <filesystem>

/// The folders that the application reads and writes. All are absolute and have no trailing slash.
namespace zavvo::Paths {

/// Where everything of this user is kept: settings, saved games, caches. It is made when first written to.
std::filesystem::path Data();
void SetData(const std::filesystem::path& folder);

/// What ships with the application: ../share/zavvo from the program's own folder.
std::filesystem::path Share();

/// The user's documents folder.
std::filesystem::path Documents();

} // namespace zavvo::Paths
