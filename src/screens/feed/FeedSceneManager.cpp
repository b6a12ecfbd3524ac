/*
 * Turns a choice of tab, page or sort order into cards. SelectTab sets up the page buttons, whose
 * choice of page 1 reaches LoadZavvosPage; that clears the grid and calls LoadZavvos, which here
 * asks for the tab's placements, then for the headers of the projects they name, and ends in
 * ShowCards. Both requests pass through Request, which puts them in the shared queue and opens the
 * loading window; a failure offers a retry. currTab is -1 until a tab is chosen, and no page loads
 * before that.
 */
#include "screens/feed/FeedSceneManager.h"

#include "engine/scene/Scenes.h"
#include "platform/QtText.h"
#include "platform/net/HttpClient.h"
#include "screens/account/AccountPanel.h"
#include "screens/feed/FeedWindows.h"
#include "screens/feed/ZavvoItem.h"
#include "services/api/ApiRequest.h"
#include "services/api/ConnectionProxy.h"
#include "services/api/RequestQueue.h"
#include "services/api/UserData.h"
#include "services/audio/AudioManager.h"
#include "ui/dialogs/MessagePanel.h"
#include "ui/localization/Localization.h"
#include "ui/options/OptionsPanel.h"
#include "ui/startup/TransitionManager.h"
#include "ui/utilities/WindowResizeListener.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {
namespace {

constexpr float PatienceSeconds = 80;
constexpr int MostTabs = 50;
const std::string LoadingWindow = "LoadingPanel";

struct FilterItem {
    const char* label;
    const char* sort;
};
// A row's index is the filter's value, which ChosenOrder keeps and CurrentFilter looks up, so the
// options must be added in this order.
constexpr FilterItem Filters[] = {
    {"lbl_sort_newest", ApiConsts::SortNewest},         {"lbl_sort_oldest", ApiConsts::SortOldest},
    {"lbl_sort_most_played", ApiConsts::SortMostviews}, {"lbl_sort_least_played", ApiConsts::SortLeastviews},
    {"lbl_sort_a_to_z", ApiConsts::SortAlphrev},        {"lbl_sort_z_to_a", ApiConsts::SortAlph},
    {"lbl_sort_top_picks", ApiConsts::SortWeight},      {"lbl_sort_top_picks_last", ApiConsts::SortWeightrev},
};

/// The order outlives the scene.
struct ChosenOrder final : EngineSystem {
    int currentFilter = 0;
};

} // namespace

void FeedSceneManager::DoAwake() {
    Plug();
    user.LastFeedSceneName = scenes.ActiveName();
    shownUser = user.UserHref();
    online = ConnectionProxy::IsOnline();
    SetUpTitle();
    topPanel = &GetNode().AddComponent<WorkshopTopPanel>();
    AddWindow<LoadingPanel>(LoadingWindow, Tier::Windows);
    AddAuthorWindow();

    for (const FilterItem& item : Filters)
        filter->AddOptions(std::vector{Localization::GetString(item.label)});
    // Set before the subscription below, so that restoring the order cannot start a page load.
    filter->SetValue(Engine::Get<ChosenOrder>().currentFilter);
    filter->onValueChanged.Subscribe(this, [this](int index) {
        Engine::Get<ChosenOrder>().currentFilter = index;
        LoadZavvosPage(pageButtonsHolder->currentPageNum);
    });
    tabsDropdown->onValueChanged.Subscribe(this, [this](int num) { LoadZavvoForTab(num); });
    pageButtonsHolder->chosen.Subscribe(this, [this](int pageNum) { LoadZavvosPage(pageNum); });
    ConnectionProxy::I().ConnectionLost.Subscribe(this, [this] { OnConnectionLost(); });
    ConnectionProxy::I().ConnectionRestore.Subscribe(this, [this] { OnConnectionRestore(); });
    user.OnUserAuthenticationStatusChanged.Subscribe(this, [this](bool) {
        // The old and the new user are compared, so a status change that leaves the same user
        // signed in does not reach OnUserChanged.
        if (std::exchange(shownUser, user.UserHref()) != user.UserHref())
            OnUserChanged();
    });
}

void FeedSceneManager::SetUpTitle() {
    titlePanel->UpdateTitle(IsWorkshop() ? "lbl_my_workshop" : "lbl_community");
    const auto orient = [this](float aspectRatio) {
        aspectRatio < 1 ? titlePanel->InitPortrait() : titlePanel->InitLandscape();
    };
    WindowResizeListener& window = WindowResizeListener::I();
    if (window.AspectRatio() > 0)
        orient(window.AspectRatio());
    window.onWindowResized.Subscribe(this, orient);
}

// A window without a face of its own: the grid shows it beside the chosen card.
void FeedSceneManager::AddAuthorWindow() {
    CanvasWindow& authorWindow = CanvasWindow::Create(UserInfoPanel::WindowName, nullptr, WindowClips::None());
    windows->Windows.emplace_back(&authorWindow);
    userInfoPanel = &authorWindow.GetNode().AddComponent<UserInfoPanel>();
    userInfoPanel->closed.Subscribe(this, [this] { ZavvoDeselected(); });
}

void FeedSceneManager::OnConnectionRestore() {
    user.Load();
}

void FeedSceneManager::RequireSignIn() {
    // Offline, nobody is made to sign in. The loop below also clears the flag on the panels when
    // it is no longer required.
    const bool required = !UserData::I().IsUserLoggedIn() && ConnectionProxy::IsOnline();
    for (AccountPanel* panel : Node::FindComponents<AccountPanel>())
        panel->isForce = required;
    if (required)
        WindowManager::I().OpenWindow("LoginPanel", {.force = true, .modal = true});
}

void FeedSceneManager::OnNewClick() {
    user.CurrentZavvo.reset();
    audio->PlaySound(UiSound::NewProject);
    TransitionManager::I().LoadEditor();
}

void FeedSceneManager::OnSetLangClick() {
    windows->OpenWindow("LocalizationPanel");
}

void FeedSceneManager::OnOptionsClick() {
    OptionsPanel::OpenPanel();
}

void FeedSceneManager::ZavvoSelected(const ZavvoItem& zavvoItem) {
    UserData::I().CurrentZavvo = ApiDataZavvo::Create(zavvoItem.zavvoHeaderData);
    TransitionManager::I().LoadPlayer();
}

void FeedSceneManager::ShowAuthor(ZavvoItem& zavvoItem) {
    zavvoItemsHolder->SelectZavvo(zavvoItem);
    userInfoPanel->Init(zavvoItem.zavvoHeaderData);
    currPanel = UserInfoPanel::WindowName;
    windows->OpenWindow(currPanel);
}

void FeedSceneManager::ZavvoDeselected() {
    zavvoItemsHolder->DeselectZavvo();
    // The name is emptied before the window closes: if closing raises the panel's closed event,
    // the call that comes back here finds nothing left to close.
    if (!currPanel.empty())
        windows->CloseWindow(std::exchange(currPanel, ""), {.force = true});
}

void FeedSceneManager::SetTabs(std::vector<ApiDataTab> list) {
    tabsList = std::move(list);
    // The old index could lie past the end of the new list; -1 keeps IsSortable and LoadZavvosPage
    // from using it.
    currTab = -1;
    std::vector<std::string> names;
    for (const ApiDataTab& tab : tabsList)
        names.push_back(Localization::GetString(tab.name));
    tabsDropdown->ClearOptions();
    tabsDropdown->AddOptions(names);
    emit tabsChanged();
    emit changed();
}

QStringList FeedSceneManager::TabNames() const {
    QStringList names;
    for (const ApiDataTab& tab : tabsList)
        names.append(ToQt(tab.name));
    return names;
}

bool FeedSceneManager::IsSortable() const {
    return online && currTab >= 0 &&
           (tabsList[currTab].url == ApiConsts::TabMyProjects || tabsList[currTab].url == ApiConsts::TabMyLikes);
}

const char* FeedSceneManager::CurrentFilter() {
    return Filters[Engine::Get<ChosenOrder>().currentFilter].sort;
}

void FeedSceneManager::SelectTab(int index) {
    if (index < 0 || index >= std::ssize(tabsList))
        return;
    // Set before the chooser's value, so that a change it reports finds num equal to currTab in
    // LoadZavvoForTab and does not select the tab again.
    currTab = index;
    tabsDropdown->SetValue(index);
    UpdateTitles(tabsList[index].name);
    // There is at least one page, and a full page adds no further one: 0 or 20 placements give 1
    // page, 21 give 2, 41 give 3. Init then chooses page 1, which loads it.
    pageButtonsHolder->Init(std::max(tabsList[index].placementCount - 1, 0) / NumZavvosPerPage + 1);
}

void FeedSceneManager::LoadZavvoForTab(int num) {
    if (num != currTab)
        SelectTab(num);
}

void FeedSceneManager::LoadZavvosPage(int pageNum) {
    if (currTab < 0)
        return;
    // Counts up even when the same page is asked for again, so that replies to earlier requests
    // are dropped.
    ++pagesAskedFor;
    ShowCards({}, "");
    LoadZavvos(tabsList[currTab].url, pageNum, NumZavvosPerPage);
}

void FeedSceneManager::LoadZavvos(const std::string& tabUrl, int pageNum, int amount) {
    RequestForPage(
        [&](auto reply) {
            // Pages count from 1 and the offset from 0: page 3 with 20 cards a page skips 40. The
            // order is by weight here, whatever the filter says.
            return ApiRequest::TabPlacements(reply, tabUrl, ApiConsts::SortWeight, amount, amount * (pageNum - 1));
        },
        [this](const std::string& reply) { LoadZavvosData(reply, "dsc_empty_tab"); });
}

void FeedSceneManager::LoadZavvosData(const std::string& placementsReply, const char* emptyKey) {
    const auto placements = ApiDataPlacement::CreateList(placementsReply).value_or(std::vector<ApiDataPlacement>());
    if (placements.empty())
        return ShowCards({}, emptyKey);
    const auto show = [this, placements, emptyKey](const std::string& reply) {
        const auto headers = ApiDataZavvoHeader::CreateList(reply).value_or(std::vector<ApiDataZavvoHeader>());
        std::vector<ApiDataZavvoHeader> placed;
        // The cards keep the order of the placements, not that of the headers in the reply, and a
        // placement left without a header gets no card.
        for (ApiDataPlacement placement : placements) {
            placement.InitZavvoHeader(headers);
            if (placement.zavvoHeader)
                placed.push_back(std::move(*placement.zavvoHeader));
        }
        ShowCards(placed, emptyKey);
    };
    RequestForPage([&](auto reply) { return ApiRequest::ZavvoHeaders(reply, placements); }, show);
}

void FeedSceneManager::ShowCards(std::span<const ApiDataZavvoHeader> headers, const char* emptyKey) {
    ZavvoDeselected();
    zavvoItemsHolder->Init(headers);
    emptyText = headers.empty() ? emptyKey : "";
    emit changed();
}

void FeedSceneManager::RequestServerTabs(std::function<void(std::vector<ApiDataTab>)> use) {
    Request([](auto reply) { return ApiRequest::DiscoveryTabs(reply, ApiConsts::EnvCommunity, MostTabs); },
            [use = std::move(use)](const std::string& reply) {
                use(ApiDataTab::CreateList(reply).value_or(std::vector<ApiDataTab>()));
            });
}

void FeedSceneManager::Request(const BuildRequest& build, ReadReply read) {
    // The reply may come after the scene has gone. The handle is then null, and read, which may
    // hold a plain this, is not called.
    const auto onReply = [self = Handle<FeedSceneManager>(this), read = std::move(read)](HttpRequest&,
                                                                                         const HttpResponse* response) {
        if (!self)
            return;
        // Whatever went wrong, the page would stay empty without a word: the retry sends the request again.
        const bool succeeded = response && response->IsSuccess();
        // Goes before read, which may make a further request, as LoadZavvosData does, and so open
        // the loading window again. The other way round, that window would be closed while the new
        // request runs.
        self->LoadingFinished(succeeded);
        if (succeeded)
            read(response->body);
    };
    queue.AddRequest(build(onReply), true);
    StartLoading();
}

void FeedSceneManager::RequestForPage(const BuildRequest& build, ReadReply read) {
    // Keeps the count as it stands now. If page 2 was asked for at count 5 and page 3 at count 6,
    // the reply for 5 no longer matches and is not read, though Request has still ended the
    // loading for it.
    Request(build, [this, page = pagesAskedFor, read = std::move(read)](const std::string& reply) {
        if (page == pagesAskedFor)
            read(reply);
    });
}

void FeedSceneManager::StartLoading() {
    // With nothing to send, no reply would come to close the loading window.
    if (!queue.IsHasRequests())
        return;
    windows->OpenWindow(LoadingWindow, {.force = true, .modal = true});
    paginationPanel = false;
    emit changed();
    queue.Send();
    StartTask(WatchRequest(queue.RequestsInProcessing(), PatienceSeconds));
}

Task FeedSceneManager::WatchRequest(std::vector<HttpRequestPtr> requests, float timeout) {
    co_await Wait::RealSeconds(timeout);
    const std::vector<HttpRequestPtr> underWay = queue.RequestsInProcessing();
    // Leaves the requests that were under way at the start and still are. With A and B at the
    // start and B and C after the wait, B alone is aborted; C was sent later and has its own time.
    std::erase_if(requests, [&](const HttpRequestPtr& request) { return std::ranges::count(underWay, request) == 0; });
    for (const HttpRequestPtr& request : requests)
        HttpClient::Abort(*request);
    if (!requests.empty())
        OfferRetry();
}

void FeedSceneManager::LoadingFinished(bool isSuccess) {
    windows->CloseWindow(LoadingWindow, {.force = true});
    paginationPanel = isSuccess;
    emit changed();
    if (!isSuccess)
        OfferRetry();
}

void FeedSceneManager::OfferRetry() {
    // If the scene has gone by the time OK is pressed, nothing happens. StartLoading builds no
    // request anew; it sends what the queue still holds.
    MessagePanel::Show("lbl_oops", "dsc_no_connection", {.onOk = [self = Handle<FeedSceneManager>(this)] {
                           if (self)
                               self->StartLoading();
                       }});
}

} // namespace zavvo
