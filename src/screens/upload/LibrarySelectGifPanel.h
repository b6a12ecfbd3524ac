#pragma once

#include "platform/net/HttpRequest.h"
#include "screens/upload/LibraryGifItem.h"
#include "ui/stack/ObjectList.h"
#include "ui/windows/DialogWindow.h"

#include <deque>
#include <set>

#include <QPointer>

namespace zavvo {

class GifPlayer;

/// The sticker search, which hands the chosen sticker to the upload window's GIF tab. Stickers come from the local
/// server, unless the settings "server.StickerUrl" (a root, ending in "/") and "server.StickerKey" name a service.
class LibrarySelectGifPanel final : public DialogWindow {
    Q_OBJECT
    Q_PROPERTY(zavvo::ObjectList* cells MEMBER content CONSTANT)
    Q_PROPERTY(QObject* selected READ Selected NOTIFY changed)
    Q_PROPERTY(QString search MEMBER search NOTIFY changed)
    Q_PROPERTY(QString searchResultText MEMBER searchResultText NOTIFY changed)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)
    /// Results wait to be shown; and, when none do, the service may have more.
    Q_PROPERTY(bool hasPage READ HasPage NOTIFY changed)
    Q_PROPERTY(bool canLoadMore READ CanLoadMore NOTIFY changed)
    Q_PROPERTY(bool failed MEMBER failed NOTIFY changed)
    Q_PROPERTY(bool fetching MEMBER fetching NOTIFY changed)

public:
    static constexpr const char* WindowName = "LibrarySelectGifPanel";
    static constexpr const char* RATING = "g";
    static constexpr int CountElementsRenderAtTime = 16;
    static constexpr int CountElementsLoadAtTime = 128;

    static void Show();

    Q_INVOKABLE void OnEndEdit(const QString& text);
    Q_INVOKABLE void LoadMore() { LoadGifs(); }
    Q_INVOKABLE void RenderPage();
    Q_INVOKABLE void OnSelect(QObject* cell);
    Q_INVOKABLE void SelectGif();
    Q_INVOKABLE void ClosePanel();

    bool IsLoading() const { return needRenderGifs > 0 || preparationLoadGifs; }
    bool HasPage() const { return !unusedGifs.empty(); }
    bool CanLoadMore() const { return !IsLoading() && !HasPage() && !exhausted; }
    QObject* Selected() const { return selected; }

signals:
    void changed();

private:
    struct Gif {
        std::string URL;
        std::string PREVIEW_URL;
    };

    void OnCreate() override;
    void OnEnable() override;
    void ClearPage();
    void LoadGifs();
    /// `offset` is the one that the request asked for.
    void OnGetTrendRequestFinished(const std::string& reply, int offset);
    void LoadGifPreview(LibraryGifItem* cell, const std::string& urlPreview, int triesLeft);
    /// `done` gets no bytes when the request fails, and does not run once the page has been cleared.
    void Fetch(const std::string& url, std::function<void(const std::string& bytes)> done);

    ObjectList* content = new ObjectList(this);
    QPointer<LibraryGifItem> selected;
    /// The cell that shows the player's frames.
    QPointer<LibraryGifItem> moving;
    Handle<GifPlayer> gifPlayer;
    QString search;
    QString searchResultText;
    /// The animations received since the page was cleared; their number is the next request's offset.
    std::set<std::string> usedGifs;
    std::deque<Gif> unusedGifs;
    int needRenderGifs = 0;
    int clearings = 0;
    bool preparationLoadGifs = false;
    bool exhausted = false;
    bool failed = false;
    bool fetching = false;
};

} // namespace zavvo
