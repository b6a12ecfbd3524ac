#pragma once

#include "engine/scene/Scenes.h"
#include "platform/net/HttpRequest.h"
#include "runtime/infra/Singletons.h"
#include "runtime/scene/SceneNames.h"
#include "screens/feed/PageButtonsHolder.h"
#include "screens/feed/UserInfoPanel.h"
#include "screens/feed/WorkshopTitlePanel.h"
#include "screens/feed/WorkshopTopPanel.h"
#include "screens/feed/ZavvoItemsHolder.h"
#include "services/api/RequestQueue.h"
#include "services/api/UserData.h"
#include "services/api/records/ApiDataPlacement.h"
#include "services/api/records/ApiDataTab.h"
#include "ui/ports/FeedPort.h"
#include "ui/widgets/DropdownState.h"

namespace zavvo {

class AudioManager;

class WindowManager;

class ZavvoItem;

/// What the two feeds share: a strip of tabs over pages of cards, with every request run behind the loading window.
class FeedSceneManager : public QObject, public LocalSingletonBehaviour<FeedSceneManager>, private FeedPort {
    Q_OBJECT
    Q_PROPERTY(bool isWorkshop READ IsWorkshop CONSTANT)
    Q_PROPERTY(bool online MEMBER online CONSTANT)
    /// Localization keys.
    Q_PROPERTY(QStringList tabNames READ TabNames NOTIFY tabsChanged)
    Q_PROPERTY(int currTab MEMBER currTab NOTIFY changed)
    /// The key of what an empty page says.
    Q_PROPERTY(QString emptyText MEMBER emptyText NOTIFY changed)
    Q_PROPERTY(bool paginationPanel MEMBER paginationPanel NOTIFY changed)
    /// The tab lists the user's own projects or likes, which can be sorted.
    Q_PROPERTY(bool sortable READ IsSortable NOTIFY changed)
    Q_PROPERTY(zavvo::ZavvoItemsHolder* cards MEMBER zavvoItemsHolder CONSTANT)
    Q_PROPERTY(zavvo::PageButtonsHolder* pageButtonsHolder MEMBER pageButtonsHolder CONSTANT)
    Q_PROPERTY(zavvo::DropdownState* filter MEMBER filter CONSTANT)
    /// The tabs as a list, for portrait.
    Q_PROPERTY(zavvo::DropdownState* tabChooser MEMBER tabsDropdown CONSTANT)
    Q_PROPERTY(zavvo::WorkshopTopPanel* topPanel MEMBER topPanel CONSTANT)
    Q_PROPERTY(zavvo::WorkshopTitlePanel* titlePanel MEMBER titlePanel CONSTANT)
    Q_PROPERTY(zavvo::UserInfoPanel* userInfoPanel MEMBER userInfoPanel CONSTANT)
    Service<WindowManager> windows;
    Service<AudioManager> audio;

protected:
    UserData& user = UserData::I();
    RequestQueue& queue = RequestQueue::I();
    Scenes& scenes = Scenes::I();

public:
    static constexpr int NumZavvosPerPage = 20;

    Q_INVOKABLE void SelectTab(int index) override;
    Q_INVOKABLE virtual void OnNewClick();
    /// Goes to the other feed.
    Q_INVOKABLE virtual void OnSwitchClick() {}
    Q_INVOKABLE void OnSetLangClick();
    Q_INVOKABLE void OnOptionsClick();

    /// Sends what waits in the request queue, behind the loading window.
    void StartLoading();
    static void ZavvoSelected(const ZavvoItem& zavvoItem);
    /// Brings the card into view, dims the others and shows who made the project.
    void ShowAuthor(ZavvoItem& zavvoItem);
    /// Lights every card and closes what was shown of the chosen one.
    Q_INVOKABLE void ZavvoDeselected();

signals:
    void changed();
    void tabsChanged();

protected:
    using BuildRequest = std::function<HttpRequestPtr(HttpRequest::Callback)>;
    using ReadReply = std::function<void(const std::string&)>;

    void DoAwake() override;
    void DoDestroy() override { Unplug(); }

    virtual bool IsWorkshop() const { return false; }
    virtual void LoadTabs() {}
    /// Fills the grid with one page of a tab, here one of the server's.
    virtual void LoadZavvos(const std::string& tabUrl, int pageNum, int amount);
    virtual void OnConnectionLost() {}
    virtual void OnConnectionRestore();
    /// Someone else is signed in, or nobody.
    virtual void OnUserChanged() {}
    /// A tab has been chosen; `title` is its name's key.
    virtual void UpdateTitles(const std::string& /*title*/) {}

    /// `read` gets a successful reply. Any failure offers a retry, which sends the request again.
    void Request(const BuildRequest& build, ReadReply read);
    /// The same, but the reply is dropped when another page has been asked for since.
    void RequestForPage(const BuildRequest& build, ReadReply read);
    void RequestServerTabs(std::function<void(std::vector<ApiDataTab>)> use);
    /// Shows the projects that a reply's placements name.
    void LoadZavvosData(const std::string& placementsReply, const char* emptyKey);
    void ShowCards(std::span<const ApiDataZavvoHeader> headers, const char* emptyKey);
    void SetTabs(std::vector<ApiDataTab> list);
    static void RequireSignIn();
    static const char* CurrentFilter();

    std::vector<ApiDataTab> tabsList;
    int currTab = -1;
    WorkshopTitlePanel* titlePanel = new WorkshopTitlePanel(this);

private:
    void SetUpTitle();
    void AddAuthorWindow();
    QStringList TabNames() const;
    bool IsSortable() const;
    /// What the tab chooser does.
    void LoadZavvoForTab(int num);
    void LoadZavvosPage(int pageNum);
    void LoadingFinished(bool isSuccess);
    void OfferRetry();
    Task WatchRequest(std::vector<HttpRequestPtr> requests, float timeout);

    ZavvoItemsHolder* zavvoItemsHolder = new ZavvoItemsHolder(this);
    PageButtonsHolder* pageButtonsHolder = new PageButtonsHolder(this);
    DropdownState* filter = new DropdownState(this);
    DropdownState* tabsDropdown = new DropdownState(this);
    WorkshopTopPanel* topPanel = nullptr;
    UserInfoPanel* userInfoPanel = nullptr;
    /// The window that shows the chosen card's author, while it is open.
    std::string currPanel;
    QString emptyText;
    std::string shownUser;
    bool online = true;
    bool paginationPanel = true;
    int pagesAskedFor = 0;
};

} // namespace zavvo
