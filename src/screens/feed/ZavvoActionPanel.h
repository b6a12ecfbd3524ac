#pragma once

#include "engine/scene/Component.h"
#include "platform/net/HttpRequest.h"
#include "services/api/RequestQueue.h"
#include "services/api/UserData.h"
#include "ui/widgets/ButtonState.h"

#include <QObject>

namespace zavvo {

struct ApiDataZavvoHeader;
class DialogPanel;

/// The player's buttons for the current project: edit, share and delete one's own; remix, like, share and flag
/// someone else's.
class ZavvoActionPanel final : public QObject, public Component {
    Q_OBJECT
    Q_PROPERTY(bool own MEMBER own NOTIFY changed)
    /// Online, and known to the server.
    Q_PROPERTY(bool published MEMBER published NOTIFY changed)
    /// The server has said that the user likes the project.
    Q_PROPERTY(bool liked READ IsLiked NOTIFY changed)
    Q_PROPERTY(zavvo::ButtonState* editButton MEMBER editButton CONSTANT)
    Q_PROPERTY(zavvo::ButtonState* remixButton MEMBER remixButton CONSTANT)

    UserData& user = UserData::I();
    RequestQueue& queue = RequestQueue::I();

public:
    /// Adds one to the scene's overlay.
    static void AddToPlayer();

    Q_INVOKABLE void OnRemixClick();
    Q_INVOKABLE void OnEditClick();
    Q_INVOKABLE void OnLikeClick();
    Q_INVOKABLE void OnFlagClick();
    Q_INVOKABLE void Share();
    Q_INVOKABLE void OnDeleteClick();

signals:
    void changed();

private:
    using Verdict = HttpRequestPtr (*)(HttpRequest::Callback, const ApiDataZavvoHeader&);
    using Answered = void (ZavvoActionPanel::*)(const std::string& url, const HttpResponse& response);

    void OnCreate() override;
    void Refresh();
    void AskWhetherLiked();
    /// A like as `liked` and `askedAbout` hold it: of the signed-in user, for the project at `url`.
    std::string LikeOf(const std::string& url) const;
    bool IsLiked() const;
    void Send(Verdict verdict, const char* acceptedKey, const char* refusedKey, Answered answered = nullptr);
    void OnLiked(const std::string& url, const HttpResponse& response);
    static void DeleteZavvo(const ApiDataZavvoHeader& header);

    Handle<DialogPanel> dialogPanel;
    ButtonState* editButton = nullptr;
    ButtonState* remixButton = nullptr;
    bool own = false;
    bool published = false;
    std::string liked;
    /// The last like that the server was asked about, so that it is asked once for each project and user.
    std::string askedAbout;
};

} // namespace zavvo
