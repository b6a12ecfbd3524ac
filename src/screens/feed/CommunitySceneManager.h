#pragma once

#include "screens/feed/DiscaverySceneManager.h"

namespace zavvo {

/// The feed of the server's tabs alone.
class CommunitySceneManager final : public DiscaverySceneManager {
    Q_OBJECT

public:
    void OnNewClick() override;
    void OnSwitchClick() override { OnWorkshop_CLick(); }

private:
    void OnStart() override;
    void LoadTabs() override;
    void OnConnectionLost() override;
    void OnUserChanged() override { RequireSignIn(); }
    void OnWorkshop_CLick();
};

} // namespace zavvo
