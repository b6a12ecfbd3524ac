#pragma once

#include "platform/graphics/Texture.h"
#include "platform/net/HttpRequest.h"
#include "runtime/document/records/ApiDataZavvoHeader.h"
#include "runtime/infra/Singletons.h"
#include "runtime/ports/PlayerPort.h"
#include "runtime/ports/WarningPort.h"
#include "services/api/RequestQueue.h"
#include "services/api/UserData.h"
#include "ui/player/LeaderboardHolder.h"
#include "ui/player/LoadingSpinner.h"
#include "ui/widgets/ButtonState.h"

namespace zavvo {

class AudioManager;

/// The player's overlay, which covers the game before it starts and while it is paused. It also loads `UserData`'s
/// current project into the scene: from the server, or else from the copy on the device.
class LoadingManager final : public QObject,
                             public LocalSingletonBehaviour<LoadingManager>,
                             private PlayerPort,
                             private WarningPort {
    Q_OBJECT
    /// The whole overlay. While it is hidden the pause button shows.
    Q_PROPERTY(bool loadingScreen MEMBER loadingScreen NOTIFY changed)
    Q_PROPERTY(bool loadingPanel MEMBER loadingPanel NOTIFY changed)
    Q_PROPERTY(bool stateLoad READ IsStateLoad NOTIFY changed)
    Q_PROPERTY(bool statePause READ IsStatePause NOTIFY changed)
    /// The project is in the scene and can be played.
    Q_PROPERTY(bool loaded MEMBER loaded NOTIFY changed)
    Q_PROPERTY(float progress READ Progress NOTIFY changed)
    Q_PROPERTY(bool landscape MEMBER landscape NOTIFY changed)
    Q_PROPERTY(zavvo::TexturePtr background MEMBER background NOTIFY coverChanged)
    Q_PROPERTY(QString title MEMBER title NOTIFY changed)
    Q_PROPERTY(QString description MEMBER description NOTIFY changed)
    Q_PROPERTY(QString userName MEMBER userName NOTIFY changed)
    Q_PROPERTY(QString likeCount MEMBER likeCount NOTIFY changed)
    Q_PROPERTY(QString remixCount MEMBER remixCount NOTIFY changed)
    Q_PROPERTY(QString playCount MEMBER playCount NOTIFY changed)
    Q_PROPERTY(QString warning MEMBER warning NOTIFY changed)
    Q_PROPERTY(bool arduinoWarning MEMBER arduinoWarning NOTIFY changed)
    Q_PROPERTY(zavvo::LeaderboardHolder* leaderboardHolder MEMBER leaderboardHolder CONSTANT)
    Q_PROPERTY(zavvo::LoadingSpinner* spinner MEMBER spinner CONSTANT)
    Q_PROPERTY(QObject* actionPanel MEMBER actionPanel NOTIFY actionPanelChanged)

    UserData& user = UserData::I();
    RequestQueue& queue = RequestQueue::I();
    Service<AudioManager> audio;

public:
    Q_INVOKABLE void Play();
    Q_INVOKABLE void Unpause();
    Q_INVOKABLE void Pause(bool reset) override;
    Q_INVOKABLE void Replay();
    Q_INVOKABLE void ReturnToMenu();
    Q_INVOKABLE void LogPlay();

    void ShowLoadingPanel(bool show);
    void ArduinoWarningUpdate() override;
    /// Shows the current project's name, description and counts, as `UserData` has them now.
    void ShowHeader();

    /// Puts a controller's face beside the play button: a row of buttons that gives itself an implicit size.
    void SetActionPanel(QObject& controller);
    /// For that face. They cannot be clicked until the project has loaded.
    ButtonState* const editButton = new ButtonState(this);
    ButtonState* const remixButton = new ButtonState(this);

signals:
    void changed();
    void coverChanged();
    void actionPanelChanged();

private:
    /// Which set of buttons the overlay shows.
    enum class State { Load, Ready, Pause };

    void DoAwake() override;
    void DoDestroy() override;
    void OnStart() override;
    std::string LocalizedWarning(const std::string& key) override;

    bool IsStateLoad() const { return state == State::Load; }
    bool IsStatePause() const { return state == State::Pause; }
    float Progress() const;

    /// `read` gets the text of a successful reply, or nothing, if the overlay still exists.
    HttpRequest::Callback OnReply(void (LoadingManager::*read)(std::optional<std::string_view>));
    void LoadMeta();
    void OnZavvoDataLoaded(std::optional<std::string_view> reply);
    void LoadCover();
    void OnAuthorLoaded(std::optional<std::string_view> reply);
    void OnCoverLoaded(std::optional<std::string_view> reply);
    void LoadLeaderboard();
    void OnLeaderboardLoaded(std::optional<std::string_view> reply);
    void LoadOffline();
    void LoadOfflineCover();
    void OnConnectionLost();
    void OnConnectionRestore();

    void LoadProject();
    Task WaitForLoading(std::string json);
    void ShowWarnings();
    void OnProjectWasLoaded();
    void GiveUp(std::string messageKey);

    void ShowCover(TexturePtr picture);
    void ShowGame();

    State state = State::Load;
    bool loadingScreen = true;
    bool loadingPanel = true;
    bool loaded = false;
    bool landscape = false;
    int assetsCount = 0;
    int assetsReceived = 0;
    TexturePtr background;
    QString title, description, userName;
    QString likeCount, remixCount, playCount;
    QString warning;
    bool arduinoWarning = false;
    LeaderboardHolder* leaderboardHolder = nullptr;
    LoadingSpinner* spinner = nullptr;
    QObject* actionPanel = nullptr;

    /// The game has been started since it last ended, so Play resumes it.
    bool played = false;
    /// The project is loaded once for each scene.
    bool isLoading = false;
};

} // namespace zavvo
