/*
 * Searches an online sticker service, shows the results page by page and passes the chosen
 * animation to the upload window. LoadGifs requests a batch, OnGetTrendRequestFinished queues its
 * new stickers, and RenderPage moves some of them into cells whose still pictures load separately.
 * Requests go through Fetch, which ties them to the present value of `clearings`; ClearPage raises
 * it, so late replies cannot touch a newer page. One GifPlayer serves the whole grid and feeds the
 * cell in `moving`.
 */
#include "screens/upload/LibrarySelectGifPanel.h"

#include "platform/Json.h"
#include "platform/files/Settings.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"
#include "screens/upload/LibraryUploadAssetsPanel.h"
#include "screens/upload/LibraryUploadGifPanel.h"
#include "services/api/ApiConsts.h"
#include "services/gif/GifPlayer.h"
#include "ui/dialogs/MessagePanel.h"
#include "ui/localization/Localization.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {
namespace {

constexpr int PreviewTries = 3;

} // namespace

void LibrarySelectGifPanel::Show() {
    if (LibraryUploadAssetsPanel::RequireUser())
        WindowManager::I().OpenWindow(WindowName, {.force = true});
}

void LibrarySelectGifPanel::OnCreate() {
    DialogWindow::OnCreate();
    gifPlayer = &GetNode().AddComponent<GifPlayer>();
    gifPlayer->PlayAfterLoad = true;
    gifPlayer->OverrideTimeScale = true;
    gifPlayer->FrameShown.Subscribe(this, [this](const TexturePtr& frame) {
        if (moving)
            moving->SetFrame(frame);
    });
}

// Opening starts a fresh page but keeps `search`, so the last query is run again.
void LibrarySelectGifPanel::OnEnable() {
    DialogWindow::OnEnable();
    ClearPage();
    LoadGifs();
}

void LibrarySelectGifPanel::ClosePanel() {
    ClearPage();
    ClosePanels({}, true);
}

void LibrarySelectGifPanel::OnEndEdit(const QString& text) {
    // The field also ends its editing when a sticker is clicked.
    if (!IsActiveAndEnabled() || (text.trimmed() == search && !failed))
        return;
    search = text.trimmed();
    ClearPage();
    LoadGifs();
}

void LibrarySelectGifPanel::ClearPage() {
    // Comes first so that replies still under way are already out of date while the cells are
    // being deleted.
    ++clearings;
    OnSelect(nullptr);
    for (QObject* cell : content->Items())
        cell->deleteLater();
    content->Clear();
    usedGifs.clear();
    unusedGifs.clear();
    searchResultText.clear();
    needRenderGifs = 0;
    preparationLoadGifs = exhausted = failed = fetching = false;
    emit changed();
}

void LibrarySelectGifPanel::Fetch(const std::string& url, std::function<void(const std::string&)> done) {
    HttpClient::Get(url, [self = Handle<LibrarySelectGifPanel>(this), asked = clearings,
                          done = std::move(done)](HttpRequest&, const HttpResponse* response) {
        // `self` is tested before it is read, as the panel may be gone when the reply arrives. A
        // failed request still calls `done`, with an empty string, so that loading states can end.
        if (self && self->clearings == asked)
            done(response && response->IsSuccess() ? response->body : "");
    });
}

void LibrarySelectGifPanel::LoadGifs() {
    if (IsLoading())
        return;
    preparationLoadGifs = true;
    failed = false;
    emit changed();

    std::string url =
        ApiConsts::Address("StickerUrl", "") + "v1/stickers/" + (search.isEmpty() ? "trending" : "search");
    url += "?api_key=" + Url::PercentEncode(Settings::GetString("server.StickerKey"));
    if (!search.isEmpty())
        url += "&q=" + Url::PercentEncode(search.toStdString());
    const int offset = static_cast<int>(usedGifs.size());
    url += "&limit=" + std::to_string(CountElementsLoadAtTime) + "&offset=" + std::to_string(offset);
    Fetch(url + "&rating=" + RATING,
          [this, offset](const std::string& reply) { OnGetTrendRequestFinished(reply, offset); });
}

void LibrarySelectGifPanel::OnGetTrendRequestFinished(const std::string& reply, int offset) {
    // Has to be reset before RenderPage, which does nothing while IsLoading is true.
    preparationLoadGifs = false;
    const Json list = ParseJson(reply).value_or(Json());
    failed = !JsonMember(list, "data").is_array();
    if (!failed) {
        const Json& pagination = JsonMember(list, "pagination");
        const QString total = QString::number(JsonInt(pagination, "total_count"));
        if (!search.isEmpty())
            searchResultText = Localized("lbl_gif_search_result").replace("{0}", total).replace("{1}", search);
        // "Load more" would find nothing once the service has given all that it counts.
        const std::size_t received = JsonArray(list, "data").size();
        const Json& counted = JsonMember(pagination, "total_count");
        // With offset 128, 22 results and a total of 150, 128 + 22 reaches 150 and the list is
        // exhausted. Without a numeric total, an empty batch is what ends it.
        exhausted = received == 0 || (counted.is_number() && offset + received >= counted.get<double>());
    }
    for (const Json& result : JsonArray(list, "data")) {
        const Json& images = JsonMember(result, "images");
        Gif gif{JsonText(JsonMember(images, "fixed_height"), "url"),
                JsonText(JsonMember(images, "downsized_still"), "url")};
        // A sticker that was already received is not queued a second time.
        if (usedGifs.insert(gif.URL).second)
            unusedGifs.push_back(std::move(gif));
    }
    RenderPage();
    emit changed();
}

void LibrarySelectGifPanel::RenderPage() {
    if (IsLoading() || !HasPage())
        return;
    for (int count = 0; count < CountElementsRenderAtTime && HasPage(); ++count) {
        const Gif gif = std::move(unusedGifs.front());
        unusedGifs.pop_front();
        // Counts the cells whose still picture is pending. IsLoading stays true until all of them
        // have finished, which holds back the next page; a full batch of 128 new stickers makes
        // eight pages of 16.
        ++needRenderGifs;
        auto* cell = new LibraryGifItem(gif.URL, this);
        content->Append(*cell);
        LoadGifPreview(cell, gif.PREVIEW_URL, PreviewTries);
    }
    emit changed();
}

// The raw `cell` stays valid in the callback: cells are deleted either by ClearPage, which also
// cancels the callback, or here after the last try. A retry returns before the counter is lowered,
// so a cell is counted down once, whether its picture loads or it is removed after three tries.
void LibrarySelectGifPanel::LoadGifPreview(LibraryGifItem* cell, const std::string& urlPreview, int triesLeft) {
    Fetch(urlPreview, [=, this](const std::string& bytes) {
        if (TexturePtr still = LibraryUploadGifPanel::FirstFrame(bytes)) {
            cell->SetStill(std::move(still));
        } else if (triesLeft > 1) {
            return LoadGifPreview(cell, urlPreview, triesLeft - 1);
        } else {
            content->Remove(*cell);
            cell->deleteLater();
        }
        --needRenderGifs;
        emit changed();
    });
}

// Null clears the choice. The previous cell goes back to its still picture at once, before the new
// animation is fetched.
void LibrarySelectGifPanel::OnSelect(QObject* cell) {
    if (moving) {
        gifPlayer->Stop();
        moving->SetFrame(nullptr);
    }
    moving = nullptr;
    selected = qobject_cast<LibraryGifItem*>(cell);
    emit changed();
    if (!selected)
        return;
    Fetch(selected->URL, [this, asked = selected](const std::string& bytes) {
        // Clicking A and then B leaves A's reply unequal to `selected`, so it is dropped. `asked`
        // turns null if its cell was deleted meanwhile.
        if (!asked || asked != selected || bytes.empty())
            return;
        // Set before loading, since frames that arrive while `moving` is null are discarded.
        moving = asked;
        gifPlayer->LoadFromBytes(bytes);
    });
}

void LibrarySelectGifPanel::SelectGif() {
    // The order matters: with nothing selected, `fetching` is not set. The exchange turns away a
    // second click while the first is being fetched.
    if (!selected || std::exchange(fetching, true))
        return;
    emit changed();
    Fetch(selected->URL, [this](const std::string& bytes) {
        fetching = false;
        emit changed();
        TexturePtr frame = LibraryUploadGifPanel::FirstFrame(bytes);
        if (!frame)
            return MessagePanel::Show("lbl_oops", "dsc_sticker_failed");
        // Closing waits until a frame has been decoded, so a failure leaves the panel open with
        // its choice intact.
        ClosePanel();
        LibraryUploadAssetsPanel::I().OpenGifTab(bytes, std::move(frame));
    });
}

} // namespace zavvo
