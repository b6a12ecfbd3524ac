/*
 * Opens the feed on the first of the server's tabs, or shows the no-connection message when the
 * device is offline.
 */
#include "screens/feed/DiscoverySceneManager.h"

#include "engine/scene/Scenes.h"
#include "services/api/AnalyticsProxy.h"
#include "services/api/ConnectionProxy.h"
#include "services/api/RequestQueue.h"
#include "ui/dialogs/MessagePanel.h"
#include "ui/startup/TransitionManager.h"

namespace zavvo {

void DiscoverySceneManager::OnStart() {
    AnalyticsProxy::CommunityFeedLoad();
    RequireSignIn();
    ConnectionProxy::IsOnline() ? LoadTabs() : OnConnectionLost();
}

void DiscoverySceneManager::LoadTabs() {
    RequestServerTabs([this](std::vector<ApiDataTab> tabs) {
        SetTabs(std::move(tabs));
        // Has to follow SetTabs, which leaves no tab chosen. With an empty list it does nothing.
        SelectTab(0);
    });
}

void DiscoverySceneManager::OnConnectionLost() {
    MessagePanel::Show("lbl_oops", "dsc_no_connection");
}

void DiscoverySceneManager::OnNewClick() {
    FeedSceneManager::OnNewClick();
    AnalyticsProxy::CommunityCreateNew();
}

void DiscoverySceneManager::OnCommunityClick() {
    // The queue is shared, so requests still waiting would go out from the next scene.
    queue.RemoveAll();
    scenes.Load(SceneNames::Community);
}

} // namespace zavvo
