#pragma once

#include "screens/feed/FeedSceneManager.h"

namespace zavvo {

/// The feed of the server's tabs alone.
class DiscoverySceneManager final : public FeedSceneManager {
    Q_OBJECT

public:
    void OnNewClick() override;
    void OnSwitchClick() override { OnCommunityClick(); }

private:
    void OnStart() override;
    void LoadTabs() override;
    void OnConnectionLost() override;
    void OnUserChanged() override { RequireSignIn(); }
    void OnCommunityClick();
};

} // namespace zavvo
