#pragma once

#include "engine/scene/Component.h"
#include "platform/graphics/Texture.h"

#include <QObject>

namespace zavvo {

/// Who is signed in, at the top of a feed. Online it keeps copies of the profile, which it shows when offline.
class WorkshopTopPanel final : public QObject, public Component {
    Q_OBJECT
    Q_PROPERTY(QString userName MEMBER userName NOTIFY changed)
    Q_PROPERTY(zavvo::TexturePtr userIcon MEMBER userIcon NOTIFY changed)

public:
    static constexpr const char* AVATAR = "avatar.png";

    /// Opens the account's settings page, or the log-in window for nobody.
    Q_INVOKABLE void OnEditProfile_Click();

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
