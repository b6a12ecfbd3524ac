/*
 * Lets a fresh account change its public name, and closes at once for any other. The request goes
 * through the shared queue, and its reply either closes the dialog or shows a message and leaves
 * it open. Closing reloads the user and waits for one status change, which loads the community
 * scene again if that is the active one.
 */
#include "ui/dialogs/HandlePanel.h"

#include "engine/scene/Scenes.h"
#include "platform/DateTime.h"
#include "platform/QtText.h"
#include "runtime/scene/SceneNames.h"
#include "services/api/ApiRequest.h"
#include "services/api/RequestQueue.h"
#include "services/api/UserData.h"
#include "ui/dialogs/MessagePanel.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {
namespace {

// An account made at 12:00 counts as new up to and including 12:15. A date that cannot be parsed
// counts as old, so the dialog is skipped.
bool IsNewAccount(const ApiDataUser& user) {
    const std::optional<DateTime> created = DateTime::Parse(user.createdAt);
    return created && DateTime::Now().sinceEpoch - created->sinceEpoch <= std::chrono::minutes(15);
}

} // namespace

void HandlePanel::OnEnable() {
    const ApiDataUser& profile = user.CurrentUser;
    // Returns before the base class's `OnEnable`, so a skipped dialog still does all that closing
    // does, but never its own opening.
    if (!IsNewAccount(profile))
        return OnCloseClick();
    currentHandle = ToQt(profile.handle);
    SetLoading(false);
    DialogWindow::OnEnable();
}

void HandlePanel::ChangeHandle(const QString& handleInput) {
    // While a request is under way further names are dropped, so replies cannot overtake each
    // other.
    if (handleInput.isEmpty() || loading)
        return;
    SetLoading(true);
    // The reply may come when the panel is gone, so the handle is tested before it is used.
    const auto reply = [self = Handle<HandlePanel>(this)](HttpRequest&, const HttpResponse* response) {
        if (self)
            self->OnReply(response);
    };
    // Not resent: a refused name would come back, and overwrite the next one, whenever the queue is sent.
    queue.AddRequest(ApiRequest::ChangeHandle(reply, handleInput.toStdString()), false);
    queue.Send();
}

void HandlePanel::OnReply(const HttpResponse* response) {
    SetLoading(false);
    // No response at all takes the last branch, as does any failing status but 400. Loading is
    // already off by then, so the user can try another name.
    if (response && response->IsSuccess())
        OnCloseClick();
    else if (response && response->status == 400)
        MessagePanel::Show("lbl_oops", "dsc_username_error", {.modal = false});
    else
        MessagePanel::Show("lbl_oops", "Unexpected error. Please try again later", {.modal = false});
}

void HandlePanel::OnCloseClick() {
    // Unsubscribing first leaves one subscription however often this runs. Both steps come before
    // `ReloadUser`, so that the status it leads to cannot be missed.
    user.OnUserAuthenticationStatusChanged.Unsubscribe(this);
    user.OnUserAuthenticationStatusChanged.Subscribe(this, [this](bool signedIn) { OnUserStatusChanged(signedIn); });
    user.ReloadUser();
    ClosePanels([] { WindowManager::I().CloseWindow("LoginPanel", {.force = true}); });
}

void HandlePanel::OnUserStatusChanged(bool signedIn) {
    // The profile may well arrive after the dialog has gone, so the subscription lasts until then.
    user.OnUserAuthenticationStatusChanged.Unsubscribe(this);
    if (signedIn && scenes.ActiveName() == SceneNames::Community)
        scenes.Load(SceneNames::Community);
}

void HandlePanel::SetLoading(bool value) {
    loading = value;
    emit changed();
}

} // namespace zavvo
