/*
 * Runs the upload window, in which three tab objects share one window and one index saying which
 * of them is shown. Opening it empty, on an entry or on a sticker goes through ShowTab, which
 * fills the chosen tab, and then Reopen, which puts this window in the library's place. Reopen
 * alone leaves the tab's contents untouched, which lets a failed upload be tried again. The tabs
 * call back into the window to close it and to reach the blocker.
 */
#include "screens/upload/LibraryUploadAssetsPanel.h"

#include "screens/library/LibraryPanel.h"
#include "screens/upload/LibraryGifPreviewPanel.h"
#include "screens/upload/LibrarySelectGifPanel.h"
#include "screens/upload/LibraryUploadArtworkPanel.h"
#include "screens/upload/LibraryUploadAudioPanel.h"
#include "screens/upload/LibraryUploadBlocker.h"
#include "screens/upload/LibraryUploadGifPanel.h"
#include "services/api/UserData.h"
#include "services/assets/AssetTypeDeterminer.h"
#include "ui/dialogs/YesNoPanel.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {

void LibraryUploadAssetsPanel::Add() {
    // The blocker comes first because the window's constructor takes a reference to it.
    auto& blocker = AddWindow<LibraryUploadBlocker>(LibraryUploadBlocker::WindowName);
    AddWindow<LibraryUploadAssetsPanel>(WindowName, Tier::Dialogs, WindowClips::None(), blocker);
    AddWindow<LibrarySelectGifPanel>(LibrarySelectGifPanel::WindowName);
    AddWindow<LibraryGifPreviewPanel>(LibraryGifPreviewPanel::WindowName);
    for (const char* name : {LibraryUploadArtworkPanel::DeleteWindowName, LibraryUploadAudioPanel::DeleteWindowName,
                             LibraryUploadGifPanel::DeleteWindowName})
        AddWindow<YesNoPanel>(name, Tier::Alerts);
}

bool LibraryUploadAssetsPanel::RequireUser() {
    if (UserData::I().IsUserLoggedIn())
        return true;
    // False comes back whatever the answer is, so logging in does not resume what the caller was
    // doing.
    YesNoPanel::Ask("lbl_upload_log_in", "dsc_upload_log_in", [] { WindowManager::I().OpenWindow("LoginPanel"); });
    return false;
}

LibraryUploadAssetsPanel::LibraryUploadAssetsPanel(LibraryUploadBlocker& blocker) : blocker(&blocker) {}

void LibraryUploadAssetsPanel::OnCreate() {
    // Each tab passes this window to QObject as its parent, which deletes it, so the raw pointers
    // need no cleanup here.
    artwork = new LibraryUploadArtworkPanel(*this);
    audio = new LibraryUploadAudioPanel(*this);
    gif = new LibraryUploadGifPanel(*this);
    DialogWindow::OnCreate();
}

void LibraryUploadAssetsPanel::OnFrame() {
    audio->FollowPlayer();
}

void LibraryUploadAssetsPanel::OpenPanel() {
    if (!RequireUser())
        return;
    ChangeTab(ArtworkTab);
    Reopen();
}

void LibraryUploadAssetsPanel::EditAsset(const LibraryEntry& data) {
    const AssetTypeDeterminer type(data->assetType);
    if (!type.IsImageOrBackground() && !type.IsAudio() && !type.IsGif())
        return;
    ShowTab(type.IsGif() ? GifTab : type.IsAudio() ? SoundTab : ArtworkTab, data);
    Reopen();
}

void LibraryUploadAssetsPanel::OpenGifTab(std::string rawGif, TexturePtr gifPreview) {
    // The order matters: ChangeTab empties the tab, so a sticker handed over before it would be
    // lost.
    ChangeTab(GifTab);
    gif->ShowSticker(std::move(rawGif), std::move(gifPreview));
    Reopen();
}

void LibraryUploadAssetsPanel::Reopen() {
    windows->OpenWindow(WindowName);
    windows->CloseWindow(LibraryPanel::WindowName);
}

void LibraryUploadAssetsPanel::ClosePanel() {
    audio->StopPlay();
    // At once, so that nothing can be changed while the chain reads the tab.
    ClosePanels({}, true);
}

void LibraryUploadAssetsPanel::ShowTab(int value, LibraryEntry data) {
    audio->StopPlay();
    // Tab() chooses by the index, so it has to be set before the call to Show.
    index = value;
    Tab().Show(std::move(data));
    emit changed();
}

LibraryUploadTab& LibraryUploadAssetsPanel::Tab() const {
    if (index == SoundTab)
        return *audio;
    if (index == GifTab)
        return *gif;
    return *artwork;
}

QObject* LibraryUploadAssetsPanel::Shown() const {
    return &Tab();
}

LibraryUploadBlocker& LibraryUploadAssetsPanel::Blocker() const {
    return *blocker;
}

} // namespace zavvo
