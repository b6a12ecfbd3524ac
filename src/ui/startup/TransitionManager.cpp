/*
 * Starts scene changes and sets up what the next scene will find: the current project, the
 * autosave and perhaps a message. A project is fetched through the request queue, made current,
 * and opened by loading the active scene again. Because the editor prefers an autosave to the
 * current project, the paths that replace its content delete the autosave first. The project lists
 * are handed out as copies, and the offline list is kept both in memory and in the cache.
 */
#include "ui/startup/TransitionManager.h"

#include "engine/scene/Scenes.h"
#include "runtime/document/SavedStateManager.h"
#include "runtime/infra/CacheProxy.h"
#include "runtime/scene/EnvironmentManager.h"
#include "services/api/ApiRequest.h"
#include "services/api/RequestQueue.h"
#include "services/api/UserData.h"
#include "services/api/records/ListWrapper.h"
#include "services/assets/AssetsLoader.h"
#include "services/projects/DeviceProjects.h"
#include "ui/dialogs/MessagePanel.h"
#include "ui/ports/NextScenePort.h"

namespace zavvo {
namespace {

void DeleteAutosave() {
    // Each entry has its own guard, so trouble with one does not keep the other from being tried.
    for (const std::string_view key : {SavedStateManager::AutosaveKey, SavedStateManager::AutosaveInfoKey})
        Guarded("Deleting the autosave", [&] { CacheProxy::Delete(key); });
}

ProjectHeaders Offered(const std::map<std::string, TransitionManager::Headers>& lists) {
    ProjectHeaders offered;
    if (const auto list = lists.find(TransitionManager::ProjectsKey); list != lists.end()) {
        for (const ApiDataZavvoHeader& header : list->second)
            offered.push_back(std::make_shared<ApiDataZavvoHeader>(header));
    }
    return offered;
}

// The texts are taken by value because the coroutine needs them in later frames, when references
// could be dangling.
Task ShowAfterLoad(std::string titleKey, std::string messageKey) {
    // An index of 0 or less counts as not yet arrived, even with no load pending. With scene 2
    // open and nothing loading, the loop does not wait at all.
    while (Scenes::I().IsLoadPending() || Scenes::I().ActiveIndex() <= 0)
        co_await Wait::NextFrame();
    MessagePanel::Show(std::move(titleKey), std::move(messageKey));
}

} // namespace

void TransitionManager::Loading(std::string_view name) {
    AssetsLoader::I().OnSceneTransition();
    Scenes::I().Load(name);
}

void TransitionManager::LoadEditor() {
    // The scene changes only at the end of the frame, so ActiveName below still names the scene
    // being left. Entering the editor from itself therefore gives no message.
    Loading(SceneNames::Editor);
    // A link has interrupted some work, which comes before the project that was asked for.
    if (Scenes::I().ActiveName() != SceneNames::Editor && CacheProxy::Exists(SavedStateManager::AutosaveKey))
        TellInNextScene("lbl_work_kept", "dsc_work_kept");
}

void TransitionManager::TellInNextScene(std::string titleKey, std::string messageKey) {
    StartTask(ShowAfterLoad(std::move(titleKey), std::move(messageKey)));
}

void TransitionManager::LoadMenu() {
    Loading(UserData::I().LastFeedSceneName);
}

void TransitionManager::LoadWorkshop() {
    DeleteAutosave();
    Loading(SceneNames::Community);
}

void TransitionManager::LoadProject(const std::string& url) {
    const EnvironmentManager* scene = EnvironmentManager::Instance();
    // The dialog may answer after the caller's string has gone, so the lambda keeps its own copy
    // of the path.
    if (scene && scene->IsEditor())
        NextScenePort::Get().Show([this, url] { LoadNextProject(url); });
    else
        LoadNextProject(url);
}

void TransitionManager::LoadNextProject(const std::string& url) {
    // The answer may come much later, with a resend, and must not replace a scene that never asked for it.
    const auto open = [scene = Handle<EnvironmentManager>(EnvironmentManager::Instance())](
                          HttpRequest&, const HttpResponse* response) {
        std::optional<ApiDataZavvo> project;
        if (response && response->IsSuccess())
            project = ApiDataZavvo::CreateFirst(response->body);
        // The handle is empty once the scene that asked has been replaced. A call made without
        // such a scene also ends here.
        if (!scene || !project || !project->header)
            return;
        project = DeviceProjects::Newest(std::move(*project));
        if (scene->IsEditor()) {
            // A project of another user is opened in the editor as a remix that remembers the
            // original's path. In the player it is left as it is.
            if (project->header->UserHref != UserData::I().UserHref()) {
                project->isRemix = true;
                project->remixSource = project->header->Url;
            }
            // The editor would open it in place of the project.
            DeleteAutosave();
        }
        UserData::I().CurrentZavvo = std::move(project);
        // Loading the active scene by its own name builds it anew, and by now the current project
        // is the new one.
        Scenes::I().Load(Scenes::I().ActiveName());
    };
    RequestQueue::I().AddRequest(ApiRequest::ZavvoData(open, url), true);
    RequestQueue::I().Send();
}

void TransitionManager::SyncOffline(const ApiDataZavvoHeader& header) {
    Headers list = offlineZavvos ? *offlineZavvos : ReadOfflineList();
    // An older entry with the same path is dropped before the new one goes in front: A, B, C with
    // a newer B becomes B, A, C.
    if (const auto old = std::ranges::find(list, header.Url, &ApiDataZavvoHeader::Url); old != list.end())
        list.erase(old);
    list.insert(list.begin(), header);
    // The list in memory is updated before the save, so it holds the project even when the save
    // throws.
    offlineZavvos = list;
    CacheProxy::Save(ListWrapper{std::move(list)}, OfflineListKey);
}

TransitionManager::Headers TransitionManager::ReadOfflineList() {
    Headers list;
    // A missing file is an ordinary case and is not tried. If loading fails, the assignment never
    // happens and the list stays empty.
    if (CacheProxy::Exists(OfflineListKey))
        Guarded(OfflineListKey, [&] { list = CacheProxy::Load<ListWrapper>(OfflineListKey).Unwrap(); });
    return list;
}

ProjectHeaders TransitionManager::UserProjects() {
    return Offered(userProjects);
}

ProjectHeaders TransitionManager::CommunityProjects() {
    return Offered(communityProjects);
}

} // namespace zavvo
