/*
 * Carries out the player's actions on the project in UserData::CurrentZavvo: edit, remix, like,
 * flag, share and delete. Refresh derives `published` and `own` from that project when the overlay
 * or the sign-in status changes, then asks the server whether a signed-in user likes it, if it is
 * someone else's. Likes and flags go through Send, which shows a message for the answer. Answers
 * arrive later, when another project may be open, so callbacks carry a copy of what identifies
 * their project.
 */
#include "screens/feed/ZavvoActionPanel.h"

#include "platform/Json.h"
#include "platform/net/HttpClient.h"
#include "services/api/ApiRequest.h"
#include "services/api/ConnectionProxy.h"
#include "services/api/RequestQueue.h"
#include "services/api/UserData.h"
#include "services/audio/AudioManager.h"
#include "services/projects/DeviceProjects.h"
#include "ui/dialogs/DialogPanel.h"
#include "ui/dialogs/MessagePanel.h"
#include "ui/dialogs/YesNoPanel.h"
#include "ui/player/LoadingManager.h"
#include "ui/sharing/SharingProxy.h"
#include "ui/startup/TransitionManager.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {
namespace {

constexpr int AlreadyLiked = 409;

// The pointer leads into UserData::CurrentZavvo and holds only while that project stays, so code
// that waits for an answer copies what it needs first.
const ApiDataZavvoHeader* CurrentHeader() {
    const std::optional<ApiDataZavvo>& project = UserData::I().CurrentZavvo;
    return project && project->header ? &*project->header : nullptr;
}

/// The current project's header; null, and the log-in window opens, while nobody is signed in.
const ApiDataZavvoHeader* HeaderIfSignedIn() {
    if (UserData::I().IsUserLoggedIn())
        return CurrentHeader();
    WindowManager::I().OpenWindow("LoginPanel");
    return nullptr;
}

void OpenInEditor(bool asRemix) {
    AudioManager::I().PlaySound(UiSound::Save);
    // Both callers have checked CurrentHeader, so the project and its header exist here.
    ApiDataZavvo& project = *UserData::I().CurrentZavvo;
    project.isRemix = asRemix;
    if (asRemix)
        project.remixSource = project.header->Url;
    TransitionManager::I().LoadEditor();
}

} // namespace

void ZavvoActionPanel::AddToPlayer() {
    LoadingManager& overlay = LoadingManager::I();
    overlay.SetActionPanel(overlay.GetNode().AddComponent<ZavvoActionPanel>());
}

void ZavvoActionPanel::OnCreate() {
    editButton = LoadingManager::I().editButton;
    remixButton = LoadingManager::I().remixButton;
    dialogPanel = &AddPanel<DialogPanel>(Tier::Dialogs);
    user.OnUserAuthenticationStatusChanged.Subscribe(this, [this](bool) { Refresh(); });
    connect(&LoadingManager::I(), &LoadingManager::changed, this, &ZavvoActionPanel::Refresh);
    // The subscriptions report later changes only, so the first state is worked out here.
    Refresh();
}

void ZavvoActionPanel::Refresh() {
    const ApiDataZavvoHeader* header = CurrentHeader();
    published = header && ConnectionProxy::IsOnline() && !DeviceProjects::IsTemporary(header->Url);
    // An unpublished project counts as one's own. As this includes having no project at all,
    // AskWhetherLiked can stop at `own` before it reads header->Url.
    own = !published || (user.IsUserLoggedIn() && header->UserHref == user.UserHref());
    emit changed();
    AskWhetherLiked();
}

/// The heart shows what the server holds, for a like given before the project was opened as well.
void ZavvoActionPanel::AskWhetherLiked() {
    const ApiDataZavvoHeader* header = CurrentHeader();
    if (own || !user.IsUserLoggedIn() || LikeOf(header->Url) == askedAbout)
        return;
    // Noted before the answer comes, because Refresh runs at each change of the overlay and would
    // otherwise send the same question again.
    askedAbout = LikeOf(header->Url);
    const auto read = [self = Handle<ZavvoActionPanel>(this), like = askedAbout](HttpRequest&,
                                                                                 const HttpResponse* response) {
        if (!self || !response || !response->IsSuccess())
            return;
        if (!JsonArray(ParseJson(response->body).value_or(Json()), "objects").empty()) {
            self->liked = like;
            emit self->changed();
        }
    };
    // Not through the queue, which the player empties as it starts.
    HttpClient::Send(ApiRequest::UserLikesZavvo(read, user.UserHref(), *header));
}

std::string ZavvoActionPanel::LikeOf(const std::string& url) const {
    // The pair of user and project, such as "u1 p9", stops matching when either changes, so
    // `liked` needs no reset on a new sign-in or project.
    return user.UserHref() + ' ' + url;
}

void ZavvoActionPanel::OnRemixClick() {
    // Offline a remix needs no sign-in; online it does, while editing never asks for one.
    if (ConnectionProxy::IsOnline() ? HeaderIfSignedIn() : CurrentHeader())
        OpenInEditor(true);
}

void ZavvoActionPanel::OnEditClick() {
    if (CurrentHeader())
        OpenInEditor(false);
}

bool ZavvoActionPanel::IsLiked() const {
    const ApiDataZavvoHeader* header = CurrentHeader();
    return header && user.IsUserLoggedIn() && liked == LikeOf(header->Url);
}

void ZavvoActionPanel::OnLikeClick() {
    Send(ApiRequest::LikeZavvo, "lbl_thank_you", "dsc_liked", &ZavvoActionPanel::OnLiked);
}

/// The count and the heart follow the server's answer at once, not only when the project is next opened.
void ZavvoActionPanel::OnLiked(const std::string& url, const HttpResponse& response) {
    std::optional<ApiDataZavvo>& project = user.CurrentZavvo;
    if (!project || !project->header || project->header->Url != url)
        return;
    // With a count of 12, a success gives 13 and lights the heart. Status 409 lights it and leaves
    // 12, as that like was given before; any other failure changes neither.
    if (response.IsSuccess()) {
        ++project->header->LikeCount;
        LoadingManager::I().ShowHeader();
    }
    if (response.IsSuccess() || response.status == AlreadyLiked) {
        liked = LikeOf(url);
        emit changed();
    }
}

void ZavvoActionPanel::OnFlagClick() {
    Send(ApiRequest::FlagZavvo, "dsc_flag", "dsc_flag_not_sent");
}

void ZavvoActionPanel::Send(Verdict verdict, const char* acceptedKey, const char* refusedKey, Answered answered) {
    const ApiDataZavvoHeader* header = HeaderIfSignedIn();
    if (!header)
        return;
    const auto tell = [=, note = dialogPanel, self = Handle<ZavvoActionPanel>(this),
                       url = header->Url](HttpRequest&, const HttpResponse* response) {
        // OnFlagClick passes no handler, so its answer only picks the message. The two keys are
        // captured as pointers and have to outlive the request, as string literals do.
        if (self && answered && response)
            (self.Get()->*answered)(url, *response);
        if (note)
            note->Show(!response ? "dsc_no_connection" : response->IsSuccess() ? acceptedKey : refusedKey);
    };
    queue.AddRequest(verdict(tell, *header), false);
    queue.Send();
}

void ZavvoActionPanel::Share() {
    if (const ApiDataZavvoHeader* header = HeaderIfSignedIn()) {
        SharingProxy::Share(
            *header, [] { MessagePanel::Show("lbl_share_title", "dsc_share_clipboard", {.commit = "btn_thanks"}); });
    }
}

void ZavvoActionPanel::OnDeleteClick() {
    if (!published)
        return;
    // The question keeps its own copy of the header, since the current project may change before
    // it is answered.
    YesNoPanel::Ask(
        "lbl_delete_project", "dsc_delete_project", [header = *CurrentHeader()] { DeleteZavvo(header); }, {},
        YesNoPanel::Buttons::Delete);
}

// A failed deletion is not resent: the child has been told that the game is still there.
void ZavvoActionPanel::DeleteZavvo(const ApiDataZavvoHeader& header) {
    const Handle<LoadingManager> overlay = LoadingManager::Instance();
    // The loading panel stays up until the answer: success leaves for the menu, anything else
    // takes it down again and shows a message.
    overlay->ShowLoadingPanel(true);
    const auto leave = [overlay, url = header.Url](HttpRequest&, const HttpResponse* response) {
        if (!overlay)
            return;
        if (response && response->IsSuccess()) {
            // A change that had not reached the server would otherwise come back as a new game.
            Guarded(url, [&] { DeviceProjects::Forget(url); });
            return overlay->ReturnToMenu();
        }
        overlay->ShowLoadingPanel(false);
        MessagePanel::Show("lbl_oops", "dsc_no_connection");
    };
    RequestQueue::I().AddRequest(ApiRequest::DeleteZavvo(leave, header), false);
    RequestQueue::I().Send();
}

} // namespace zavvo
