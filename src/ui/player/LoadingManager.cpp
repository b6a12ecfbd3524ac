/*
 * Drives the player's overlay from the first request to the running game. A start online queues
 * requests for project data, author, cover and scores; a start offline or a failed data reply
 * turns to the copy on the device. Either way the project is stored in CurrentZavvo and then goes
 * through LoadProject, which hands its data to SavedStateManager. That reports back to
 * OnProjectWasLoaded, whose `loaded` flag opens Play. From then on `played` tells Play whether to
 * start the game or resume it.
 */
#include "ui/player/LoadingManager.h"

#include "engine/values/Strings.h"
#include "platform/Log.h"
#include "platform/QtText.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "runtime/document/SavedStateManager.h"
#include "runtime/globals/ZSystemBehavior.h"
#include "runtime/infra/CacheProxy.h"
#include "runtime/scene/EnvironmentManager.h"
#include "services/api/AnalyticsProxy.h"
#include "services/api/ApiConsts.h"
#include "services/api/ApiRequest.h"
#include "services/api/ConnectionProxy.h"
#include "services/api/RequestQueue.h"
#include "services/api/UserData.h"
#include "services/assets/AssetsManager.h"
#include "services/audio/AudioManager.h"
#include "services/projects/DeviceProjects.h"
#include "ui/dialogs/MessagePanel.h"
#include "ui/localization/Localization.h"
#include "ui/startup/TransitionManager.h"
#include "ui/utilities/ScreenModeSwitcher.h"
#include "ui/utilities/StringUtils.h"

#include <set>

namespace zavvo {
namespace {

constexpr int TopScores = 15;

EnvironmentManager& Scene() {
    return EnvironmentManager::I();
}

// Returns a copy, which stays good when a reply replaces CurrentZavvo. Without a project or a
// header it is a default one, so callers need no check of their own.
ApiDataZavvoHeader CurrentHeader() {
    const std::optional<ApiDataZavvo>& project = UserData::I().CurrentZavvo;
    return project && project->header ? *project->header : ApiDataZavvoHeader();
}

std::string ProjectOrientation() {
    return Scene().systemBehavior->Get("Orientation").ToText();
}

/// The device's copy of the project at a server path, if all of its pictures are on the device too.
std::optional<ApiDataZavvo> CompleteCopyOf(std::string_view url) {
    // A leading slash is dropped to make the path relative to the data directory: "/zavvos/7"
    // becomes "zavvos/7".
    const auto file = Files::Inside(Paths::Data(), url.substr(url.starts_with('/') ? 1 : 0));
    std::optional<ApiDataZavvo> copy;
    if (file && CacheProxy::Exists(file->string()))
        Guarded(url, [&] { copy = CacheProxy::Load<ApiDataZavvo>(file->string()); });
    return copy && AssetsManager::CheckCache(*copy) ? copy : std::nullopt;
}

} // namespace

void LoadingManager::DoAwake() {
    PlayerPort::Plug();
    WarningPort::Plug();
    leaderboardHolder = &GetNode().AddComponent<LeaderboardHolder>();
    spinner = &GetNode().AddComponent<LoadingSpinner>();
    editButton->SetInteractable(false);
    remixButton->SetInteractable(false);
    ConnectionProxy::I().ConnectionLost.Subscribe(this, [this] { OnConnectionLost(); });
    ConnectionProxy::I().ConnectionRestore.Subscribe(this, [this] { OnConnectionRestore(); });
    // Whatever UserData holds already is shown at once; OnZavvoDataLoaded fills the header again
    // from the reply.
    ShowHeader();
}

void LoadingManager::DoDestroy() {
    PlayerPort::Unplug();
    WarningPort::Unplug();
    // The time scale does not belong to this object, so another value left here would carry over
    // into the next scene.
    Time::SetScale(1);
}

void LoadingManager::OnStart() {
    SavedStateManager& document = SavedStateManager::I();
    // Both subscriptions come before any path that can start a load, so that Progress misses no
    // asset.
    document.AssetsCountUpdate.Subscribe(this, [this](int count) { assetsCount = count; });
    document.AssetReceived.Subscribe(this, [this] {
        ++assetsReceived;
        emit changed();
    });
    if (!ConnectionProxy::IsOnline())
        return LoadOffline();
    // The queue is shared, so requests left in it by others are dropped before this screen adds
    // its own.
    queue.RemoveAll();
    LoadMeta();
    LoadCover();
    LoadLeaderboard();
    queue.Send();
}

// A missing response and an unsuccessful one become the same nullopt. The view points into the
// response's body, so `read` must parse or copy the text before it returns.
HttpRequest::Callback LoadingManager::OnReply(void (LoadingManager::*read)(std::optional<std::string_view>)) {
    return [self = Handle<LoadingManager>(this), read](HttpRequest&, const HttpResponse* response) {
        if (self)
            std::invoke(read, *self,
                        response && response->IsSuccess() ? std::optional<std::string_view>(response->body)
                                                          : std::nullopt);
    };
}

void LoadingManager::LoadMeta() {
    queue.AddRequest(ApiRequest::ZavvoData(OnReply(&LoadingManager::OnZavvoDataLoaded), CurrentHeader().Url), true);
}

// No reply and a reply without a project are told apart. The first always tries the device's copy.
// The second does so only if that copy is complete, and otherwise tells the user that the link
// leads to no project.
void LoadingManager::OnZavvoDataLoaded(std::optional<std::string_view> reply) {
    std::optional<ApiDataZavvo> project = reply ? ApiDataZavvo::CreateFirst(*reply) : std::nullopt;
    if (project && project->header)
        project = DeviceProjects::Newest(std::move(*project));
    if (project) {
        // Stored first, because ShowHeader and LoadProject both read CurrentZavvo.
        user.CurrentZavvo = std::move(project);
        ShowHeader();
        LoadProject();
    } else if (!reply || CompleteCopyOf(CurrentHeader().Url)) {
        LoadOffline();
    } else {
        GiveUp("dsc_link_no_project");
    }
}

void LoadingManager::LoadCover() {
    const ApiDataZavvoHeader header = CurrentHeader();
    queue.AddRequest(ApiRequest::ZavvoUser(OnReply(&LoadingManager::OnAuthorLoaded), header.UserHref), true);

    // Keeps what follows the last slash: "covers/7.png" gives "7.png". Without a slash, rfind
    // returns npos, and adding 1 wraps to 0, so the whole text is kept. An empty name means that
    // no cover reply will come to hide the loading panel, so it is hidden here.
    const std::string file = header.ImageUrl.substr(header.ImageUrl.rfind('/') + 1);
    if (file.empty())
        return ShowLoadingPanel(false);
    HttpRequest cover{.url = ApiConsts::AwsUrl() + file, .callback = OnReply(&LoadingManager::OnCoverLoaded)};
    queue.AddRequest(std::make_shared<HttpRequest>(std::move(cover)), true);
}

void LoadingManager::OnAuthorLoaded(std::optional<std::string_view> reply) {
    if (const std::optional<ApiDataUser> author = reply ? ApiDataUser::CreateFirst(*reply) : std::nullopt) {
        userName = ToQt(author->handle);
        emit changed();
    }
}

// A cover that fails to arrive or to decode is skipped, but the loading panel is hidden in any
// case.
void LoadingManager::OnCoverLoaded(std::optional<std::string_view> reply) {
    if (std::optional<Image> image = reply ? Image::Decode(*reply) : std::nullopt)
        ShowCover(Texture::Create(std::move(*image)));
    ShowLoadingPanel(false);
}

void LoadingManager::LoadLeaderboard() {
    queue.AddRequest(
        ApiRequest::GetTopLeaderboardScores(OnReply(&LoadingManager::OnLeaderboardLoaded), CurrentHeader(), TopScores),
        true);
}

void LoadingManager::OnLeaderboardLoaded(std::optional<std::string_view> reply) {
    if (reply)
        leaderboardHolder->Init(*reply);
}

// Can run again while a project is loading, for instance when the connection drops. The cover and
// the panel are then updated, but the project that is being loaded is not replaced.
void LoadingManager::LoadOffline() {
    LoadOfflineCover();
    ShowLoadingPanel(false);
    std::optional<ApiDataZavvo> copy = CompleteCopyOf(CurrentHeader().Url);
    if (!copy)
        return GiveUp("dsc_project_no_offline");
    // A game that is in the scene already stays the current project; the copy may be older.
    if (isLoading)
        return;
    copy->isRemix = false;
    user.CurrentZavvo = std::move(copy);
    ShowHeader();
    LoadProject();
}

void LoadingManager::LoadOfflineCover() {
    // The asset may be delivered after the overlay is gone, hence the handle.
    const auto show = [self = Handle<LoadingManager>(this)](const AssetDataPtr& asset) {
        if (self && asset && asset->texture2D)
            self->ShowCover(asset->texture2D);
    };
    const std::string url = CurrentHeader().Url;
    // The ID is the address without "zavvos/" and its first character: "/zavvos/7" becomes "/7"
    // and then "7". The user's own preview is looked up under it; if that is not cached, the
    // temporary preview is requested by the address without "temp/".
    const std::string id = ReplaceAll(url, "zavvos/", "").erase(0, 1);
    if (AssetsManager::AssetCached(id, AssetGroup::OwnProjectPreview, "png"))
        AssetsManager::I().GetAssetData(id, AssetGroup::OwnProjectPreview, show);
    else
        AssetsManager::I().GetAssetData(ReplaceAll(url, "temp/", ""), AssetGroup::TempPreview, show);
}

void LoadingManager::OnConnectionLost() {
    // A game that is in the scene needs the server no more, whether or not the device holds a copy of it.
    if (!loaded)
        LoadOffline();
}

void LoadingManager::OnConnectionRestore() {
    // Pending requests are dropped, or the data and cover could be asked for twice. A project that
    // has begun to load is not loaded again, since LoadProject lets only the first call through.
    queue.RemoveAll();
    state = State::Load;
    emit changed();
    LoadMeta();
    LoadCover();
}

// Needs a project in CurrentZavvo. The exchange sets the flag and tests its old value in one step,
// so later calls do nothing, whether they come from a server reply or the offline path.
void LoadingManager::LoadProject() {
    if (!std::exchange(isLoading, true))
        StartTask(WaitForLoading(user.CurrentZavvo->data));
}

// The text is taken by value because the task suspends before it uses it, and CurrentZavvo may be
// replaced in the meantime.
Task LoadingManager::WaitForLoading(std::string json) {
    // The overlay is drawn before the load holds up a frame.
    co_await Wait::Seconds(0.1f);
    try {
        SavedStateManager::I().LoadZavvo(json, [self = Handle<LoadingManager>(this)] {
            if (self)
                self->OnProjectWasLoaded();
        });
        // Comes after LoadZavvo because it walks the objects in the scene. An exception from
        // either call ends in the message below.
        ShowWarnings();
    } catch (const std::exception& error) {
        Log::Warning("{} cannot be played: {}", CurrentHeader().Url, error.what());
        GiveUp("dsc_project_unplayable");
    }
}

void LoadingManager::ShowWarnings() {
    SavedStateManager& document = SavedStateManager::I();
    // Each behavior name is checked once, however many objects carry it: for A, B, A the second
    // insert of A fails and is skipped.
    std::set<std::string_view> checked;
    for (ZSceneObject* object : Scene().SceneObjects()) {
        for (const ZBehavior* behavior : object->Behaviors()) {
            if (checked.insert(behavior->BehaviorName().View()).second)
                document.CheckWarning(behavior->BehaviorName());
        }
    }
    warning = ToQt(Trim(document.lastWarningString));
    emit changed();
}

void LoadingManager::OnProjectWasLoaded() {
    // The orientation is read from the scene's system behavior, so it is asked for only now that
    // the project is in the scene.
    landscape = ProjectOrientation() == "Landscape";
    state = State::Ready;
    loaded = true;
    editButton->SetInteractable(true);
    remixButton->SetInteractable(true);
    emit changed();
}

// Returns at once; the menu follows when the user confirms the message. Callers must therefore
// stop by themselves.
void LoadingManager::GiveUp(std::string messageKey) {
    MessagePanel::Show("lbl_oops", std::move(messageKey), {.onOk = [] { TransitionManager::I().LoadMenu(); }});
}

void LoadingManager::Play() {
    if (!loaded)
        return;
    // The first call sets the flag and goes on to start the game; later ones resume it until
    // Replay or a pause with reset clears the flag.
    if (std::exchange(played, true))
        return Unpause();
    ShowGame();
    // A reset only pauses the game, and Replay may come in the middle of one, so the earlier run
    // is stopped before a new one begins.
    Scene().Play().Stop();
    Scene().Play().Run();
}

// Undoes the canvas resize from Pause and applies the project's orientation to the background
// again, without restarting the game.
void LoadingManager::Unpause() {
    Scene().View().ResizeCanvas(false);
    ShowGame();
    Scene().View().SetBackgroundOrientation(ProjectOrientation(), true);
}

void LoadingManager::Replay() {
    AnalyticsProxy::PlayscreenReplay();
    played = false;
    Play();
}

void LoadingManager::ShowGame() {
    audio->PlaySound(UiSound::Tap);
    loadingScreen = false;
    emit changed();
    Scene().UnpauseScene();
}

// With `reset` the overlay returns to Ready and the next Play starts afresh. Without it the
// overlay shows the Pause buttons and Play resumes.
void LoadingManager::Pause(bool reset) {
    Scene().View().ResizeCanvas(true);
    audio->PlaySound(UiSound::Tap);
    Scene().PauseScene();
    loadingScreen = true;
    state = reset ? State::Ready : State::Pause;
    played = !reset;
    emit changed();
    if (auto* screenModeSwitcher = FindSceneInstance<ScreenModeSwitcher>())
        screenModeSwitcher->UpdateScreenMode();
    // The scores are fetched again, as the run that was just interrupted may have changed them.
    LoadLeaderboard();
    queue.Send();
}

void LoadingManager::ReturnToMenu() {
    audio->PlaySound(UiSound::Home);
    // In this order, or the sentences would get one more frame.
    Scene().UnpauseScene();
    Scene().Play().Stop();
    TransitionManager::I().LoadMenu();
}

void LoadingManager::LogPlay() {
    AnalyticsProxy::PlayscreenPlay();
    queue.AddRequest(ApiRequest::LogPlay({}, CurrentHeader()), true);
    queue.Send();
}

void LoadingManager::ShowLoadingPanel(bool show) {
    loadingPanel = show;
    emit changed();
}

void LoadingManager::ArduinoWarningUpdate() {
    arduinoWarning = true;
    emit changed();
}

std::string LoadingManager::LocalizedWarning(const std::string& key) {
    return Localization::GetString(key);
}

void LoadingManager::SetActionPanel(QObject& controller) {
    actionPanel = &controller;
    emit actionPanelChanged();
}

// Three of 12 assets give 0.25. The divisor is at least 1, so the result is 0 before the count is
// known, and a loaded project without assets still reaches 1.
float LoadingManager::Progress() const {
    return loaded ? 1 : static_cast<float>(assetsReceived) / static_cast<float>(std::max(assetsCount, 1));
}

void LoadingManager::ShowHeader() {
    const ApiDataZavvoHeader header = CurrentHeader();
    title = ToQt(header.Name);
    description = ToQt(header.Description);
    likeCount = ToQt(StringUtils::GetNumericString(header.LikeCount));
    remixCount = ToQt(StringUtils::GetNumericString(header.RemixCount));
    playCount = ToQt(StringUtils::GetNumericString(header.PlayCount));
    emit changed();
}

void LoadingManager::ShowCover(TexturePtr picture) {
    background = std::move(picture);
    emit coverChanged();
}

} // namespace zavvo
