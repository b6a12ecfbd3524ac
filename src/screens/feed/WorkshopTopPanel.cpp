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
#include "ui/windows/QVL_WindowManager.h"

namespace zavvo {
namespace {

constexpr const char* NameKey = "user?tag=name";

void StoreProfile(const ApiDataUser& user) {
    CacheProxy::Save(DateTime::Parse(user.createdAt).value_or(DateTime()), "user?tag=date");
    CacheProxy::Save(user.description, "user?tag=desc");
    CacheProxy::Save(user.handle, NameKey);
    CacheProxy::Save(user.likeCount, "user?tag=likes");
    CacheProxy::Save(user.playCount, "user?tag=play");
    CacheProxy::Save(user.remixCount, "user?tag=remix");
}

} // namespace

void WorkshopTopPanel::OnCreate() {
    UserData::I().OnUserAuthenticationStatusChanged.Subscribe(this, [this](bool) { UpdateProfile(); });
    UpdateProfile();
}

void WorkshopTopPanel::OnEditProfile_Click() {
    if (UserData::I().IsUserLoggedIn())
        Desktop::OpenUrl(ApiConsts::SettingsUrl());
    else if (ConnectionProxy::IsOnline())
        QVL_WindowManager::I().OpenWindow("LoginPanel");
}

void WorkshopTopPanel::UpdateProfile() {
    if (!ConnectionProxy::IsOnline())
        return ShowStoredProfile();
    const ApiDataUser& user = UserData::I().CurrentUser;
    userName = ToQt(user.handle);
    userIcon = nullptr;
    emit changed();
    if (user.handle.empty())
        return;

    Guarded("Storing the profile", [&] { StoreProfile(user); });
    const auto show = [self = Handle<WorkshopTopPanel>(this)](const AssetDataPtr& avatar) {
        if (!self || !avatar || !avatar->texture2D)
            return;
        self->userIcon = avatar->texture2D;
        emit self->changed();
        Guarded(AVATAR, [&] { Files::Write(Paths::Data() / AVATAR, avatar->texture2D->GetImage().EncodePng()); });
    };
    AssetsManager::I().GetAssetData(user.imageUrl, AssetGroup::kUserIcon, show);
}

void WorkshopTopPanel::ShowStoredProfile() {
    if (CacheProxy::Exists(NameKey))
        Guarded(NameKey, [&] { userName = ToQt(CacheProxy::Load<std::string>(NameKey)); });
    if (std::optional<Image> avatar = Image::Load(Paths::Data() / AVATAR))
        userIcon = Texture::Create(std::move(*avatar));
    emit changed();
}

} // namespace zavvo
