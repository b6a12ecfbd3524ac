/*
 * Runs the library window: it opens it freely or locked to certain types, searches it, and keeps
 * its lists in step with the catalogue. Whatever changes the listing goes through Show, which
 * filters LibraryManager first and then has the group holder rebuild the column and the grid. The
 * lock is kept here as well as in the group holder, so that a search can lift it and an emptied
 * search field can bring it back.
 */
#include "screens/library/LibraryPanel.h"

#include "editor/EditorPanels.h"
#include "editor/inspector/widgets/PropertyBackgroundColor.h"
#include "editor/inspector/widgets/PropertyItem.h"
#include "editor/stage/EditorController.h"
#include "screens/library/AudioPreviewer.h"
#include "screens/library/LibraryAssetItem.h"
#include "screens/library/LibraryDrag.h"
#include "screens/upload/LibrarySelectGifPanel.h"
#include "screens/upload/LibraryUploadAssetsPanel.h"
#include "services/api/ConnectionProxy.h"
#include "services/audio/AudioManager.h"
#include "services/library/LibraryManager.h"
#include "ui/localization/Localization.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {

void LibraryPanel::Add() {
    AddWindow<LibraryPanel>(WindowName, Tier::Windows, WindowClips::Slide(-40, 0));
    LibraryDrag::Init();
    LibraryUploadAssetsPanel::Add();
}

void LibraryPanel::DoAwake() {
    // It captures nothing, and may outlive the library.
    LibraryManager::I().shownName = [](const LibraryDataCommon& entry) {
        return LibraryAssetItem::IsLocalized(entry) ? Localized(entry.name).toStdString() : entry.name;
    };
    backgroundColor = &AddWidget<PropertyBackgroundColor>(GetNode());
    isHasConnection = ConnectionProxy::IsOnline();
    // Just marks the lists as stale. OnFrame rebuilds them once, however many updates arrived
    // since the last frame.
    LibraryManager::I().OnLibraryUpdated.Subscribe(this, [this] { outdated = true; });
    Plug();
}

void LibraryPanel::OnFrame() {
    // Until the first Show there is no listing to refresh. Afterwards the search, type, category
    // and folding that the user left are kept.
    if (outdated && !IsFirstLaunch)
        Show(filter, assetHolder->LastType(), assetHolder->LastCategory(), groupHolder->IsOpened());
}

void LibraryPanel::OnDisable() {
    AudioPreviewer::StopCurrent();
}

void LibraryPanel::Open(bool dragToPanelMode, bool swapImageMode) {
    audio->PlaySound(UiSound::PanelOpens);
    windows->OpenWindow(WindowName);
    LibraryDrag::I().dragToPanelMode = dragToPanelMode;
    LibraryDrag::I().swapImageMode = swapImageMode;
}

void LibraryPanel::OnOpenClick() {
    EditorPanels::HideInspector();
    EditorPanels::HideGlobalInspector();
    EditorController::I().SetSelectedObject(nullptr, false);
    Open(false, false);
    // Forgetting the lock here keeps a later emptied search from restoring it. Past the first
    // launch nothing is listed anew, so the last type and search are still there.
    lockAssets.clear();
    lockType.clear();
    if (IsFirstLaunch)
        Show({}, "image", "", false);
    groupHolder->UnlockTypes();
}

void LibraryPanel::OpenLocked(const std::string& type, QStringList usable, bool swapImageMode) {
    Open(true, swapImageMode);
    lockType = type;
    lockAssets = std::move(usable);
    // An earlier search would hide the type.
    Show({}, lockType, "", true);
    // Hands over a copy, since `lockAssets` is needed again when a search is cleared.
    groupHolder->LockTypes(lockAssets);
}

void LibraryPanel::OpenCategoryOnLibraryPanel(const std::string& type, const std::string& category) {
    Open(true, false);
    Show({}, type, category, true);
}

void LibraryPanel::ReopenAfterDrag() {
    windows->OpenWindow(WindowName);
    groupHolder->UnlockTypes();
}

void LibraryPanel::OnCloseClick() {
    audio->PlaySound(UiSound::LibraryCloses);
    windows->CloseWindow(WindowName);
    LibraryDrag::I().swapImageMode = false;
}

void LibraryPanel::OnFilterInputValueChanged(const QString& text) {
    // With a lock on "image", typing "cat" searches the type last shown with no types locked;
    // emptying the field returns to "image" and locks the column again. Without a lock, emptying
    // it stays on the last type.
    const bool backToLock = text.isEmpty() && !lockType.empty();
    Show(text, backToLock ? lockType : assetHolder->LastType(), "", true);
    groupHolder->LockTypes(backToLock ? lockAssets : QStringList());
}

void LibraryPanel::OnUploadArtworkClick() {
    LibraryUploadAssetsPanel::I().OpenPanel();
}

void LibraryPanel::OpenGiphySelector() {
    LibrarySelectGifPanel::Show();
}

void LibraryPanel::EditAsset(const QVariant& entry) {
    // A variant that holds no entry converts to null, and nothing opens.
    if (const auto data = entry.value<LibraryEntry>())
        LibraryUploadAssetsPanel::I().EditAsset(data);
}

void LibraryPanel::Show(const QString& text, const std::string& type, const std::string& category, bool unfold) {
    filter = text;
    emit filterChanged();
    // Has to come before the column is updated, because the rows and their counts are read from
    // the filtered catalogue.
    LibraryManager::I().SetFilter(text.toStdString(), std::nullopt, isHasConnection, type);
    groupHolder->UpdateGroupItems(type, category, unfold);
    // A search that finds nothing keeps its type, for the next letter that is typed or deleted.
    if (text.isEmpty() && !groupHolder->Lists(type) && !groupHolder->FirstType().empty())
        groupHolder->UpdateGroupItems(groupHolder->FirstType(), "", unfold);
    IsFirstLaunch = false;
    outdated = false;
}

} // namespace zavvo
