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

void ProjectSync::Save(ApiDataZavvo zavvo, bool isNew) {
    const std::string url = zavvo.header->Url;
    if (!inTransfer.insert(url).second)
        return;
    zavvo.header->Bitmap = DeviceProjects::Cover(url);
    UploadProject(std::move(zavvo), !isNew, [self = Handle<ProjectSync>(this), url](std::optional<ApiDataZavvo> saved) {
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
    });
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
