/*
 * Stores project records through `CacheProxy` and covers as PNG files, all found from a project's
 * url alone. A temporary url can have a record, a cover and an unanswered first save; a server url
 * can have a record, a cover, a mark that it was changed here and the digests of its unanswered
 * saves. These lie in separate folders under the same id, so a step that removes or moves a
 * project has to see to each of them. Reading a record that is absent gives nothing, while a
 * failed write reaches the caller.
 */
#include "services/projects/DeviceProjects.h"

#include "engine/scene/Guarded.h"
#include "platform/Md5.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "runtime/infra/CacheProxy.h"
#include "services/api/UserData.h"
#include "services/assets/AssetGroup.h"

#include <algorithm>

#include <fmt/format.h>

namespace zavvo {
// Both functions have to name the fields in the same order. The specialization stands before the
// first use of the type with `CacheProxy`, as the language requires.
template <> struct StoredRecordType<DeviceProjects::UnansweredSaves> {
    static void Write(const DeviceProjects::UnansweredSaves& saves, RecordWriter& writer) {
        writer.Write(saves.madeTo, saves.digests);
    }
    static void Read(RecordReader& reader, DeviceProjects::UnansweredSaves& saves) {
        reader.Read(saves.madeTo, saves.digests);
    }
};
} // namespace zavvo

namespace zavvo::DeviceProjects {
namespace {

// This name is also the start of every temporary url, which `IsTemporary` tests for, so the two
// have to change together.
constexpr std::string_view TempFolder = "temp";
constexpr std::string_view ChangedFolder = "changed";
constexpr std::string_view ServerFolder = "zavvos";
constexpr std::string_view FirstSaveFolder = "temp_sent";
constexpr std::string_view SentFolder = "zavvos_sent";

/// Whatever a server calls a project, its record lies in one of our two folders. The store checks the name.
std::string KeyOf(std::string_view url) {
    // "/zavvos/12" gives "zavvos/12", and "temp/Cat" gives "temp/Cat".
    return fmt::format("{}/{}", IsTemporary(url) ? TempFolder : ServerFolder, IdOf(url));
}

std::string ChangeKeyOf(std::string_view url) {
    return fmt::format("{}/{}", ChangedFolder, IdOf(url));
}

std::string FirstSaveKeyOf(std::string_view url) {
    return fmt::format("{}/{}", FirstSaveFolder, IdOf(url));
}

std::string SentKeyOf(std::string_view url) {
    return fmt::format("{}/{}", SentFolder, IdOf(url));
}

std::vector<std::string> NamesIn(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code noFolder;
    // With the error code, a folder that does not exist yet gives an empty list instead of an
    // exception. The names are gathered before anyone uses them, so callers may add and delete
    // records as they go through the list.
    for (const auto& entry : std::filesystem::directory_iterator(Paths::Data() / folder, noFolder)) {
        if (std::string name = entry.path().filename(); Files::IsSafeName(name))
            names.push_back(std::move(name));
    }
    std::ranges::sort(names);
    return names;
}

std::optional<std::filesystem::path> CoverFile(std::string_view url) {
    const AssetGroup group = IsTemporary(url) ? AssetGroup::TempPreview : AssetGroup::OwnProjectPreview;
    // Holds nothing when the name is refused, which reading takes for no cover and storing for an
    // error.
    return Files::Inside(Paths::Data() / AssetGroupExtension::GetString(group), IdOf(url) + ".png");
}

} // namespace

bool IsTemporary(std::string_view url) {
    return url.starts_with("temp/");
}

std::string IdOf(std::string_view url) {
    // Without a slash `rfind` gives `npos`, and adding one wraps to 0, so the whole text is the
    // id.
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
    // The url asked for wins over the stored one, so that saving the project again goes to the
    // record it came from.
    project->header->Url = url;
    return project;
}

// The mark goes last: a copy that is marked still is sent again, and the server knows it.
void Store(const ApiDataZavvo& project) {
    // A project without a header throws here, before anything is written.
    const std::string& url = project.header.value().Url;
    CacheProxy::Save(project, KeyOf(url));
    ForgetChange(url);
}

bool IsChanged(std::string_view url) {
    return IsOnServer(url) && CacheProxy::Exists(ChangeKeyOf(url));
}

void StoreChange(const ApiDataZavvo& project) {
    const std::string& url = project.header.value().Url;
    // A temporary project needs no mark, since having such a url already says that it was never
    // uploaded.
    if (IsOnServer(url))
        CacheProxy::Save(true, ChangeKeyOf(url));
    CacheProxy::Save(project, KeyOf(url));
}

void ForgetChange(std::string_view url) {
    if (IsChanged(url))
        CacheProxy::Delete(ChangeKeyOf(url));
}

std::vector<std::string> ChangedUrls() {
    std::vector<std::string> urls;
    // A mark is named by the id alone, from which the url is built again: "12" becomes
    // "/zavvos/12".
    for (const std::string& id : NamesIn(ChangedFolder))
        urls.push_back(fmt::format("/{}/{}", ServerFolder, id));
    return urls;
}

ApiDataZavvo Newest(ApiDataZavvo fromServer) {
    const ApiDataZavvoHeader& header = fromServer.header.value();
    if (!IsChanged(header.Url) || header.UserHref != UserData::I().UserHref())
        return fromServer;
    // A marked copy that cannot be read gives way to the server's.
    std::optional<ApiDataZavvo> changed = Load(header.Url);
    return changed ? std::move(*changed) : std::move(fromServer);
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

std::optional<ApiDataZavvo> UnansweredFirstSave(std::string_view url) {
    std::optional<ApiDataZavvo> project;
    if (IsTemporary(url) && CacheProxy::Exists(FirstSaveKeyOf(url)))
        Guarded(url, [&] { project = CacheProxy::Load<ApiDataZavvo>(FirstSaveKeyOf(url)); });
    if (!project || !project->header)
        return std::nullopt;
    project->header->Url = url;
    return project;
}

void StoreUnansweredFirstSave(const ApiDataZavvo& project) {
    const std::string& url = project.header.value().Url;
    if (!IsTemporary(url))
        throw FileError("Only a project that the server has not named can wait for the answer to its first save");
    // Kept apart from the project's own record, so that work saved there later leaves this as it
    // was sent.
    CacheProxy::Save(project, FirstSaveKeyOf(url));
}

bool UnansweredSaves::Sent(std::string_view document) const {
    return std::ranges::find(digests, Md5::Digest(document)) != digests.end();
}

std::optional<UnansweredSaves> UnansweredSavesOf(std::string_view url) {
    std::optional<UnansweredSaves> saves;
    if (IsOnServer(url) && CacheProxy::Exists(SentKeyOf(url)))
        Guarded(url, [&] { saves = CacheProxy::Load<UnansweredSaves>(SentKeyOf(url)); });
    return saves;
}

void StoreUnansweredSave(std::string_view url, std::int64_t madeTo, std::string_view document) {
    if (!IsOnServer(url))
        throw FileError("Only a save of a project that the server has can wait for its answer here");
    UnansweredSaves saves = UnansweredSavesOf(url).value_or(UnansweredSaves{.madeTo = madeTo});
    // Digests count only for the version they were made to: a record of two saves made to version
    // 5 is emptied when one made to version 7 comes.
    if (saves.madeTo != madeTo)
        saves = {.madeTo = madeTo};
    // A document sent again adds no second digest. The upload relies on this: a record holding
    // just the digest of the document in hand tells it that this is the same save once more.
    if (saves.Sent(document))
        return;
    // Each one was sent after the last had gone unanswered: the server can have taken only the last few.
    constexpr std::size_t Kept = 16;
    // New digests go to the back, so the front one is the oldest.
    if (saves.digests.size() >= Kept)
        saves.digests.erase(saves.digests.begin());
    saves.digests.push_back(Md5::Digest(document));
    CacheProxy::Save(saves, SentKeyOf(url));
}

void ForgetUnansweredSaves(std::string_view url) {
    if (IsOnServer(url) && CacheProxy::Exists(SentKeyOf(url)))
        CacheProxy::Delete(SentKeyOf(url));
}

std::vector<std::string> TemporaryUrls() {
    std::vector<std::string> urls;
    for (const std::string& name : NamesIn(TempFolder))
        urls.push_back(fmt::format("{}/{}", TempFolder, name));
    return urls;
}

std::string NewTemporaryUrl(std::string_view title) {
    std::string name = Files::ToSafeName(title);
    // A question mark could be taken for the tag of a key.
    std::ranges::replace(name, '?', '_');
    std::string url = fmt::format("{}/{}", TempFolder, name);
    // A first save still waiting under a name also makes it taken, or the new project would find
    // another's save as its own. With "temp/Cat" in use, the next is "temp/Cat 2", then "temp/Cat
    // 3".
    for (int number = 2; Has(url) || CacheProxy::Exists(FirstSaveKeyOf(url)); ++number)
        url = fmt::format("{}/{} {}", TempFolder, name, number);
    return url;
}

void Forget(std::string_view url) {
    if (!IsOnServer(url))
        return;
    // The mark goes before the copy: a run that ends between them leaves no mark in `ChangedUrls`
    // without a project behind it.
    ForgetChange(url);
    ForgetUnansweredSaves(url);
    if (CacheProxy::Exists(KeyOf(url)))
        CacheProxy::Delete(KeyOf(url));
}

void DeleteTemporary(std::string_view url) {
    if (!IsTemporary(url))
        return;
    CacheProxy::Delete(KeyOf(url));
    if (CacheProxy::Exists(FirstSaveKeyOf(url)))
        CacheProxy::Delete(FirstSaveKeyOf(url));
    if (const auto cover = CoverFile(url))
        Files::Delete(*cover);
}

// Each copy is whole in its new place before it leaves the old one, so that a run that ends halfway costs none.
std::size_t HandOver(std::string_view from, std::string_view to) {
    std::size_t handedOver = 0;
    for (const std::string& url : TemporaryUrls()) {
        std::optional<ApiDataZavvo> project = Load(url);
        if (!project || project->header->UserHref != from)
            continue;
        // With the new owner saved, a repeated run passes this project over. Its url stays, so the
        // record is rewritten in place.
        project->header->UserHref = to;
        // A cover stored for a first save that was never answered is on the server that has gone.
        project->header->ImageUrl.clear();
        CacheProxy::Save(*project, KeyOf(url));
        ++handedOver;
    }
    for (const std::string& id : NamesIn(ServerFolder)) {
        const std::string url = fmt::format("/{}/{}", ServerFolder, id);
        std::optional<ApiDataZavvo> project = Load(url);
        if (!project || project->header->UserHref != from)
            continue;
        ApiDataZavvoHeader& header = *project->header;
        // From here the header has the new url, while `url` still names the old records, which the
        // cover is read from and the deletions need.
        header.Url = NewTemporaryUrl(header.Name);
        header.UserHref = to;
        header.ImageUrl.clear();
        // No server has a version of it any more.
        header.Timestamp = 0;
        // The cover has to be copied, because temporary and server projects keep theirs in
        // different folders.
        if (const std::string cover = Cover(url); !cover.empty())
            StoreCover(header.Url, cover);
        CacheProxy::Save(*project, KeyOf(header.Url));
        ForgetChange(url);
        ForgetUnansweredSaves(url);
        CacheProxy::Delete(KeyOf(url));
        ++handedOver;
    }
    return handedOver;
}

} // namespace zavvo::DeviceProjects
