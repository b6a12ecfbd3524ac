#pragma once

#include "engine/scene/Scenes.h"
#include "runtime/infra/Singletons.h"
#include "services/api/RequestQueue.h"
#include "services/api/UserData.h"
#include "ui/windows/DialogWindow.h"

namespace zavvo {

class WindowManager;

struct HttpResponse;

/// The window "HandlePanel", where someone who has just signed up chooses a public name. Older accounts skip it.
class HandlePanel final : public DialogWindow {
    Q_OBJECT
    Q_PROPERTY(bool loading MEMBER loading NOTIFY changed)
    Q_PROPERTY(QString currentHandle MEMBER currentHandle NOTIFY changed)

    UserData& user = UserData::I();
    RequestQueue& queue = RequestQueue::I();
    Scenes& scenes = Scenes::I();
    Service<WindowManager> windows;

public:
    Q_INVOKABLE void ChangeHandle(const QString& handleInput);
    Q_INVOKABLE void OnCloseClick();

signals:
    void changed();

private:
    void OnEnable() override;
    void OnReply(const HttpResponse* response);
    void OnUserStatusChanged(bool signedIn);
    void SetLoading(bool value);

    bool loading = false;
    QString currentHandle;
};

} // namespace zavvo
