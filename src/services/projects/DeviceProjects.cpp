#include "services/projects/DeviceProjects.h"

#include "engine/scene/Guarded.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "runtime/infra/CacheProxy.h"
#include "services/assets/AssetGroup.h"

#include <algorithm>

#include <fmt/format.h>

namespace zavvo::DeviceProjects {
namespace {

constexpr std::string_view TempFolder = "temp";

/// Whatever a server calls a project, its record lies in one of our two folders. The store checks the name.
std::string KeyOf(std::string_view url) {
    return fmt::format("{}/{}", IsTemporary(url) ? TempFolder : "zavvos", IdOf(url));
}

std::optional<std::filesystem::path> CoverFile(std::string_view url) {
    const AssetGroup group = IsTemporary(url) ? AssetGroup::kTempPreview : AssetGroup::kOwnProjectPreview;
    return Files::Inside(Paths::Data() / AssetGroupExtension::GetString(group), IdOf(url) + ".png");
}

} // namespace

bool IsTemporary(std::string_view url) {
    return url.starts_with("temp/");
}

std::string IdOf(std::string_view url) {
    return std::string(url.substr(url.rfind('/') + 1));
}

bool Has(std::string_view url) {
    return CacheProxy::Exists(KeyOf(url));
}

std::optional<ApiDataZavvo> Load(std::string_view url) {
    std::optional<ApiDataZavvo> project;
    if (Has(url))
        Guarded(url, [&] { project = CacheProxy::Load<ApiDataZavvo>(KeyOf(url)); });
    if (!project || !project->header)
        return std::nullopt;
    project->header->Url = url;
    return project;
}

void Store(const ApiDataZavvo& project) {
    CacheProxy::Save(project, KeyOf(project.header.value().Url));
}

std::string Cover(std::string_view url) {
    const auto file = CoverFile(url);
    return file ? Files::Read(*file).value_or("") : "";
}

void StoreCover(std::string_view url, std::string_view png) {
    const auto file = CoverFile(url);
    if (!file)
        throw FileError("A cover cannot be stored under that name");
    Files::Write(*file, png);
}

std::vector<std::string> TemporaryUrls() {
    std::vector<std::string> urls;
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::directory_iterator(Paths::Data() / TempFolder, noFolder)) {
        if (const std::string name = entry.path().filename(); Files::IsSafeName(name))
            urls.push_back(fmt::format("{}/{}", TempFolder, name));
    }
    std::ranges::sort(urls);
    return urls;
}

std::string NewTemporaryUrl(std::string_view title) {
    std::string name = Files::ToSafeName(title);
    // A question mark could be taken for the tag of a key.
    std::ranges::replace(name, '?', '_');
    std::string url = fmt::format("{}/{}", TempFolder, name);
    for (int number = 2; Has(url); ++number)
        url = fmt::format("{}/{} {}", TempFolder, name, number);
    return url;
}

void DeleteTemporary(std::string_view url) {
    if (!IsTemporary(url))
        return;
    CacheProxy::Delete(KeyOf(url));
    if (const auto cover = CoverFile(url))
        Files::Delete(*cover);
}

} // namespace zavvo::DeviceProjects
