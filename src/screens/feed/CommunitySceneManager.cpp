/*
 * Fills the feed scene with the user's own projects, their likes and the server's tabs. Online,
 * the tabs come from a chain of requests, own projects first, then likes, then the server's list,
 * and only the last reply shows them; offline there is a single tab read from the stored list. Own
 * projects are fetched whole, synchronised and cut into pages here, while other tabs are paged by
 * the server. The kind of the last tab is cached, so that the next visit can choose where to
 * start.
 */
#include "screens/feed/CommunitySceneManager.h"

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
#include "ui/windows/WindowManager.h"

namespace zavvo {
namespace {

// Own projects are asked for in one go from offset 0, because synchronising needs the whole list
// and not one page.
constexpr int MostProjects = 1000;
// Also the highest number the "My Likes" tab can show, as its count is the length of this one
// reply.
constexpr int MostLikes = 50;
constexpr int ProjectsTab = 0;
// Follows from `LoadOtherTabs`, which puts two tabs in front of the server's; change both
// together.
constexpr int FirstServerTab = 2;
constexpr const char* VersionCheckKey = "versionCheck";

ApiDataTab MyProjects(std::size_t count) {
    return {"My Projects", ApiConsts::TabMyProjects, static_cast<int>(count)};
}

// A reply that can't be read as a list falls back to the offline list, and nothing is
// synchronised.
ProjectSync::Headers Synced(const std::string& listReply) {
    const auto onServer = ApiDataZavvoHeader::CreateList(listReply);
    return onServer ? ProjectSync::I().SyncProjects(*onServer) : TransitionManager::ReadOfflineList();
}

// Only two kinds are stored: 0 for the user's own projects and 1 for any other tab.
void RememberTab(int kind) {
    Guarded(CommunitySceneManager::LastTab, [&] { CacheProxy::Save(kind, CommunitySceneManager::LastTab); });
}

} // namespace

void CommunitySceneManager::OnStart() {
    AnalyticsProxy::WorkshopFeedLoad();
    AddWindow<ForceUpdatePanel>("ForceUpdatePanel");
    // An upload changes the list, so the projects tab is selected again, but only if it is the one
    // on view.
    ProjectSync::I().uploaded.Subscribe(this, [this] {
        if (currTab == ProjectsTab)
            SelectTab(ProjectsTab);
    });
    LoadTabs();
    RequireSignIn();
    CheckVersion();
}

void CommunitySceneManager::OnUserChanged() {
    if (user.IsUserLoggedIn()) {
        // Written before the tabs are loaded, so that a newly signed-in user starts at their own
        // projects, unless a fresh sign-up leads to "Featured".
        RememberTab(0);
    } else if (ConnectionProxy::IsOnline()) {
        TransitionManager::I().offlineZavvos.reset();
        for (const char* key : {TransitionManager::OfflineListKey, LastTab})
            Guarded(key, [&] { CacheProxy::Delete(key); });
    }
    LoadTabs();
    RequireSignIn();
    CheckVersion();
}

void CommunitySceneManager::OnConnectionLost() {
    TransitionManager::I().LoadMenu();
}

void CommunitySceneManager::OnConnectionRestore() {
    FeedSceneManager::OnConnectionRestore();
    TransitionManager::I().LoadMenu();
}

void CommunitySceneManager::OnNewClick() {
    FeedSceneManager::OnNewClick();
    AnalyticsProxy::WorkshopCreateNew();
}

void CommunitySceneManager::OnDiscoveryClick() {
    queue.RemoveAll();
    scenes.Load(SceneNames::Discovery);
}

HttpRequestPtr CommunitySceneManager::OwnProjectsRequest(HttpRequest::Callback reply) {
    const UserData& user = UserData::I();
    return ApiRequest::UserZavvos(std::move(reply), user.UserHref(), user.UserToken(), CurrentFilter(), MostProjects,
                                  0);
}

void CommunitySceneManager::LoadTabs() {
    if (!ConnectionProxy::IsOnline()) {
        SetTabs({MyProjects(TransitionManager::ReadOfflineList().size())});
        return SelectTab(ProjectsTab);
    }
    // The user may change while the request is under way. Comparing the address keeps one user's
    // list from being synchronised as another's.
    Request(OwnProjectsRequest, [this, href = user.UserHref()](const std::string& reply) {
        if (href == user.UserHref())
            LoadOtherTabs(static_cast<int>(Synced(reply).size()));
    });
}

void CommunitySceneManager::LoadOtherTabs(int ownProjects) {
    const auto likes = [](auto reply) {
        return ApiRequest::UserLikesZavvos(reply, UserData::I().UserHref(), ApiConsts::SortNewest, MostLikes, 0);
    };
    Request(likes, [this, ownProjects](const std::string& reply) {
        const int liked = static_cast<int>(JsonArray(ParseJson(reply).value_or(Json()), "objects").size());
        RequestServerTabs([this, ownProjects, liked](std::vector<ApiDataTab> tabs) {
            // "My Projects" takes index 0 and "My Likes" index 1, ahead of the tabs from the
            // server.
            tabs.insert(tabs.begin(), {MyProjects(ownProjects), {"My Likes", ApiConsts::TabMyLikes, liked}});
            SetTabs(std::move(tabs));
            SelectTab(FirstTabToShow());
        });
    });
}

int CommunitySceneManager::FirstTabToShow() const {
    const auto featured = std::ranges::find(tabsList, "Featured", &ApiDataTab::name);
    // The exchange comes before the test for the tab, so a signed-in user's flag is used up even
    // when there is no "Featured" tab.
    if (user.IsUserLoggedIn() && std::exchange(user.SignUpFlag, false) && featured != tabsList.end())
        return static_cast<int>(featured - tabsList.begin());
    int lastTab = 1;
    if (CacheProxy::Exists(LastTab))
        Guarded(LastTab, [&] { lastTab = CacheProxy::Load<int>(LastTab); });
    // With nothing stored, `lastTab` is 1 and leads to the first server tab. With only the two
    // personal tabs, the size is 2, not above `FirstServerTab`, and index 0 is chosen.
    return lastTab != 0 && std::ssize(tabsList) > FirstServerTab ? FirstServerTab : ProjectsTab;
}

void CommunitySceneManager::LoadZavvos(const std::string& tabUrl, int pageNum, int amount) {
    const bool own = tabUrl == ApiConsts::TabMyProjects;
    RememberTab(own ? 0 : 1);
    // Offline, the stored list is shown whatever address was asked for.
    if (!ConnectionProxy::IsOnline()) {
        ShowPageOf(TransitionManager::ReadOfflineList(), pageNum, amount);
    } else if (own) {
        RequestForPage(OwnProjectsRequest, [=, this, href = user.UserHref()](const std::string& reply) {
            if (href == user.UserHref())
                ShowPageOf(Synced(reply), pageNum, amount);
        });
    } else if (tabUrl == ApiConsts::TabMyLikes) {
        const auto likes = [&](auto reply) {
            // Pages count from 1 and the server wants an offset: page 3 of 12 starts at 24.
            return ApiRequest::UserLikesZavvos(reply, user.UserHref(), CurrentFilter(), amount, amount * (pageNum - 1));
        };
        RequestForPage(likes, [this](const std::string& reply) { LoadZavvosData(reply, NoLikes); });
    } else {
        FeedSceneManager::LoadZavvos(tabUrl, pageNum, amount);
    }
}

void CommunitySceneManager::ShowPageOf(const Headers& projects, int pageNum, int amount) {
    // Both bounds are clamped to keep `subspan` within the list. With 25 projects and 12 to a
    // page, page 3 starts at 24 and holds 1, while page 4 starts at 25 and is empty.
    const auto first = std::min<std::size_t>(amount * (pageNum - 1), projects.size());
    ShowCards(std::span(projects).subspan(first, std::min<std::size_t>(amount, projects.size() - first)), NoProjects);
}

void CommunitySceneManager::CheckVersion() {
    const std::optional<DateTime> last = DateTime::Parse(Settings::GetString(VersionCheckKey));
    // A missing or unreadable date counts as not recent, so the check is made.
    const bool recent = last && DateTime::Now().sinceEpoch - last->sinceEpoch < std::chrono::days(1);
    if (recent || !user.IsUserLoggedIn())
        return;
    const auto compare = [self = Handle<CommunitySceneManager>(this)](HttpRequest&, const HttpResponse* response) {
        const Json reply = response && response->IsSuccess() ? ParseJson(response->body).value_or(Json()) : Json();
        const Json& versions = JsonArray(reply, "objects");
        if (!self || versions.empty())
            return;
        // The last entry of `ApiVersionInt` is compared with the first version in the reply: 7
        // against 8 opens the update window, 8 against 8 doesn't. The time is stored only in the
        // second case, so an outdated program, or one that got no usable reply, asks again at the
        // next call.
        if (ApiConsts::ApiVersionInt.back() < JsonInt(versions.front(), "version"))
            WindowManager::I().OpenWindow("ForceUpdatePanel");
        else
            Settings::SetString(VersionCheckKey, DateTime::Now().ToIso());
    };
    queue.AddRequest(ApiRequest::GetVersion(compare), false);
    queue.Send();
}

} // namespace zavvo
