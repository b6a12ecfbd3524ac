/*
 * Shows who is signed in and carries out the menu's choices. The click handlers close the panel
 * first and then go on to a window, a web page or a question. What runs later therefore goes
 * through the singletons and not through the panel. Deleting an account takes two stages: the
 * answer to the question sends the request, and `OnDelete` acts on its reply.
 */
#include "ui/options/OptionsPanel.h"

#include "engine/scene/Scenes.h"
#include "engine/values/Strings.h"
#include "platform/Log.h"
#include "platform/QtText.h"
#include "platform/files/Files.h"
#include "platform/system/Desktop.h"
#include "services/api/ApiConsts.h"
#include "services/api/UserData.h"
#include "services/assets/AssetsLoader.h"
#include "services/assets/AssetsManager.h"
#include "services/library/LibraryManager.h"
#include "ui/dialogs/MessagePanel.h"
#include "ui/dialogs/YesNoPanel.h"
#include "ui/localization/Localization.h"
#include "ui/options/Help.h"
#include "ui/ports/FeedPort.h"
#include "ui/startup/TransitionManager.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {
namespace {

/// The feed's tab that is shown to someone whose account is gone.
constexpr int TabAfterDeletion = 5;

} // namespace

void OptionsPanel::OpenPanel() {
    WindowManager::I().OpenWindow("OptionsPanel", {.modal = true});
}

void OptionsPanel::OnEnable() {
    signedIn = user.IsUserLoggedIn();
    username = signedIn ? ToQt(user.CurrentUser.handle) : QString();
    // The last opening's picture is dropped first, because the new one may come late, or not at
    // all for someone signed out.
    userIcon = nullptr;
    emit changed();
    DialogWindow::OnEnable();

    // The picture may arrive when the panel is gone or somebody else has signed in. The handle
    // covers the first. For the second, the user's `href` is kept from the time of asking and
    // compared with the current one.
    const auto show = [self = Handle<OptionsPanel>(this), href = user.UserHref()](const AssetDataPtr& asset) {
        if (!self || !asset || UserData::I().UserHref() != href)
            return;
        self->userIcon = asset->texture2D;
        emit self->changed();
    };
    if (signedIn)
        AssetsManager::I().GetAssetData(user.CurrentUser.imageUrl, AssetGroup::UserIcon, show);
}

void OptionsPanel::GoTo(std::string_view window) {
    ClosePanel();
    windows->OpenWindow(window, {.modal = true});
}

void OptionsPanel::OnSettingsClick() {
    ClosePanel();
    Desktop::OpenUrl(ApiConsts::SettingsUrl());
}

void OptionsPanel::OnLearnClick() {
    ClosePanel();
    // The community scene sends the user to the browser; any other opens the help panel at the
    // page last read.
    if (scenes.ActiveName() == SceneNames::Community)
        Desktop::OpenUrl(ApiConsts::LearnUrl());
    else
        Help::I().LoadCurr();
}

void OptionsPanel::OnSignOutClick() {
    ClosePanel();
    // No `onNo` is given, so No just closes the question. On Yes the user's sprites and projects
    // are cleared before the scene loads, so that it does not start with the data of the user who
    // left.
    YesNoPanel::Ask("btn_sign_out", "dsc_sure", [] {
        UserData::I().SignOut();
        LibraryManager::I().DeleteUserSpritesData();
        TransitionManager::I().userProjects.clear();
        Scenes::I().Load(SceneNames::Community);
    });
}

void OptionsPanel::OnPrivacyClick() {
    ClosePanel();
    Desktop::OpenUrl(ApiConsts::PrivacyUrl());
}

void OptionsPanel::OnAboutClick() {
    ClosePanel();
    // The version is put in here, so the panel gets finished text instead of a key: "Version {0}"
    // with 1.2 would be passed as "Version 1.2". Looked up as a key, such text comes back
    // unchanged, because the table lacks it.
    MessagePanel::Show("btn_about",
                       ReplaceAll(Localization::GetString("dsc_version"), "{0}", ApiConsts::NubiMakerVersionString()),
                       {.hint = "lbl_copyright"});
}

void OptionsPanel::OnDeleteAccountClick() {
    ClosePanel();
    // Neither lambda captures the panel, and `OnDelete` is called without an object, so the reply
    // can be handled after the panel has gone.
    const auto deleteAccount = [] {
        UserData::I().DeleteAccount([](HttpRequest&, const HttpResponse* response) { OnDelete(response); });
        LibraryManager::I().DeleteUserSpritesData();
    };
    YesNoPanel::Ask("lbl_acc_delete", "dsc_acc_delete", deleteAccount, {}, YesNoPanel::Buttons::Delete);
}

void OptionsPanel::OnDelete(const HttpResponse* response) {
    // No response counts as a failure, just like a failing status.
    if (!response || !response->IsSuccess()) {
        // The account stands, and its profile was forgotten for the request.
        UserData::I().ReloadUser();
        return MessagePanel::Show("lbl_oops", "dsc_unexpected_error", {.modal = false});
    }
    // The projects are cleared only here, once the server has confirmed, since after a failure the
    // user still has them.
    TransitionManager::I().userProjects.clear();
    // The change of tab and the login window wait for the OK, so they do not cover the message.
    MessagePanel::Show("lbl_acc_delete_success", "dsc_acc_delete_success", {.onOk = [] {
                           FeedPort::Get().SelectTab(TabAfterDeletion);
                           WindowManager::I().OpenWindow("LoginPanel");
                       }});
}

void OptionsPanel::OnClearCacheClick() {
    ClosePanel();
    // The success message follows the clearing inside the `try`, so it shows only if nothing was
    // thrown. A `FileError` is logged with its cause, while the user gets a general message.
    try {
        AssetsLoader::ClearAssetCache();
        MessagePanel::Show("lbl_cache_cleared", "lbl_cache_cleared");
    } catch (const FileError& error) {
        Log::Warning("The cache could not be cleared: {}", error.what());
        MessagePanel::Show("lbl_oops", "dsc_unexpected_error");
    }
}

} // namespace zavvo
