#include "screens/feed/CommunitySceneManager.h"

#include "engine/scene/Scenes.h"
#include "services/api/AnalyticsProxy.h"
#include "services/api/ConnectionProxy.h"
#include "services/api/RequestQueue.h"
#include "ui/dialogs/MessagePanel.h"
#include "ui/startup/TransitionManager.h"

namespace zavvo {

void CommunitySceneManager::OnStart() {
    AnalyticsProxy::CommunityFeedLoad();
    RequireSignIn();
    ConnectionProxy::IsOnline() ? LoadTabs() : OnConnectionLost();
}

void CommunitySceneManager::LoadTabs() {
    RequestServerTabs([this](std::vector<ApiDataTab> tabs) {
        SetTabs(std::move(tabs));
        SelectTab(0);
    });
}

void CommunitySceneManager::OnConnectionLost() {
    MessagePanel::Show("lbl_oops", "dsc_no_connection");
}

void CommunitySceneManager::OnNewClick() {
    DiscaverySceneManager::OnNewClick();
    AnalyticsProxy::CommunityCreateNew();
}

void CommunitySceneManager::OnWorkshop_CLick() {
    RequestQueue::I().RemoveAll();
    Scenes::I().Load(TransitionManager::CommunityScene);
}

} // namespace zavvo
