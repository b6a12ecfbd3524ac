#include "screens/feed/ProjectSync.h"

#include "platform/net/HttpClient.h"
#include "runtime/infra/CacheProxy.h"
#include "services/api/ApiRequest.h"
#include "services/api/UserData.h"
#include "services/api/records/ListWrapper.h"
#include "services/assets/AssetsManager.h"
#include "services/projects/DeviceProjects.h"
#include "services/projects/ProjectUpload.h"
#include "ui/startup/TransitionManager.h"

namespace zavvo {
namespace {

void StoreList(const ProjectSync::Headers& list) {
    TransitionManager::I().offlineZavvos = list;
    Guarded("Storing the project list",
            [&] { CacheProxy::Save(ListWrapper{list}, TransitionManager::OfflineListKey); });
}

void ReplaceInList(const std::string& url, const ApiDataZavvoHeader& header) {
    ProjectSync::Headers list = TransitionManager::ReadOfflineList();
    if (url != header.Url)
        std::erase_if(list, [&](const ApiDataZavvoHeader& entry) { return entry.Url == header.Url; });
    std::ranges::replace_if(
        list, [&](const ApiDataZavvoHeader& entry) { return entry.Url == url; }, header);
    StoreList(list);
}

} // namespace

ProjectSync::Headers ProjectSync::SyncProjects(const Headers& onServer) {
    const std::string& user = UserData::I().UserHref();
    const bool firstVisit = !CacheProxy::Exists(TransitionManager::OfflineListKey);

    Headers list;
    for (const std::string& url : DeviceProjects::TemporaryUrls()) {
        std::optional<ApiDataZavvo> project = DeviceProjects::Load(url);
        // On a shared computer, what one child made offline waits for that child.
        if (!project || (!project->header->UserHref.empty() && project->header->UserHref != user))
            continue;
        if (!user.empty() && Adopt(*project, onServer))
            continue;
        list.push_back(*project->header);
        if (!user.empty())
            Save(std::move(*project), true);
    }
    if (user.empty())
        return list;

    for (const ApiDataZavvoHeader& header : onServer)
        list.push_back(Reconcile(header, firstVisit));
    StoreList(list);
    TransitionManager::I().userProjects[TransitionManager::ProjectsKey] = onServer;
    return list;
}

// The copies themselves are compared, not the list, so that a lost or damaged list cannot cost a newer copy.
ApiDataZavvoHeader ProjectSync::Reconcile(const ApiDataZavvoHeader& onServer, bool firstVisit) {
    std::optional<ApiDataZavvo> copy = DeviceProjects::Load(onServer.Url);
    if (!copy && firstVisit && !DeviceProjects::Has(onServer.Url))
        Download(onServer.Url);
    if (!copy || copy->header->Timestamp == onServer.Timestamp)
        return onServer;

    const ApiDataZavvoHeader onDevice = *copy->header;
    if (onDevice.Timestamp > onServer.Timestamp)
        Save(std::move(*copy), false);
    else
        Download(onServer.Url);
    return onDevice;
}

// A temporary record keeps the address of the cover that its last upload stored, and the project that the upload made
// names the same file.
bool ProjectSync::Adopt(ApiDataZavvo& temporary, const Headers& onServer) {
    const std::string url = temporary.header->Url;
    const std::string& cover = temporary.header->ImageUrl;
    const std::string file = cover.substr(cover.rfind('/') + 1);
    const auto made = std::ranges::find_if(onServer, [&](const ApiDataZavvoHeader& header) {
        return header.UserHref == UserData::I().UserHref() && header.ImageUrl.ends_with("/" + file);
    });
    if (file.empty() || made == onServer.end() || inTransfer.contains(url))
        return false;
    bool adopted = false;
    Guarded(url, [&] {
        const std::string png = DeviceProjects::Cover(url);
        temporary.header = *made;
        DeviceProjects::StoreCover(made->Url, png);
        DeviceProjects::Store(temporary);
        DeviceProjects::DeleteTemporary(url);
        adopted = true;
    });
    return adopted;
}

void ProjectSync::Save(ApiDataZavvo zavvo, bool isNew) {
    const std::string url = zavvo.header->Url;
    if (!inTransfer.insert(url).second)
        return;
    zavvo.header->Bitmap = DeviceProjects::Cover(url);
    const auto remember = [url](const std::string& coverUrl) {
        Guarded(url, [&] {
            if (std::optional<ApiDataZavvo> temporary = DeviceProjects::Load(url)) {
                temporary->header->ImageUrl = coverUrl;
                DeviceProjects::Store(*temporary);
            }
        });
    };
    const auto done = [self = Handle<ProjectSync>(this), url](std::optional<ApiDataZavvo> saved) {
        if (!self)
            return;
        // What has been saved on the device meanwhile stays there for the next pass.
        const std::optional<ApiDataZavvo> now = DeviceProjects::Load(url);
        if (saved && now && now->data == saved->data) {
            ++self->uploadCounter;
            Guarded(url, [&] { DeviceProjects::DeleteTemporary(url); });
            Guarded(url, [&] { DeviceProjects::Store(*saved); });
            ReplaceInList(url, *saved->header);
        }
        self->EndTransfer(url);
    };
    if (isNew)
        UploadProject(std::move(zavvo), false, done, remember);
    else
        UploadProject(std::move(zavvo), true, done);
}

void ProjectSync::Download(const std::string& url) {
    if (!inTransfer.insert(url).second)
        return;
    const auto store = [self = Handle<ProjectSync>(this), url](HttpRequest&, const HttpResponse* response) {
        if (!self)
            return;
        const auto project =
            response && response->IsSuccess() ? ApiDataZavvo::CreateFirst(response->body) : std::nullopt;
        const std::optional<ApiDataZavvo> now = DeviceProjects::Load(url);
        if (project && project->header && project->header->Url == url &&
            (!now || now->header->Timestamp < project->header->Timestamp)) {
            Guarded(url, [&] {
                DeviceProjects::Store(*project);
                ReplaceInList(url, *project->header);
                if (now)
                    AssetsManager::ClearCache(DeviceProjects::IdOf(url), AssetGroup::kOwnProjectPreview, "png");
            });
        }
        self->EndTransfer(url);
    };
    HttpClient::Send(ApiRequest::ZavvoData(store, url));
}

void ProjectSync::EndTransfer(const std::string& url) {
    inTransfer.erase(url);
    if (inTransfer.empty() && std::exchange(uploadCounter, 0) > 0)
        uploaded();
}

} // namespace zavvo
