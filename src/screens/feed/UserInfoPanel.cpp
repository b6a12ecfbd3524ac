/*
 * Fills the author window from one of two sources. Init asks the server for the project's author
 * or, offline and for one's own project, takes the copies read through WorkshopTopPanel. The
 * server path works in two steps: OnUserLoaded shows the texts at once, and OnIconLoaded adds the
 * picture later. The counter `asked` ties a reply to the Init that caused it, and a reply with an
 * older number is dropped.
 */
#include "screens/feed/UserInfoPanel.h"

#include "platform/QtText.h"
#include "screens/feed/WorkshopTopPanel.h"
#include "services/api/ApiRequest.h"
#include "services/api/ConnectionProxy.h"
#include "services/api/RequestQueue.h"
#include "services/api/UserData.h"
#include "services/assets/AssetsManager.h"
#include "ui/localization/Localization.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {

void UserInfoPanel::Init(const ApiDataZavvoHeader& data) {
    header = data;
    const int ask = ++asked;
    // Offline every project on show is one's own.
    if (!ConnectionProxy::IsOnline() || IsOwn())
        return LoadFromCache();

    userIcon = nullptr;
    itemsBlock = false;
    failed = false;
    spiner = true;
    emit changed();
    const auto reply = [self = Handle<UserInfoPanel>(this), ask](HttpRequest&, const HttpResponse* response) {
        if (!self || ask != self->asked)
            return;
        const std::optional<ApiDataUser> user =
            response && response->IsSuccess() ? ApiDataUser::CreateFirst(response->body) : std::nullopt;
        if (user)
            return self->OnUserLoaded(*user);
        self->spiner = false;
        self->failed = true;
        emit self->changed();
    };
    queue.AddRequest(ApiRequest::ZavvoUser(reply, header->UserHref), true);
    queue.Send();
}

bool UserInfoPanel::IsOwn() const {
    // Two empty addresses would compare equal, so a project without an author address does not
    // count as one's own.
    return header && !header->UserHref.empty() && header->UserHref == user.UserHref();
}

void UserInfoPanel::OnEnable() {
    if (!ConnectionProxy::IsOnline() || IsOwn())
        LoadFromCache();
}

void UserInfoPanel::OnCloseClick() {
    windows->CloseWindow(WindowName);
}

void UserInfoPanel::OnUserLoaded(const ApiDataUser& user) {
    userData = user;
    // A resent request may answer after the first one failed.
    failed = false;
    // Set before the picture is asked for, because OnIconLoaded ignores a picture while this is
    // false.
    spiner = true;
    const auto loaded = [self = Handle<UserInfoPanel>(this), ask = asked](const AssetDataPtr& data) {
        if (self && ask == self->asked)
            self->OnIconLoaded(data);
    };
    AssetsManager::I().GetAssetData(userData.imageUrl, AssetGroup::UserIcon, loaded);
    userNameLabel = ToQt(userData.handle);
    userDescription02 = ToQt(userData.description);
    ShowJoined(DateTime::Parse(userData.createdAt));
    itemsBlock = true;
    emit changed();
}

void UserInfoPanel::OnIconLoaded(const AssetDataPtr& data) {
    if (!spiner)
        return;
    spiner = false;
    // Without a texture the spinner still stops, and the icon stays null as Init left it.
    if (data && data->texture2D)
        userIcon = data->texture2D;
    emit changed();
}

void UserInfoPanel::LoadFromCache() {
    // OnEnable comes here without Init, so replies still under way are retired here too: one that
    // carries 3 finds 4 and is dropped.
    ++asked;
    userNameLabel = ToQt(WorkshopTopPanel::StoredText(WorkshopTopPanel::NAME));
    userDescription02 = ToQt(WorkshopTopPanel::StoredText(WorkshopTopPanel::DESC));
    ShowJoined(WorkshopTopPanel::StoredDate());
    failed = false;
    ReadPNG();
}

void UserInfoPanel::ReadPNG() {
    userIcon = WorkshopTopPanel::ReadPNGs();
    spiner = false;
    itemsBlock = true;
    emit changed();
}

void UserInfoPanel::ShowJoined(const std::optional<DateTime>& createdAt) {
    userDescription01 = createdAt ? Localized("lbl_making_since") + ' ' + ToQt(createdAt->FormatLocal("yyyy")) : "";
}

} // namespace zavvo
