#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "platform/graphics/Texture.h"
#include "runtime/document/records/ApiDataZavvoHeader.h"
#include "services/api/RequestQueue.h"
#include "services/api/UserData.h"
#include "services/api/records/ApiDataUser.h"
#include "services/assets/AssetData.h"

#include "runtime/infra/Singletons.h"
#include <QObject>

namespace zavvo {

class WindowManager;

/// The window "UserInfoPanel": who made a project, with the year they joined. Someone else's profile comes from the
/// server; one's own, and anything offline, from the copies that the top bar keeps.
class UserInfoPanel final : public QObject, public Component {
    Q_OBJECT
    Q_PROPERTY(zavvo::TexturePtr userIcon MEMBER userIcon NOTIFY changed)
    Q_PROPERTY(QString userNameLabel MEMBER userNameLabel NOTIFY changed)
    /// The year the author joined.
    Q_PROPERTY(QString userDescription01 MEMBER userDescription01 NOTIFY changed)
    /// What the author says of themselves.
    Q_PROPERTY(QString userDescription02 MEMBER userDescription02 NOTIFY changed)
    Q_PROPERTY(bool spiner MEMBER spiner NOTIFY changed)
    /// The profile is there to be shown.
    Q_PROPERTY(bool itemsBlock MEMBER itemsBlock NOTIFY changed)
    /// The server did not answer.
    Q_PROPERTY(bool failed MEMBER failed NOTIFY changed)

    UserData& user = UserData::I();
    RequestQueue& queue = RequestQueue::I();
    Service<WindowManager> windows;

public:
    static constexpr const char* WindowName = "UserInfoPanel";

    /// Shows the author of that project.
    void Init(const ApiDataZavvoHeader& header);
    void LoadFromCache();

    Q_INVOKABLE void OnCloseClick();

    /// The window has closed.
    Event<> closed;

signals:
    void changed();

private:
    void OnEnable() override;
    void OnDisable() override { closed(); }
    bool IsOwn() const;
    void OnUserLoaded(const ApiDataUser& user);
    void OnIconLoaded(const AssetDataPtr& data);
    void ReadPNG();
    void ShowJoined(const std::optional<DateTime>& createdAt);

    ApiDataUser userData;
    std::optional<ApiDataZavvoHeader> header;
    /// Counts the authors asked for, so that only the last answer is shown.
    int asked = 0;
    TexturePtr userIcon;
    QString userNameLabel, userDescription01, userDescription02;
    bool spiner = false;
    bool itemsBlock = false;
    bool failed = false;
};

} // namespace zavvo
