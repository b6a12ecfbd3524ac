#pragma once

#include "services/api/RequestQueue.h"
#include "services/api/UserData.h"
#include "ui/player/LeaderboardItem.h"
#include "ui/windows/CanvasWindow.h"

#include <QVariant>

namespace zavvo {

struct ApiDataZavvoHeader;

/// The best scores of the current project, and under them the user's own best when it is not among them. On a narrow
/// screen it is a window that a button opens.
class LeaderboardHolder final : public QObject, public Component {
    Q_OBJECT
    /// `LeaderboardItem`s. The panel shows once there are some.
    Q_PROPERTY(QVariantList items MEMBER items NOTIFY changed)
    Q_PROPERTY(QVariant footerItem MEMBER footerItem NOTIFY footerChanged)
    Q_PROPERTY(zavvo::CanvasWindow* leaderboardWindow MEMBER leaderboardWindow CONSTANT)

    UserData& user = UserData::I();
    RequestQueue& queue = RequestQueue::I();

public:
    /// From the text of a scores reply. One without scores changes nothing.
    void Init(std::string_view jsString);
    void Reset();
    /// Opens or closes the window, unless it is on its way.
    Q_INVOKABLE void ShowWindow();

signals:
    void changed();
    void footerChanged();

private:
    void OnCreate() override;
    void RequestOwnBest(const ApiDataZavvoHeader& header, ScoreType type);

    QVariantList items;
    QVariant footerItem;
    CanvasWindow* leaderboardWindow = nullptr;
    /// Counts the lists, so that the late footer of one stays off the next.
    int listCount = 0;
};

} // namespace zavvo
