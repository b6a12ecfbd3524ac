/*
 * Runs the start as a chain of callbacks: the sign-in check or a lost connection starts the
 * library, and its update starts a task that requests the project lists and waits for them. Each
 * request raises a counter that its reply lowers, and the wait ends at zero, when the device goes
 * offline or at the deadline. A link that arrives before the wait is over is stored and decides
 * the next scene; a later one is played directly. The static methods therefore work without a
 * loader.
 */
#include "ui/startup/StartLoader.h"

#include "engine/World.h"
#include "engine/scene/Scenes.h"
#include "platform/files/Paths.h"
#include "platform/files/Settings.h"
#include "platform/net/HttpClient.h"
#include "runtime/document/SavedStateManager.h"
#include "runtime/infra/CacheProxy.h"
#include "runtime/scene/EnvironmentManager.h"
#include "services/api/AnalyticsProxy.h"
#include "services/api/ApiConsts.h"
#include "services/api/ApiRequest.h"
#include "services/api/ConnectionProxy.h"
#include "services/api/RequestQueue.h"
#include "services/api/UserData.h"
#include "services/api/records/ApiDataPlacement.h"
#include "services/api/records/ApiDataTab.h"
#include "services/audio/AudioManager.h"
#include "services/library/LibraryManager.h"
#include "ui/dialogs/MessagePanel.h"

namespace zavvo {
namespace {

constexpr std::size_t ProjectIdLength = 12;
constexpr int MostProjects = 1000;
constexpr int MostTabs = 50;
/// Seconds. Longer than the connectivity monitor needs to notice a network that swallows requests.
constexpr double LongestListWait = 20;

/// Empty unless the value ends in what could be a project's id.
std::string ProjectPathOf(std::string_view value) {
    // Only the last 12 characters count, so "play/abcDEF12-_34" gives "/zavvos/abcDEF12-_34". A
    // shorter value, or another character among the 12, gives an empty string.
    if (value.size() < ProjectIdLength)
        return {};
    const std::string_view id = value.substr(value.size() - ProjectIdLength);
    // The test for ASCII comes first because the answer of isalnum depends on the locale for
    // higher values.
    const auto isPlain = [](unsigned char c) { return (c < 128 && std::isalnum(c)) || c == '-' || c == '_'; };
    return std::ranges::all_of(id, isPlain) ? fmt::format("/zavvos/{}", id) : "";
}

EnvironmentManager* OpenEditor() {
    EnvironmentManager* scene = EnvironmentManager::Instance();
    return scene && scene->IsEditor() ? scene : nullptr;
}

/// False when the editor holds work that could not be written.
bool KeepUnsavedWork() {
    EnvironmentManager* editor = OpenEditor();
    if (!editor)
        return true;
    // Play mode is ended before the autosave, and a paused scene is resumed before it is stopped.
    if (editor->Play().IsPlaying()) {
        editor->UnpauseScene();
        editor->Play().Stop();
    }
    return SavedStateManager::I().AutosaveProject();
}

} // namespace

void StartLoader::OnCreate() {
    ConnectionProxy::I().Init(5, 2);
    AnalyticsProxy::Init();
    TransitionManager::Init();
    if (std::optional<Image> image = Image::Load(Paths::Share() / "Brand/icon.svg"))
        logo = Texture::Create(std::move(*image));
    dots = &GetNode().AddComponent<LoaderDots>();
}

void StartLoader::OnStart() {
    audio->PlaySound(UiSound::Startup);
    Time::SetTargetFrameRate(World::FramesPerSecond);
    LoadUser();
    AnalyticsProxy::AppLoadEvent();
    DeepLinks::I().Start(&OnDeepLinkSession);
}

// Both events are subscribed to before the load begins, so an answer that comes at once is not
// missed. Whichever fires first moves the start on.
void StartLoader::LoadUser() {
    // A network that swallows requests is found out long before the check of the sign-in gives up.
    ConnectionProxy::I().ConnectionLost.Subscribe(this, [this] { LoadAssetsLibrary(); });
    user.OnUserAuthenticationStatusChanged.Subscribe(this, [this](bool) { LoadAssetsLibrary(); });
    user.Load();
}

void StartLoader::LoadAssetsLibrary() {
    user.OnUserAuthenticationStatusChanged.Unsubscribe(this);
    LibraryManager& library = LibraryManager::I();
    // The library is cleared once, as long as the setting is absent, and the setting then keeps
    // later starts from doing it again.
    if (!Settings::Has("update_custom_assets")) {
        library.Clear();
        Settings::SetInt("update_custom_assets", 1);
    }
    // This method can run twice, since ConnectionLost stays subscribed until the library has
    // reported. Dropping the old subscription first keeps a single one.
    library.OnLibraryUpdated.Unsubscribe(this);
    library.OnLibraryUpdated.Subscribe(this, [this] { OnLibraryUpdated(); });
    library.Load();
}

void StartLoader::OnLibraryUpdated() {
    // With both subscriptions gone, neither a further library update nor a lost connection can
    // start a second wait.
    LibraryManager::I().OnLibraryUpdated.Unsubscribe(this);
    ConnectionProxy::I().ConnectionLost.Unsubscribe(this);
    StartTask(WaitForInit());
}

Task StartLoader::WaitForInit() {
    if (ConnectionProxy::IsOnline()) {
        RequestUserProjects();
        RequestTabs();
        queue.Send();
    }
    const double deadline = Time::RealNow() + LongestListWait;
    while (awaitedLists > 0 && ConnectionProxy::IsOnline() && Time::RealNow() < deadline)
        co_await Wait::NextFrame();
    // try_emplace puts in the device's list only if the server's list has not arrived, so an
    // answer received before the connection was lost is kept.
    if (!ConnectionProxy::IsOnline())
        TransitionManager::I().userProjects.try_emplace(TransitionManager::ProjectsKey,
                                                        TransitionManager::ReadOfflineList());
    // From here on a link no longer waits in `playURL`, which is read just once, on the next line.
    leaving = true;
    playURL.empty() ? NextScene() : PlayProject(playURL);
}

HttpRequest::Callback StartLoader::Counted(std::function<void(std::string_view reply)> read) {
    // Counted when the callback is made, before the request is sent, so the wait cannot see zero
    // while requests are still being prepared.
    ++awaitedLists;
    // A refusal ends the wait for its list. Silence does not: the first scene should know if the device is offline.
    return [self = Handle<StartLoader>(this), read = std::move(read)](HttpRequest&, const HttpResponse* response) {
        // The reply is read before the count goes down, because reading the tabs adds further
        // requests. With only the tabs awaited, three tabs raise the count from 1 to 4, and then
        // it falls to 3 and not to 0. Reading does not depend on the loader, so a late list can
        // still be stored.
        if (response && response->IsSuccess())
            read(response->body);
        if (response && self)
            --self->awaitedLists;
    };
}

void StartLoader::RequestUserProjects() {
    if (!user.IsUserLoggedIn())
        return;
    const auto read = [](std::string_view reply) {
        if (auto headers = ApiDataZavvoHeader::CreateList(reply))
            TransitionManager::I().userProjects[TransitionManager::ProjectsKey] = std::move(*headers);
    };
    queue.AddRequest(ApiRequest::UserZavvos(Counted(read), user.UserHref(), user.UserToken(), ApiConsts::SortNewest,
                                            MostProjects, 0),
                     true);
}

void StartLoader::RequestTabs() {
    const auto read = [self = Handle<StartLoader>(this)](std::string_view reply) {
        const auto tabs = ApiDataTab::CreateList(reply);
        if (!tabs || !self)
            return;
        // Emptied before the placements are requested, since each of their replies adds to this
        // list.
        TransitionManager::I().communityProjects[TransitionManager::ProjectsKey] = {};
        for (const ApiDataTab& tab : *tabs)
            self->RequestPlacements(tab.url);
        RequestQueue::I().Send();
    };
    queue.AddRequest(ApiRequest::DiscoveryTabs(Counted(read), ApiConsts::EnvCommunity, MostTabs), true);
}

void StartLoader::RequestPlacements(const std::string& tabUrl) {
    const auto read = [](std::string_view reply) {
        TransitionManager::Headers batch;
        for (const ApiDataPlacement& placement :
             ApiDataPlacement::CreateList(reply).value_or(std::vector<ApiDataPlacement>()))
            batch.emplace_back(placement.zavvoText, placement.zavvoHref);
        TransitionManager::Headers& all = TransitionManager::I().communityProjects[TransitionManager::ProjectsKey];
        // Each batch goes in front of the earlier ones but keeps its own order: replies with a, b
        // and then c, d leave c, d, a, b.
        all.insert(all.begin(), batch.begin(), batch.end());
    };
    queue.AddRequest(ApiRequest::TabPlacements(Counted(read), tabUrl, ApiConsts::SortWeight, MostProjects, 0), true);
}

void StartLoader::OnDeepLinkSession(const LinkContent& content, const LinkProperties& linkProperties,
                                    const std::optional<std::string>& error) {
    const auto project = content.customMetadata.find(DeepLinks::ProjectKey);
    if (error || linkProperties.controlParams.empty() || project == content.customMetadata.end())
        return;
    const std::string url = ProjectPathOf(project->second);
    if (url.empty())
        return;
    // While the loader still waits, the link is only noted, and a later link replaces it.
    if (auto* loader = FindSceneInstance<StartLoader>(); loader && !loader->leaving)
        loader->playURL = url;
    else
        PlayProject(url);
}

void StartLoader::PlayProject(const std::string& url) {
    // The callback may run after the manager has gone, so it holds a handle and does nothing once
    // that is empty.
    const auto play = [transitions = Handle<TransitionManager>(TransitionManager::Instance())](
                          HttpRequest&, const HttpResponse* response) {
        if (!transitions)
            return;
        std::optional<ApiDataZavvo> project;
        if (response && response->IsSuccess())
            project = ApiDataZavvo::CreateFirst(response->body);
        if (!project) {
            // The editor is where its user wants to be, and has a history that a new load would lose.
            if (!OpenEditor())
                NextScene();
            // Without a response the connection is blamed; a refusal or a reply without a project
            // gets the other message. NextScene must come first, so that the message finds a load
            // pending and waits for the new scene. In the editor no load was started here, and the
            // message need not wait for one.
            transitions->TellInNextScene("lbl_oops", response ? "dsc_link_no_project" : "dsc_no_connection");
        } else if (!KeepUnsavedWork()) {
            MessagePanel::Show("lbl_oops", "dsc_link_save_first");
        } else {
            // Set before the player is loaded, as the player opens the current project.
            UserData::I().CurrentZavvo = std::move(project);
            transitions->LoadPlayer();
        }
    };
    HttpClient::Send(ApiRequest::ZavvoData(play, url));
}

void StartLoader::NextScene() {
    const bool autosaved = CacheProxy::Exists(SavedStateManager::AutosaveKey);
    Scenes::I().Load(autosaved ? SceneNames::Editor : SceneNames::Community);
}

} // namespace zavvo
