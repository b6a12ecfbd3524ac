/*
 * Carries an asset from the pick to the library. Show clears the state, Keep takes a file, and the
 * finish button starts a chain: a policy and an upload for each waiting file, then the record,
 * then a reload of the library. The server's replies pass through OnSuccess, which leads either to
 * the next step or to Fail. The `busy` flag keeps a second chain or a deletion from starting
 * meanwhile, and `unfinished` lets a failed chain go on from where it stopped.
 */
#include "screens/upload/LibraryUploadTab.h"

#include "platform/QtText.h"
#include "platform/files/Settings.h"
#include "platform/net/HttpClient.h"
#include "platform/system/Desktop.h"
#include "runtime/scene/BaseEnvironmentManager.h"
#include "screens/upload/LibraryUploadAssetsPanel.h"
#include "screens/upload/LibraryUploadBlocker.h"
#include "services/api/ApiConsts.h"
#include "services/api/ApiRequest.h"
#include "services/api/records/ApiPolicyData.h"
#include "services/assets/AssetsManager.h"
#include "services/gif/GifGlobalController.h"
#include "services/library/LibraryManager.h"
#include "ui/dialogs/MessagePanel.h"
#include "ui/dialogs/YesNoPanel.h"
#include "ui/localization/Localization.h"

#include <QPointer>

namespace zavvo {
namespace {

/// Long enough for the library to open behind the blocker.
constexpr float LibraryOpeningSeconds = 0.3f;
/// A classroom's line may need minutes for a song.
constexpr std::chrono::minutes UploadTimeout{5};

} // namespace

LibraryUploadTab::LibraryUploadTab(LibraryUploadAssetsPanel& panel) : QObject(&panel), panel(panel) {}

void LibraryUploadTab::Show(LibraryEntry data) {
    ++showing;
    currData = std::move(data);
    ForgetPick();
    tex = nullptr;
    nameInput = currData ? ToQt(currData->name) : QString();
    // Reset comes after the entry is stored, because a tab may read `currData` to set its
    // controls.
    Reset();
    emit changed();
    if (!currData)
        return;

    const auto arrived = [self = QPointer(this), asked = showing](const AssetDataPtr& asset) {
        // If entry A is shown as number 1 and B as number 2, A's late reply still carries 1 and is
        // dropped. A reply that comes after the user has picked a file is dropped too, or it would
        // replace the new picture or sound.
        if (!self || self->showing != asked || !self->picked.empty() || !asset || !asset->IsLoaded())
            return;
        self->ShowStored(*asset);
        emit self->changed();
    };
    AssetsManager::I().GetAssetData(currData->id, Groups().front(), arrived);
}

void LibraryUploadTab::Browse(const char* titleKey, std::vector<std::string> extensions, const char* folderKey,
                              std::function<void(const std::filesystem::path&)> load) {
    const Desktop::Picker picker{.title = Localization::GetString(titleKey),
                                 .startFolder = Settings::GetString(folderKey),
                                 .extensions = std::move(extensions)};
    Desktop::Pick(picker, [self = QPointer(this), folderKey, load](std::optional<std::filesystem::path> file) {
        if (!self || !file)
            return;
        // The folder is remembered only when a file was chosen; cancelling changes nothing.
        Settings::SetString(folderKey, file->parent_path().native());
        load(*file);
    });
}

void LibraryUploadTab::Keep(std::string bytes, const std::string& name) {
    picked = std::move(bytes);
    pickedName = name;
    // A new file must not join the chain of the previous one, so the next finish builds its list
    // of files afresh.
    unfinished = false;
    // A name that was typed or came with the entry stays; only an empty field takes the file's
    // name.
    if (nameInput.isEmpty())
        nameInput = ToQt(name);
    emit changed();
}

void LibraryUploadTab::ForgetPick() {
    picked.clear();
    pickedName.clear();
    unfinished = false;
    emit changed();
}

void LibraryUploadTab::Refuse(const std::string& messageKey) {
    MessagePanel::Show("lbl_oops", messageKey);
}

void LibraryUploadTab::OnButtonFinishClick() {
    if (busy)
        return;
    panel.ClosePanel();
    if (!HasFile())
        return;

    busy = true;
    panel.Blocker().Show();
    // Trying again goes on where the chain stopped, so that neither a file nor its record is made twice.
    if (!std::exchange(unfinished, true)) {
        // The entry's own addresses are the starting point. If only the name was changed, no file
        // waits and the chain goes straight to the record with these addresses.
        currUrl = currData ? currData->textureUrl : "";
        currThumbUrl.reset();
        if (currData && !currData->iconUrl.empty())
            currThumbUrl = currData->iconUrl;
        waiting = picked.empty() ? std::vector<File>() : FilesToUpload();
    }
    UploadNext();
}

HttpRequest::Callback LibraryUploadTab::OnSuccess(std::function<void(const std::string&)> next) {
    return [self = QPointer(this), owner = Handle<Component>(&panel), next](HttpRequest&, const HttpResponse* reply) {
        // The steps capture a bare `this`, so they may run only while both the tab and its window
        // exist. No reply at all counts as a failure.
        if (self && owner)
            reply && reply->IsSuccess() ? next(reply->body) : self->Fail();
    };
}

void LibraryUploadTab::UploadNext() {
    if (waiting.empty())
        return WriteRecord();
    const auto upload = [this](const std::string& reply) { UploadAsset(reply); };
    HttpClient::Send(ApiRequest::GetUploadPolicy(OnSuccess(upload), waiting.front().extension));
}

void LibraryUploadTab::UploadAsset(const std::string& policyReply) {
    const std::optional<ApiPolicyData> policy = ApiPolicyData::CreateFirst(policyReply);
    if (!policy)
        return Fail();

    // This reference ends when `stored` erases the front file, so the callback holds its own
    // copies of the address and the thumbnail flag.
    const File& file = waiting.front();
    const auto stored = [this, url = ApiConsts::AwsUrl() + policy->key, small = file.isThumbnail](const std::string&) {
        if (small)
            currThumbUrl = url;
        else
            currUrl = url;
        // A file leaves the list only once it is stored. If a picture succeeds and its thumbnail
        // fails, only the thumbnail is left for the next try, and `currUrl` still points to the
        // picture.
        waiting.erase(waiting.begin());
        UploadNext();
    };
    const HttpRequestPtr request = ApiRequest::UploadAsset(OnSuccess(stored), file.bytes, *policy, file.contentType);
    request->timeout = UploadTimeout;
    // A thumbnail does not report progress, as it would throw the figure back after the main file.
    if (!file.isThumbnail) {
        request->onUploadProgress = [blocker = Handle<LibraryUploadBlocker>(&panel.Blocker())](std::int64_t sent,
                                                                                               std::int64_t total) {
            // An unknown or zero total is skipped, which avoids a division by zero. With 2,500,000
            // of 10,000,000 bytes sent, the figure is 25.
            if (blocker && total > 0)
                blocker->SetPercent(static_cast<int>(sent * 100 / total));
        };
    }
    HttpClient::Send(request);
}

void LibraryUploadTab::WriteRecord() {
    // The saved copy of the catalogue has no file addresses, and a record written without one would lose its file.
    if (currUrl.empty())
        return Fail();

    std::string name = nameInput.trimmed().toStdString();
    // A name of nothing but spaces is empty after trimming and falls back to the picked file's
    // name, then to "Untitled".
    if (name.empty())
        name = pickedName.empty() ? "Untitled" : pickedName;
    const HttpRequest::Callback written = OnSuccess([this](const std::string&) {
        // Cleared only when the record is written. If that request fails, the list is already
        // empty, so another try repeats the record and no upload.
        unfinished = false;
        // A changed asset keeps its id, so copies held under that id still have the old file.
        if (currData && !picked.empty())
            ForgetCopies();
        ReloadLibrary();
    });
    HttpClient::Send(currData ? ApiRequest::EditAsset(written, currData->id, currUrl, currThumbUrl, name, AssetType())
                              : ApiRequest::AssignAsset(written, currUrl, currThumbUrl, name, AssetType()));
}

void LibraryUploadTab::OnButtonDeleteClick() {
    const auto confirm = [self = QPointer(this)] {
        if (self)
            self->OnButtonConfirmDeleteClick();
    };
    YesNoPanel::Ask("lbl_upload_delete", "dsc_upload_delete", confirm, {}, YesNoPanel::Buttons::Delete, DeleteWindow());
}

void LibraryUploadTab::OnButtonConfirmDeleteClick() {
    // The order of the test matters: without an entry the exchange does not run, so `busy` is not
    // left set.
    if (!currData || std::exchange(busy, true))
        return;
    panel.ClosePanel();
    panel.Blocker().Show();
    // The copies and the uses in the scene go only after the server has confirmed, so a failed
    // deletion leaves the scene as it was.
    const auto deleted = [this](const std::string&) {
        ForgetCopies();
        if (BaseEnvironmentManager* scene = BaseEnvironmentManager::Instance())
            RemoveUses(*scene, currData->id);
        ReloadLibrary();
    };
    HttpClient::Send(ApiRequest::DeleteAsset(OnSuccess(deleted), currData->id));
}

void LibraryUploadTab::ForgetCopies() const {
    for (const AssetGroup group : Groups()) {
        const char* extension = group == AssetGroup::Audio ? "wav" : group == AssetGroup::Gif ? "gif" : "png";
        Guarded("Forgetting an asset", [&] { AssetsManager::ClearCache(currData->id, group, extension); });
        AssetsManager::I().ClearAssetData(currData->id, group);
    }
    if (GifGlobalController::Inited())
        GifGlobalController::I().ClearData(currData->id);
}

void LibraryUploadTab::ReloadLibrary() {
    // Subscribing comes before Load so that the update cannot be missed. The handler unsubscribes
    // first, or later updates of the library would open it again.
    LibraryManager::I().OnLibraryUpdated.Subscribe(&subscriber, [this] {
        LibraryManager::I().OnLibraryUpdated.Unsubscribe(&subscriber);
        ShowInLibrary();
        panel.CallLater(LibraryOpeningSeconds, [this] {
            // The tab stays busy until the delay is over, so nothing new can start while the
            // blocker still covers the editor.
            busy = false;
            panel.Blocker().Hide();
        });
    });
    LibraryManager::I().Load();
}

void LibraryUploadTab::Fail() {
    // Without this the finish button would return at once on the next try. Reopen then shows the
    // tab with its pick and `unfinished` intact.
    busy = false;
    panel.Blocker().Hide();
    MessagePanel::Show("lbl_oops", "dsc_upload_failed", {.onOk = [window = Handle<LibraryUploadAssetsPanel>(&panel)] {
                           if (window)
                               window->Reopen();
                       }});
}

} // namespace zavvo
