#pragma once

#include "screens/feed/FeedSceneManager.h"

namespace zavvo {

/// The user's home: own projects, likes and the server's tabs; offline, the projects on the device.
class CommunitySceneManager final : public FeedSceneManager {
    Q_OBJECT

public:
    /// In `CacheProxy`: 0 when "My Projects" was shown last, 1 for any other tab.
    static constexpr const char* LastTab = "lastTab";
    static constexpr const char* NoProjects = "YOU HAVE NO SAVED PROJECTS";
    static constexpr const char* NoLikes = "YOU HAVE NO LIKED PROJECTS";

    void OnNewClick() override;
    void OnSwitchClick() override { OnDiscoveryClick(); }

private:
    using Headers = std::vector<ApiDataZavvoHeader>;

    void OnStart() override;
    bool IsWorkshop() const override { return true; }
    void LoadTabs() override;
    void LoadZavvos(const std::string& tabUrl, int pageNum, int amount) override;
    void OnConnectionLost() override;
    void OnConnectionRestore() override;
    void OnUserChanged() override;
    void UpdateTitles(const std::string& title) override { titlePanel->UpdateTitle(title); }

    void OnDiscoveryClick();
    static HttpRequestPtr OwnProjectsRequest(HttpRequest::Callback reply);
    void LoadOtherTabs(int ownProjects);
    int FirstTabToShow() const;
    void ShowPageOf(const Headers& projects, int pageNum, int amount);
    void CheckVersion();
};

} // namespace zavvo
