#include "editor/project/SettingsManagerUI.h"

#include "editor/EditorPanels.h"
#include "editor/project/HomePanel.h"
#include "editor/project/LibraryNextScenePanel.h"
#include "editor/project/ProjectExport.h"
#include "editor/stage/EditorCameraBehavior.h"
#include "editor/stage/EditorController.h"
#include "engine/values/Strings.h"
#include "platform/Log.h"
#include "platform/QtText.h"
#include "platform/files/Files.h"
#include "platform/system/Device.h"
#include "runtime/document/SavedStateManager.h"
#include "runtime/infra/CacheProxy.h"
#include "runtime/ports/SavedLeaderboardPort.h"
#include "runtime/scene/EnvironmentManager.h"
#include "services/api/AnalyticsProxy.h"
#include "services/api/ApiRequest.h"
#include "services/api/ConnectionProxy.h"
#include "services/api/RequestQueue.h"
#include "services/api/UserData.h"
#include "services/api/records/ApiLeaderboardScore.h"
#include "services/audio/AudioManager.h"
#include "services/projects/DeviceProjects.h"
#include "services/projects/ProjectUpload.h"
#include "ui/dialogs/MessagePanel.h"
#include "ui/dialogs/YesNoPanel.h"
#include "ui/localization/Localization.h"
#include "ui/sharing/SharingProxy.h"
#include "ui/startup/TransitionManager.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {
namespace {

constexpr const char* Window = "SettingsPanel";
constexpr int UploadTries = 3;
constexpr float SecondsBetweenTries = 1;

EditorController& Editor() {
    return EditorController::I();
}

SavedStateManager& Document() {
    return SavedStateManager::I();
}

/// A remix that has not become a project of its own yet, on the server or on this device.
bool IsUnsavedRemix(const ApiDataZavvo& project) {
    const std::string& url = project.header->Url;
    return project.isRemix &&
           (!DeviceProjects::IsTemporary(url) || project.remixSource.empty() || project.remixSource == url);
}

/// Where a save may replace the current project; empty when it has to make a new one.
std::string OwnUrl() {
    const UserData& user = UserData::I();
    const std::optional<ApiDataZavvo>& project = user.CurrentZavvo;
    if (!project || !project->header || IsUnsavedRemix(*project))
        return {};
    const std::string& owner = project->header->UserHref;
    return user.IsUserLoggedIn() && !owner.empty() && owner != user.UserHref() ? "" : project->header->Url;
}

std::optional<ApiLeaderboardHeader> LeaderboardSettings() {
    ZBehavior* leaderboard = SavedLeaderboardPort::Get().LeaderboardBehavior();
    if (!leaderboard)
        return ApiLeaderboardHeader();
    if (!leaderboard->Get("SourceClass").ToText().empty())
        leaderboard->PropertiesUpdated();
    return ApiLeaderboardHeader::Create(leaderboard->Get("SourceClass").ToText(), leaderboard->Get("Order").ToText(),
                                        leaderboard->Get("Prefix").ToText());
}

void KeepOnDevice(const ApiDataZavvo& project, const std::string& cover, bool changedHere) {
    // The cover goes first, so that whoever finds the record finds that too.
    DeviceProjects::StoreCover(project.header->Url, cover);
    changedHere ? DeviceProjects::StoreChange(project) : DeviceProjects::Store(project);
}

/// A project made here that the server has now, whose copy here goes, and its place in the list with it.
void ForgetTemporary(const std::string& url) {
    if (!DeviceProjects::IsTemporary(url))
        return;
    DeviceProjects::DeleteTemporary(url);
    TransitionManager& lists = TransitionManager::I();
    if (!lists.offlineZavvos)
        lists.offlineZavvos = TransitionManager::ReadOfflineList();
    std::erase_if(*lists.offlineZavvos, [&](const auto& header) { return header.Url == url; });
}

void SendUntilAnswered(HttpRequestPtr request) {
    RequestQueue::I().AddRequest(std::move(request), true);
    RequestQueue::I().Send();
}

void ShowWithThanks(const char* titleKey, const std::string& messageKey) {
    MessagePanel::Show(titleKey, messageKey, {.commit = "btn_thanks"});
}

void CopyMessage() {
    ShowWithThanks("lbl_share_title", "dsc_share_clipboard");
}

bool IsBlank(const QString& text, std::string_view placeholderKey) {
    return text.trimmed().isEmpty() || text == Localized(placeholderKey);
}

} // namespace

void SettingsManagerUI::AddToScene() {
    AddWindow<SettingsManagerUI>(Window, Tier::Windows, WindowClips::Slide(40, 0));
    AddWindow<HomePanel>("HomePanel");
    AddWindow<LibraryNextScenePanel>("NextScenePanel");
}

bool SettingsManagerUI::AskToLogIn() {
    const bool needed = IsOnline() && !UserData::I().IsUserLoggedIn();
    if (needed) {
        WindowManager::I().OpenWindow("LoginPanel");
        AnalyticsProxy::SettingsLinkToLogin();
    }
    return needed;
}

void SettingsManagerUI::DoAwake() {
    cover = &Node::Create("Cover").AddComponent<CoverShot>();
    // By then an autosave has become the current project.
    cover->CallLater(0, [this] { ReadCurrentProject(); });

    gridToggle->onValueChanged.Subscribe(this, [](bool on) { Editor().EditorCamera().renderGrid = on; });
    ConnectionProxy::I().ConnectionLost.Subscribe(this, [this] { emit changed(); });
    ConnectionProxy::I().ConnectionRestore.Subscribe(this, [this] { emit changed(); });
}

void SettingsManagerUI::ReadCurrentProject() {
    textRead = true;
    const std::optional<ApiDataZavvo>& project = user.CurrentZavvo;
    if (!project || !project->header)
        return;
    // An autosave keeps the name as it showed, a remix's included.
    const bool named = Document().OpenedAutosave() || !IsUnsavedRemix(*project);
    title = ToQt(project->header->Name + (named ? "" : " Remix"));
    description = ToQt(project->header->Description);
    cover->Fetch(*project->header);
    emit textChanged();
}

QString SettingsManagerUI::Name() const {
    return IsBlank(title, "lbl_name_place") ? QString() : title;
}

void SettingsManagerUI::NameProject(ApiDataZavvoHeader& header) const {
    if (!textRead)
        return;
    header.Name = Name().toStdString();
    header.Description = IsBlank(description, "lbl_desc_place") ? "" : description.toStdString();
}

bool SettingsManagerUI::IsOnline() {
    return ConnectionProxy::IsOnline();
}

bool SettingsManagerUI::HasScores() {
    return IsOnline() && SavedLeaderboardPort::Get().LeaderboardBehavior() && DeviceProjects::IsOnServer(OwnUrl());
}

bool SettingsManagerUI::CanExport() {
    return !Device::Current().IsMobile();
}

void SettingsManagerUI::Show() {
    audio->PlaySound(UiSound::Tap);
    // Deselecting would close this panel.
    if (!windows->IsOpen(Window))
        Editor().SetSelectedObject(nullptr);
    EditorPanels::HideInspector();
    isSaved = false;
    gridToggle->Set(Editor().EditorCamera().renderGrid, false);
    emit changed();
    windows->OpenWindow(Window);
}

void SettingsManagerUI::Close() {
    if (!windows->IsOpen(Window))
        return;
    audio->PlaySound(UiSound::Tap);
    windows->CloseWindow(Window);
    cover->CloseCover();
}

void SettingsManagerUI::OnSaveClick() {
    Editor().isSavedWithLeaderboard = true;
    OnSave();
}

void SettingsManagerUI::OnSave(SaveCallback callback) {
    if (AskToLogIn())
        return callback ? callback(false) : void();
    if (callback) {
        saveCallback = std::move(callback);
        joinedLate = isSaving && Contents() != savedContents;
    }
    if (isSaving)
        return;
    isPublish = false;
    try {
        Save();
    } catch (const std::exception& error) {
        Log::Error("The project could not be saved: {}", error.what());
        Failed("dsc_save_failed_here");
    }
}

void SettingsManagerUI::OnPublish() {
    if (AskToLogIn() || !IsOnline())
        return;
    if (IsBlank(title, "lbl_name_place") || title == Localized("lbl_untitled"))
        return ShowWithThanks("lbl_oops", "dsc_project_no_name");
    OnSave();
    isPublish = isSaving;
}

void SettingsManagerUI::Save() {
    // The objects of a running game are not where their maker put them.
    if (Editor().IsPlaying())
        EnvironmentManager::I().Play().Stop();
    if (cover->StoredScreenshot().empty())
        cover->SaveScreenshot();
    cover->CloseCover();
    CheckLeaderboard();

    isSaving = true;
    isSaved = false;
    emit changed();
    ApiDataZavvo project = MakeRecord();
    savedContents = Contents();
    audio->PlaySound(UiSound::Save);
    if (IsOnline())
        Upload(project, UploadTries);
    else
        SaveOnDevice(std::move(project));
}

ApiDataZavvo SettingsManagerUI::MakeRecord() {
    if (IsBlank(title, "lbl_name_place"))
        title = Localized("lbl_untitled");
    if (IsBlank(description, "lbl_desc_place"))
        description.clear();
    emit textChanged();

    ApiDataZavvo project = user.CurrentZavvo.value_or(ApiDataZavvo());
    const std::int64_t version = project.header ? project.header->Timestamp : 0;
    project.header.emplace(title.toStdString(), description.toStdString(), user.UserHref(), cover->StoredScreenshot(),
                           OwnUrl(), LeaderboardSettings());
    // A project on the server keeps the version that it was changed from, so that a save from elsewhere is not lost.
    if (DeviceProjects::IsOnServer(project.header->Url))
        project.header->Timestamp = version;
    project.data = Document().SaveZavvo();
    return project;
}

std::string SettingsManagerUI::Contents() const {
    Json document = Json::parse(Document().SaveZavvo());
    document.erase("Modified Timestamp");
    return fmt::format("{}\n{}\n{}\n{}", title.toStdString(), description.toStdString(), document.dump(),
                       cover->StoredScreenshot());
}

void SettingsManagerUI::SaveOnDevice(ApiDataZavvo project) {
    ApiDataZavvoHeader& header = *project.header;
    if (header.Url.empty())
        header.Url = DeviceProjects::NewTemporaryUrl(header.Name);
    // The list tells the feed which copy is newer, so it changes only once that copy exists.
    KeepOnDevice(project, header.Bitmap, true);
    TransitionManager::I().SyncOffline(header);
    Saved(project);
}

void SettingsManagerUI::Upload(const ApiDataZavvo& project, int triesLeft) {
    const auto done = [this, alive = cover, project, triesLeft](const std::optional<ApiDataZavvo>& saved) {
        if (!alive)
            return;
        if (saved)
            Uploaded(*saved, *project.header);
        else if (std::exchange(serverFull, false))
            KeepWhileServerIsFull(project);
        else if (!user.IsUserLoggedIn())
            SignInToSave();
        else if (triesLeft > 1)
            cover->CallLater(SecondsBetweenTries, [this, project, triesLeft] {
                // From the address and version that the project has now: one that is being made anew has a first save
                // of its own, and one whose first save has been answered is the server's.
                ApiDataZavvo next = project;
                next.header->Url = OwnUrl();
                if (DeviceProjects::IsOnServer(next.header->Url) && next.header->Url != project.header->Url)
                    next.header->Timestamp = user.CurrentZavvo->header->Timestamp;
                Upload(next, triesLeft - 1);
            });
        else
            Failed("dsc_save_failed");
    };
    const bool overwrite = DeviceProjects::IsOnServer(project.header->Url);
    // A project deleted elsewhere, or saved elsewhere meanwhile, is made anew, and the save that makes it is kept as a
    // first save: one whose answer is lost goes again as it was, with its cover, and the server makes the game once.
    const auto apart = [this, alive = cover, first = project](bool savedElsewhere, const std::string& coverUrl) {
        if (!alive)
            return;
        if (savedElsewhere)
            keptApart = true;
        ApiDataZavvo made = first;
        made.header->Timestamp = 0;
        KeepFirstSave(std::move(made), coverUrl);
    };
    const auto full = [this, alive = cover] {
        if (alive)
            serverFull = true;
    };
    if (overwrite)
        firstSave.reset();
    else if (!firstSave)
        firstSave = DeviceProjects::UnansweredFirstSave(project.header->Url);
    if (!firstSave) {
        const auto stored = [this, alive = cover, first = project](const std::string& url) mutable {
            if (alive)
                KeepFirstSave(std::move(first), url);
        };
        if (overwrite)
            return UploadProject(project, true, done, {}, apart, full);
        return UploadProject(project, false, done, stored, apart, full);
    }
    // The first save may have made the game although its answer was lost. It goes again as it was, which the server
    // knows, and the game is then brought up to date: so it is made once, whatever has changed since.
    const auto resent = [this, alive = cover, project, done, apart, full](const std::optional<ApiDataZavvo>& made) {
        if (!alive)
            return;
        if (!made)
            return done(std::nullopt);
        const ApiDataZavvoHeader& header = *made->header;
        if (made->data == project.data && header.Name == project.header->Name &&
            header.Description == project.header->Description)
            return done(made);
        // The feed may have brought a copy of the game that the first save made, and it may have been changed here
        // since: that change stays, and this work becomes a game of its own, which the child hears of.
        if (DeviceProjects::IsChanged(header.Url)) {
            keptApart = true;
            if (const std::optional<ApiDataZavvo> first = std::exchange(firstSave, std::nullopt))
                Guarded("Leaving the first save that has made its game", [&] { ForgetTemporary(first->header->Url); });
            ApiDataZavvo apart = project;
            apart.header->Url.clear();
            apart.header->Timestamp = 0;
            const auto stored = [this, alive, first = apart](const std::string& url) mutable {
                if (alive)
                    KeepFirstSave(std::move(first), url);
            };
            return UploadProject(std::move(apart), false, done, stored, {}, full);
        }
        // The first save has its answer: the game is the server's now, and the work goes on as a change of it, so that
        // a save of it whose answer is lost is never sent again as the first save, which would make another game.
        if (const std::optional<ApiDataZavvo> first = std::exchange(firstSave, std::nullopt)) {
            Guarded("Keeping the game that the first save made", [&] {
                const std::string png = DeviceProjects::Cover(first->header->Url);
                ForgetTemporary(first->header->Url);
                KeepOnDevice(*made, png, false);
                TransitionManager::I().SyncOffline(header);
            });
        }
        user.CurrentZavvo = *made;
        ApiDataZavvo next = project;
        next.header->Url = header.Url;
        next.header->Timestamp = header.Timestamp;
        UploadProject(std::move(next), true, done, {}, apart, full);
    };
    UploadProject(*firstSave, false, resent, {}, {}, full);
}

void SettingsManagerUI::KeepWhileServerIsFull(ApiDataZavvo project) {
    // At the address that the project has now: a first save whose cover went up has one of its own.
    project.header->Url = OwnUrl();
    try {
        SaveOnDevice(std::move(project));
    } catch (const std::exception& error) {
        Log::Error("The project could not be kept on this computer: {}", error.what());
        return Failed("dsc_save_failed_here");
    }
    MessagePanel::Show("lbl_oops", "dsc_server_full");
}

void SettingsManagerUI::KeepFirstSave(ApiDataZavvo first, const std::string& coverUrl) {
    ApiDataZavvoHeader& header = *first.header;
    const std::string png = std::exchange(header.Bitmap, {});
    header.ImageUrl = coverUrl;
    if (!DeviceProjects::IsTemporary(header.Url))
        header.Url = DeviceProjects::NewTemporaryUrl(header.Name);
    firstSave = first;
    // The editor may start again before an answer comes, as it does when the connection goes, and the project then
    // goes on at that address: the next save, here or by the feed's pass, sends this one first.
    Guarded("Keeping the first save of the project", [&] {
        DeviceProjects::StoreCover(header.Url, png);
        DeviceProjects::StoreUnansweredFirstSave(first);
        user.CurrentZavvo = std::move(first);
    });
}

void SettingsManagerUI::Uploaded(const ApiDataZavvo& project, const ApiDataZavvoHeader& sent) {
    const std::string temporary = firstSave ? firstSave->header->Url : sent.Url;
    firstSave.reset();
    // The server has the project, so the save stands even if the disk is full.
    Guarded("Keeping a copy of the project", [&] {
        TransitionManager& lists = TransitionManager::I();
        ForgetTemporary(temporary);
        // The changes are in the new project now, and the copy at the old address may become the server's again.
        if (project.header->Url != sent.Url)
            DeviceProjects::ForgetChange(sent.Url);
        KeepOnDevice(project, sent.Bitmap, false);
        lists.SyncOffline(*project.header);
    });
    // The child hears that there are two games now before any publishing.
    const bool twoGames = std::exchange(keptApart, false);
    if (twoGames)
        MessagePanel::Show("lbl_kept_apart",
                           ReplaceAll(Localization::GetString("dsc_kept_apart"), "{0}", "“" + sent.Name + "”"));
    if (std::exchange(isPublish, false) && !twoGames)
        SharingProxy::Share(*project.header, CopyMessage);
    AnalyticsProxy::SettingsSave();
    Saved(project);
    Editor().LogEdit();
}

void SettingsManagerUI::Saved(const ApiDataZavvo& project) {
    user.CurrentZavvo = project;
    // An older autosave would come back after a crash, and pass for another project.
    if (CacheProxy::Exists(SavedStateManager::AutosaveKey))
        Document().AutosaveProject();
    isSaving = false;
    isSaved = true;
    emit changed();

    if (!saveCallback)
        cover->TweenShot();
    else if (std::exchange(joinedLate, false))
        OnSave();
    else
        std::exchange(saveCallback, {})(true);
}

void SettingsManagerUI::Failed(const char* messageKey) {
    isSaving = isPublish = joinedLate = keptApart = false;
    emit changed();
    if (saveCallback)
        std::exchange(saveCallback, {})(false);
    MessagePanel::Show("lbl_oops", messageKey);
}

void SettingsManagerUI::SignInToSave() {
    const bool publish = std::exchange(isPublish, false);
    isSaving = joinedLate = false;
    emit changed();
    if (saveCallback)
        std::exchange(saveCallback, {})(false);
    if (!AskToLogIn())
        return Failed("dsc_save_failed");
    // The work stays in the editor meanwhile, and goes as soon as someone is signed in again.
    user.OnUserAuthenticationStatusChanged.Unsubscribe(this);
    user.OnUserAuthenticationStatusChanged.Subscribe(this, [this, publish](bool signedIn) {
        if (!signedIn)
            return;
        UserData::I().OnUserAuthenticationStatusChanged.Unsubscribe(this);
        publish ? OnPublish() : OnSave();
    });
}

void SettingsManagerUI::CheckLeaderboard() {
    if (!HasScores())
        return;
    const auto reply = [self = Handle<SettingsManagerUI>(this)](HttpRequest&, const HttpResponse* response) {
        if (!self || !response || !response->IsSuccess())
            return;
        if (const auto scores = ApiLeaderboardScore::CreateList(response->body); scores && !scores->empty())
            self->ShowResetLeaderboardPanel();
    };
    SendUntilAnswered(ApiRequest::GetTopLeaderboardScores(reply, *user.CurrentZavvo->header, 10));
}

void SettingsManagerUI::ShowResetLeaderboardPanel() {
    if (!HasScores())
        return;
    const auto reset = [header = *user.CurrentZavvo->header] {
        SendUntilAnswered(ApiRequest::ResetLeaderboard([](auto&&...) {}, header));
    };
    YesNoPanel::Ask("lbl_leaderboard", "dsc_reset_score", [timer = cover, reset] {
        if (timer)
            timer->CallLater(0.3f, [reset] { YesNoPanel::Ask("lbl_leaderboard", "dsc_confirm_reset", reset); });
    });
}

void SettingsManagerUI::OnExportClick() {
    const std::optional<ApiDataZavvo>& project = user.CurrentZavvo;
    if (!project || !project->header || project->header->Url.empty())
        return MessagePanel::Show("lbl_oops", "dsc_save_before_export");
    if (std::string reason; !ProjectExport::CheckBanList(reason))
        return ShowWithThanks("lbl_oops", reason);
    ProjectExport::Export(*project);
}

void SettingsManagerUI::ShowHome() {
    if (Editor().isLastAction && isSaved && Contents() == savedContents)
        ReturnToDSC();
    else
        windows->OpenWindow("HomePanel");
}

void SettingsManagerUI::ReturnToDSC() {
    if (!isSaved || Contents() != savedContents)
        AnalyticsProxy::SettingsHomeNoSave();
    audio->PlaySound(UiSound::Home);
    cover->CallLater(0, [] { TransitionManager::I().LoadWorkshop(); });
}

} // namespace zavvo
