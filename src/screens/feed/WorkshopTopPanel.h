#pragma once

#include "engine/scene/Component.h"
#include "platform/DateTime.h"
#include "platform/graphics/Texture.h"
#include "services/api/UserData.h"

#include "runtime/infra/Singletons.h"
#include <QObject>

namespace zavvo {

class WindowManager;

/// Who is signed in, at the top of a feed. Online it keeps copies of the profile, which it shows when offline.
class WorkshopTopPanel final : public QObject, public Component {
    Q_OBJECT
    Q_PROPERTY(QString userName MEMBER userName NOTIFY changed)
    Q_PROPERTY(zavvo::TexturePtr userIcon MEMBER userIcon NOTIFY changed)

    UserData& user = UserData::I();
    Service<WindowManager> windows;

public:
    static constexpr const char* AVATAR = "avatar.png";
    /// The copies of the profile in `CacheProxy`.
    static constexpr const char* NAME = "user?tag=name";
    static constexpr const char* DESC = "user?tag=desc";
    static constexpr const char* DATE = "user?tag=date";

    /// Opens the account's settings page, or the log-in window for nobody.
    Q_INVOKABLE void OnEditProfileClick();

    /// The stored copy of the avatar; null where there is none.
    static TexturePtr ReadPNGs();
    /// A stored copy of a text of the profile, empty where there is none.
    static std::string StoredText(const char* key);
    static std::optional<DateTime> StoredDate();

signals:
    void changed();

private:
    void OnCreate() override;
    void UpdateProfile();
    void ShowStoredProfile();

    QString userName;
    TexturePtr userIcon;
};

} // namespace zavvo
