#include "screens/feed/ProjectSync.h"

#include "engine/values/Strings.h"
#include "platform/net/HttpClient.h"
#include "runtime/infra/CacheProxy.h"
#include "services/api/ApiConsts.h"
#include "services/api/ApiRequest.h"
#include "services/api/UserData.h"
#include "services/api/records/ListWrapper.h"
#include "services/assets/AssetsManager.h"
#include "services/projects/DeviceOwners.h"
#include "services/projects/DeviceProjects.h"
#include "services/projects/ProjectUpload.h"
#include "ui/dialogs/MessagePanel.h"
#include "ui/localization/Localization.h"
#include "ui/startup/TransitionManager.h"

#include <fmt/format.h>

namespace zavvo {
namespace {

void StoreList(const ProjectSync::Headers& list) {
    TransitionManager::I().offlineZavvos = list;
    Guarded("Storing the project list",
            [&] { CacheProxy::Save(ListWrapper{list}, TransitionManager::OfflineListKey); });
}

/// Puts `header` in the place of the entry at `url`, or at the front when there is none.
void ReplaceInList(const std::string& url, const ApiDataZavvoHeader& header) {
    ProjectSync::Headers list = TransitionManager::ReadOfflineList();
    if (url != header.Url)
        std::erase_if(list, [&](const ApiDataZavvoHeader& entry) { return entry.Url == header.Url; });
    const auto entry = std::ranges::find(list, url, &ApiDataZavvoHeader::Url);
    if (entry == list.end())
        list.insert(list.begin(), header);
    else
        *entry = header;
    StoreList(list);
}

bool HaveTheSameContent(const ApiDataZavvo& one, const ApiDataZavvo& other) {
    return one.data == other.data && one.header->Name == other.header->Name &&
           one.header->Description == other.header->Description;
}

} // namespace

ProjectSync::Headers ProjectSync::SyncProjects(const Headers& onServer) {
    const std::string& user = UserData::I().UserHref();
    // What this child kept here of an account that a new database has forgotten joins the projects made offline.
    if (const UserData::Session& session = UserData::I().CheckedSession(); !user.empty()) {
        Guarded("Handing over the copies of an earlier database", [&] {
            DeviceOwners::SignedIn(user,
                                   {ApiConsts::ServerIdentity(), session.database, session.handle, session.email});
        });
    }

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
        list.push_back(Reconcile(header));
    // An empty list where this device has seen the child's projects on the server may be the server's mistake: they
    // stay listed until the server says, project by project, that it has deleted them.
    if (onServer.empty()) {
        for (const ApiDataZavvoHeader& header : TransitionManager::ReadOfflineList()) {
            if (DeviceProjects::IsOnServer(header.Url) && header.UserHref == user &&
                !DeviceProjects::IsChanged(header.Url)) {
                list.push_back(header);
                Confirm(header.Url);
            }
        }
    }
    // What was changed here of a project that has been deleted elsewhere is saved as a new one.
    for (const std::string& url : DeviceProjects::ChangedUrls()) {
        std::optional<ApiDataZavvo> copy = DeviceProjects::Load(url);
        if (!copy || (!copy->header->UserHref.empty() && copy->header->UserHref != user) ||
            std::ranges::find(onServer, url, &ApiDataZavvoHeader::Url) != onServer.end())
            continue;
        list.push_back(*copy->header);
        Save(std::move(*copy), false);
    }
    StoreList(list);
    TransitionManager::I().userProjects[TransitionManager::ProjectsKey] = onServer;
    return list;
}

// The copies themselves are compared, not the list, so that a lost or damaged list cannot cost a change. A project
// that has no copy here that can be read, made elsewhere since or damaged here, gets one, so that it plays offline.
ApiDataZavvoHeader ProjectSync::Reconcile(const ApiDataZavvoHeader& onServer) {
    std::optional<ApiDataZavvo> copy = DeviceProjects::Load(onServer.Url);
    if (!copy) {
        Download(onServer.Url);
        return onServer;
    }

    const ApiDataZavvoHeader onDevice = *copy->header;
    if (DeviceProjects::IsChanged(onServer.Url)) {
        Save(std::move(*copy), false, onServer.Timestamp);
    } else if (onDevice.Timestamp > onServer.Timestamp) {
        // Earlier versions marked a change with the time it was made at, in place of the version it was made to.
        copy->header->Timestamp = onServer.Timestamp;
        Save(std::move(*copy), false, onServer.Timestamp);
    } else if (onDevice.Timestamp != onServer.Timestamp) {
        Download(onServer.Url);
    } else {
        return onServer;
    }
    return onDevice;
}

void ProjectSync::Save(ApiDataZavvo zavvo, bool isNew, std::int64_t listedAt) {
    const std::string url = zavvo.header->Url;
    if (!inTransfer.insert(url).second)
        return;
    // A first save whose answer was lost goes again as it was, with the cover it stored, and the server knows it. What
    // has been saved here since is then a change of the project that it makes.
    if (isNew)
        if (std::optional<ApiDataZavvo> first = DeviceProjects::UnansweredFirstSave(url))
            zavvo = std::move(*first);
    if (!isNew || zavvo.header->ImageUrl.empty())
        zavvo.header->Bitmap = DeviceProjects::Cover(url);
    const auto remember = [url](const std::string& coverUrl) {
        Guarded(url, [&] {
            if (std::optional<ApiDataZavvo> temporary = DeviceProjects::Load(url)) {
                temporary->header->ImageUrl = coverUrl;
                DeviceProjects::Store(*temporary);
            }
        });
    };
    // Where the copy lies: one that becomes a new project is made one of this device first.
    const auto copyAt = std::make_shared<std::string>(url);
    const auto done = [self = Handle<ProjectSync>(this), url, copyAt,
                       name = zavvo.header->Name](std::optional<ApiDataZavvo> saved) {
        if (!self)
            return;
        if (saved)
            Guarded(url, [&] { self->Keep(*copyAt, std::move(*saved)); });
        if (self->keptApart.erase(url) > 0 && saved)
            self->toTell.push_back(name);
        // The copy at the old address is to become the server's again.
        self->EndTransfer(url, *copyAt != url);
    };
    const auto madeNew = [self = Handle<ProjectSync>(this), url, copyAt](bool savedElsewhere,
                                                                         const std::string& coverUrl) {
        if (!self)
            return;
        if (savedElsewhere)
            self->keptApart.insert(url);
        Guarded(url, [&] { *copyAt = KeepAsNew(url, coverUrl); });
    };
    if (isNew)
        return UploadProject(std::move(zavvo), false, done, remember);
    // An overwrite makes a version later than the one listed before it. An answer that gives the listed one is the
    // save only when the server held what was sent already, as after a lost answer: else the version is another
    // save's, and the change waits for the next pass, where the server refuses it and it is kept apart.
    const auto checked = [url, listedAt, done](std::optional<ApiDataZavvo> saved) {
        if (!saved || saved->header->Url != url || saved->header->Timestamp > listedAt)
            return done(std::move(saved));
        const auto compare = [saved, done](HttpRequest&, const HttpResponse* response) {
            const std::optional<ApiDataZavvo> onServer =
                response && response->IsSuccess() ? ApiDataZavvo::CreateFirst(response->body) : std::nullopt;
            const bool holdsIt = onServer && onServer->header && onServer->header->Url == saved->header->Url &&
                                 onServer->header->Timestamp == saved->header->Timestamp &&
                                 onServer->data == saved->data;
            done(holdsIt ? saved : std::nullopt);
        };
        HttpClient::Send(ApiRequest::ZavvoData(compare, url));
    };
    UploadProject(std::move(zavvo), true, checked, {}, madeNew);
}

// As a project made here, whose first save goes again with the same cover until it is answered, so that the server
// makes it once. The mark of the change goes last.
std::string ProjectSync::KeepAsNew(const std::string& url, const std::string& coverUrl) {
    std::optional<ApiDataZavvo> change = DeviceProjects::Load(url);
    if (!change)
        return url;
    ApiDataZavvoHeader& header = *change->header;
    header.Url = DeviceProjects::NewTemporaryUrl(header.Name);
    header.Timestamp = 0;
    header.ImageUrl = coverUrl;
    DeviceProjects::StoreCover(header.Url, DeviceProjects::Cover(url));
    DeviceProjects::Store(*change);
    ReplaceInList(url, header);
    DeviceProjects::ForgetChange(url);
    return header.Url;
}

void ProjectSync::Keep(const std::string& url, ApiDataZavvo saved) {
    const std::string savedUrl = saved.header->Url;
    std::optional<ApiDataZavvo> now = DeviceProjects::Load(url);
    const bool changed = now && !HaveTheSameContent(*now, saved);
    // The project that an unanswered first save made may have had a copy here, and a change in it, before the answer
    // came. That change is newer than the save and stays; what was changed since in the copy that was sent becomes a
    // project of its own.
    if (savedUrl != url && DeviceProjects::IsTemporary(url) && DeviceProjects::IsChanged(savedUrl)) {
        if (changed) {
            KeepAsNew(url, "");
            toTell.push_back(now->header->Name);
        }
        DeviceProjects::DeleteTemporary(url);
        if (std::optional<ApiDataZavvo> change = DeviceProjects::Load(savedUrl))
            ReplaceInList(url, *change->header);
        return;
    }
    if (changed) {
        // What has been changed here meanwhile was changed from what has just been saved, and is kept before the
        // copy that it was made in goes.
        ApiDataZavvoHeader& header = *now->header;
        header.Url = savedUrl;
        header.Timestamp = saved.header->Timestamp;
        header.UserHref = saved.header->UserHref;
        header.ImageUrl = saved.header->ImageUrl;
        if (savedUrl != url)
            DeviceProjects::StoreCover(savedUrl, DeviceProjects::Cover(url));
        DeviceProjects::StoreChange(*now);
    } else {
        ++uploadCounter;
        // The server has the project, so the save stands even when the disk is full.
        Guarded(savedUrl, [&] {
            if (savedUrl != url)
                DeviceProjects::StoreCover(savedUrl, DeviceProjects::Cover(url));
            DeviceProjects::Store(saved);
        });
    }
    if (savedUrl == url)
        return ReplaceInList(url, *saved.header);

    if (DeviceProjects::IsTemporary(url)) {
        DeviceProjects::DeleteTemporary(url);
        ReplaceInList(url, *saved.header);
        // As when an unanswered first save has made the project, and what was saved here since follows it.
        if (changed)
            Save(std::move(*now), false);
        return;
    }
    // The project had been deleted elsewhere.
    DeviceProjects::ForgetChange(url);
    ReplaceInList(url, *saved.header);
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
        // A copy changed here meanwhile waits for the next pass, and a reply without a document is no copy.
        if (project && project->header && project->header->Url == url && !project->data.empty() &&
            !DeviceProjects::IsChanged(url) && (!now || now->header->Timestamp < project->header->Timestamp)) {
            Guarded(url, [&] {
                DeviceProjects::Store(*project);
                ReplaceInList(url, *project->header);
                if (now)
                    AssetsManager::ClearCache(DeviceProjects::IdOf(url), AssetGroup::OwnProjectPreview, "png");
            });
        }
        self->EndTransfer(url);
    };
    HttpClient::Send(ApiRequest::ZavvoData(store, url));
}

void ProjectSync::Confirm(const std::string& url) {
    if (!inTransfer.insert(url).second)
        return;
    const auto answer = [self = Handle<ProjectSync>(this), url](HttpRequest&, const HttpResponse* response) {
        if (!self)
            return;
        const std::optional<Json> reply =
            response && response->IsSuccess() ? ParseJson(response->body) : std::optional<Json>();
        // Only a list of the projects at that address that holds none says that it has gone.
        if (reply && reply->is_object() && reply->contains("objects") && JsonArray(*reply, "objects").empty()) {
            Guarded(url, [&] {
                ProjectSync::Headers list = TransitionManager::ReadOfflineList();
                std::erase_if(list, [&](const ApiDataZavvoHeader& entry) { return entry.Url == url; });
                StoreList(list);
            });
        }
        self->EndTransfer(url);
    };
    HttpClient::Send(ApiRequest::ZavvoData(answer, url));
}

void ProjectSync::EndTransfer(const std::string& url, bool thenDownload) {
    inTransfer.erase(url);
    if (thenDownload)
        return Download(url);
    if (!inTransfer.empty())
        return;
    if (!toTell.empty()) {
        const std::string names = fmt::format("“{}”", fmt::join(std::exchange(toTell, {}), "”, “"));
        MessagePanel::Show("lbl_kept_apart", ReplaceAll(Localization::GetString("dsc_kept_apart"), "{0}", names));
    }
    if (std::exchange(uploadCounter, 0) > 0)
        uploaded();
}

} // namespace zavvo
