/*
 * Shows who is signed in and keeps the copies that stand in when offline. A change of the sign-in
 * status runs UpdateProfile, which online shows the current user and stores texts, date and
 * avatar, and offline reads them back. UserInfoPanel reads the same copies through the static
 * methods, so a key and the type stored under it have to change together.
 */
#include "screens/feed/WorkshopTopPanel.h"

#include "platform/QtText.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "platform/system/Desktop.h"
#include "runtime/infra/CacheProxy.h"
#include "services/api/ApiConsts.h"
#include "services/api/ConnectionProxy.h"
#include "services/api/UserData.h"
#include "services/assets/AssetsManager.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {
namespace {

// T has to be the type the key was saved with: std::string for NAME and DESC, DateTime for DATE.
template <class T> std::optional<T> Stored(const char* key) {
    std::optional<T> value;
    if (CacheProxy::Exists(key))
        Guarded(key, [&] { value = CacheProxy::Load<T>(key); });
    return value;
}

} // namespace

std::string WorkshopTopPanel::StoredText(const char* key) {
    return Stored<std::string>(key).value_or("");
}

std::optional<DateTime> WorkshopTopPanel::StoredDate() {
    return Stored<DateTime>(DATE);
}

TexturePtr WorkshopTopPanel::ReadPNGs() {
    std::optional<Image> avatar = Image::Load(Paths::Data() / AVATAR);
    return avatar ? Texture::Create(std::move(*avatar)) : nullptr;
}

void WorkshopTopPanel::OnCreate() {
    user.OnUserAuthenticationStatusChanged.Subscribe(this, [this](bool) { UpdateProfile(); });
    UpdateProfile();
}

void WorkshopTopPanel::OnEditProfileClick() {
    if (user.IsUserLoggedIn())
        Desktop::OpenUrl(ApiConsts::SettingsUrl());
    else if (ConnectionProxy::IsOnline())
        windows->OpenWindow("LoginPanel");
}

void WorkshopTopPanel::UpdateProfile() {
    if (!ConnectionProxy::IsOnline())
        return ShowStoredProfile();
    const ApiDataUser& profile = user.CurrentUser;
    userName = ToQt(profile.handle);
    userIcon = nullptr;
    emit changed();
    // Without a handle, the name and picture are cleared by now, and the return keeps the last
    // stored profile from being overwritten with blanks.
    if (profile.handle.empty())
        return;

    const auto show = [self = Handle<WorkshopTopPanel>(this)](const AssetDataPtr& avatar) {
        if (!self || !avatar || !avatar->texture2D)
            return;
        self->userIcon = avatar->texture2D;
        emit self->changed();
        Guarded(AVATAR, [&] { Files::Write(Paths::Data() / AVATAR, avatar->texture2D->GetImage().EncodePng()); });
    };
    AssetsManager::I().GetAssetData(profile.imageUrl, AssetGroup::UserIcon, show);

    // A record that cannot be read leaves the copies of the last good one.
    const std::optional<DateTime> created = DateTime::Parse(profile.createdAt);
    // The avatar has been asked for already, so a later answer still replaces the stored picture
    // shown here.
    if (!created)
        return ShowStoredProfile();
    Guarded("Storing the profile", [&] {
        CacheProxy::Save(*created, DATE);
        CacheProxy::Save(profile.description, DESC);
        CacheProxy::Save(profile.handle, NAME);
        CacheProxy::Save(profile.likeCount, "user?tag=likes");
        CacheProxy::Save(profile.playCount, "user?tag=play");
        CacheProxy::Save(profile.remixCount, "user?tag=remix");
    });
}

void WorkshopTopPanel::ShowStoredProfile() {
    // A missing copy leaves the field as it is, which online keeps the name that UpdateProfile has
    // just set.
    if (const std::string name = StoredText(NAME); !name.empty())
        userName = ToQt(name);
    if (TexturePtr avatar = ReadPNGs())
        userIcon = std::move(avatar);
    emit changed();
}

} // namespace zavvo
