/*
 * Runs the feed with the user's own projects, their likes and the server's tabs. LoadTabs starts a
 * chain in which each reply triggers the next request, own projects, then likes, then server tabs,
 * and only its end sets the tabs and selects one. LoadZavvos fills one page of a tab. Lists of own
 * projects from the server pass through ProjectSync, which also starts transfers, so a reply for a
 * previous account is dropped before it gets there. Offline there is a single tab, read from the
 * stored list.
 */
#include "screens/feed/WorkshopSceneManager.h"

#include "engine/scene/Scenes.h"
#include "platform/files/Settings.h"
#include "runtime/infra/CacheProxy.h"
#include "screens/feed/FeedWindows.h"
#include "screens/feed/ProjectSync.h"
#include "services/api/AnalyticsProxy.h"
#include "services/api/ApiRequest.h"
#include "services/api/ConnectionProxy.h"
#include "services/api/RequestQueue.h"
#include "services/api/UserData.h"
#include "ui/startup/TransitionManager.h"
#include "ui/windows/QVL_WindowManager.h"

namespace zavvo {
namespace {

constexpr int MostProjects = 1000;
constexpr int MostLikes = 50;
constexpr int ProjectsTab = 0;
constexpr int FirstServerTab = 2;
constexpr const char* VersionCheckKey = "versionCheck";

ApiDataTab MyProjects(std::size_t count) {
    return {"My Projects", ApiConsts::Tab_MyProjects, static_cast<int>(count)};
}

ProjectSync::Headers Synced(const std::string& listReply) {
    const auto onServer = ApiDataZavvoHeader::CreateList(listReply);
    // A reply that holds no readable list must not reach SyncProjects as an empty one, which would
    // look like a server without projects; the stored list is used instead.
    return onServer ? ProjectSync::I().SyncProjects(*onServer) : TransitionManager::ReadOfflineList();
}

void RememberTab(int kind) {
    Guarded(WorkshopSceneManager::LAST_TAB, [&] { CacheProxy::Save(kind, WorkshopSceneManager::LAST_TAB); });
}

} // namespace

void WorkshopSceneManager::OnStart() {
    AnalyticsProxy::WorkshopFeedLoad();
    AddWindow<ForceUpdatePanel>("ForceUpdatePanel");
    ProjectSync::I().uploaded.Subscribe(this, [this] {
        // Only the tab of own projects is reloaded, so a finished upload does not pull the user
        // away from another tab.
        if (currTab == ProjectsTab)
            SelectTab(ProjectsTab);
    });
    LoadTabs();
    RequireSignIn();
    CheckVersion();
}

void WorkshopSceneManager::OnUserChanged() {
    UserData& user = UserData::I();
    if (user.IsUserLoggedIn()) {
        // The value 0 makes FirstTabToShow open the own projects after a sign-in, unless the
        // sign-up flag leads to Featured.
        RememberTab(0);
    } else if (ConnectionProxy::IsOnline()) {
        TransitionManager::I().offlineZavvos.reset();
        for (const char* key : {TransitionManager::OfflineListKey, LAST_TAB})
            Guarded(key, [&] { CacheProxy::Delete(key); });
    }
    LoadTabs();
    RequireSignIn();
    CheckVersion();
}

void WorkshopSceneManager::OnConnectionLost() {
    TransitionManager::I().LoadMenu();
}

void WorkshopSceneManager::OnConnectionRestore() {
    DiscaverySceneManager::OnConnectionRestore();
    TransitionManager::I().LoadMenu();
}

void WorkshopSceneManager::OnNewClick() {
    DiscaverySceneManager::OnNewClick();
    AnalyticsProxy::WorkshopCreateNew();
}

void WorkshopSceneManager::OnCommunity_CLick() {
    RequestQueue::I().RemoveAll();
    Scenes::I().Load(DiscoveryScene);
}

HttpRequestPtr WorkshopSceneManager::OwnProjectsRequest(HttpRequest::Callback reply) {
    const UserData& user = UserData::I();
    // Own projects are asked for from offset 0 whatever the page, since SyncProjects works on the
    // whole list and ShowPageOf cuts the page from its result.
    return ApiRequest::UserZavvos(std::move(reply), user.UserHref(), user.UserToken(), CurrentFilter(), MostProjects,
                                  0);
}

void WorkshopSceneManager::LoadTabs() {
    if (!ConnectionProxy::IsOnline()) {
        SetTabs({MyProjects(TransitionManager::ReadOfflineList().size())});
        return SelectTab(ProjectsTab);
    }
    Request(OwnProjectsRequest, [this, user = UserData::I().UserHref()](const std::string& reply) {
        if (user == UserData::I().UserHref())
            LoadOtherTabs(static_cast<int>(Synced(reply).size()));
    });
}

void WorkshopSceneManager::LoadOtherTabs(int ownProjects) {
    const auto likes = [](auto reply) {
        return ApiRequest::UserLikesZavvos(reply, UserData::I().UserHref(), ApiConsts::SORT_NEWEST, MostLikes, 0);
    };
    Request(likes, [this, ownProjects](const std::string& reply) {
        const int liked = static_cast<int>(JsonArray(ParseJson(reply).value_or(Json()), "objects").size());
        RequestServerTabs([this, ownProjects, liked](std::vector<ApiDataTab> tabs) {
            // Put in front, these two take indices 0 and 1 and the server's tabs start at 2, which
            // ProjectsTab and FirstServerTab rely on.
            tabs.insert(tabs.begin(), {MyProjects(ownProjects), {"My Likes", ApiConsts::Tab_MyLikes, liked}});
            SetTabs(std::move(tabs));
            SelectTab(FirstTabToShow());
        });
    });
}

int WorkshopSceneManager::FirstTabToShow() const {
    const auto featured = std::ranges::find(tabsList, "Featured", &ApiDataTab::name);
    UserData& user = UserData::I();
    // The flag is cleared by this test even when there is no Featured tab, so a sign-up affects
    // one choice only.
    if (user.IsUserLoggedIn() && std::exchange(user.SignUpFlag, false) && featured != tabsList.end())
        return static_cast<int>(featured - tabsList.begin());
    int lastTab = 1;
    if (CacheProxy::Exists(LAST_TAB))
        Guarded(LAST_TAB, [&] { lastTab = CacheProxy::Load<int>(LAST_TAB); });
    // With nothing stored lastTab is 1, so three or more tabs give index 2. A stored 0, or a list
    // of only the two personal tabs, gives index 0.
    return lastTab != 0 && std::ssize(tabsList) > FirstServerTab ? FirstServerTab : ProjectsTab;
}

void WorkshopSceneManager::LoadZavvos(const std::string& tabUrl, int pageNum, int amount) {
    const bool own = tabUrl == ApiConsts::Tab_MyProjects;
    RememberTab(own ? 0 : 1);
    if (!ConnectionProxy::IsOnline()) {
        ShowPageOf(TransitionManager::ReadOfflineList(), pageNum, amount);
    } else if (own) {
        RequestForPage(OwnProjectsRequest, [=, this, user = UserData::I().UserHref()](const std::string& reply) {
            if (user == UserData::I().UserHref())
                ShowPageOf(Synced(reply), pageNum, amount);
        });
    } else if (tabUrl == ApiConsts::Tab_MyLikes) {
        const auto likes = [&](auto reply) {
            return ApiRequest::UserLikesZavvos(reply, UserData::I().UserHref(), CurrentFilter(), amount,
                                               amount * (pageNum - 1));
        };
        RequestForPage(likes, [this](const std::string& reply) { LoadZavvosData(reply, NO_LIKES); });
    } else {
        DiscaverySceneManager::LoadZavvos(tabUrl, pageNum, amount);
    }
}

void WorkshopSceneManager::ShowPageOf(const Headers& projects, int pageNum, int amount) {
    // Pages count from 1. With 45 projects and 20 to a page, page 3 starts at 40 and holds 5; page
    // 4 is clamped to start at 45 and is empty.
    const auto first = std::min<std::size_t>(amount * (pageNum - 1), projects.size());
    ShowCards(std::span(projects).subspan(first, std::min<std::size_t>(amount, projects.size() - first)), NO_PROJECTS);
}

void WorkshopSceneManager::CheckVersion() {
    const std::optional<DateTime> last = DateTime::Parse(Settings::GetString(VersionCheckKey));
    const bool recent = last && DateTime::Now().sinceEpoch - last->sinceEpoch < std::chrono::days(1);
    if (recent || !UserData::I().IsUserLoggedIn())
        return;
    const auto compare = [self = Handle<WorkshopSceneManager>(this)](HttpRequest&, const HttpResponse* response) {
        const Json reply = response && response->IsSuccess() ? ParseJson(response->body).value_or(Json()) : Json();
        const Json& versions = JsonArray(reply, "objects");
        if (!self || versions.empty())
            return;
        // The time is stored only when the app is recent enough, so an outdated one asks again at
        // the next check instead of after a day. With 5 as its last version, a reply of 6 opens
        // the window and 5 stores the time.
        if (ApiConsts::ApiVersionInt.back() < JsonInt(versions.front(), "version"))
            QVL_WindowManager::I().OpenWindow("ForceUpdatePanel");
        else
            Settings::SetString(VersionCheckKey, DateTime::Now().ToIso());
    };
    RequestQueue::I().AddRequest(ApiRequest::GetVersion(compare), false);
    RequestQueue::I().Send();
}

} // namespace zavvo
