#pragma once

#include "runtime/document/records/ApiDataZavvo.h"

#include <filesystem>
#include <vector>

/// The user's projects as this device keeps them, each under its `Url`: "/zavvos/ID" for one that the server has, and
/// "temp/NAME" for one that has never been uploaded. What writes throws FileError.
namespace zavvo::DeviceProjects {

bool IsTemporary(std::string_view url);
inline bool IsOnServer(std::string_view url) {
    return !url.empty() && !IsTemporary(url);
}
/// The last part of the url, which names the project's files.
std::string IdOf(std::string_view url);

bool Has(std::string_view url);
/// Nothing when there is no copy or it cannot be read, which is logged.
std::optional<ApiDataZavvo> Load(std::string_view url);
void Store(const ApiDataZavvo& project);

/// PNG; empty when the device has none.
std::string Cover(std::string_view url);
void StoreCover(std::string_view url, std::string_view png);

/// In order of name.
std::vector<std::string> TemporaryUrls();
/// A url for a new project of that title, which no other has.
std::string NewTemporaryUrl(std::string_view title);
/// The record and its cover.
void DeleteTemporary(std::string_view url);

} // namespace zavvo::DeviceProjects
