#pragma once

#include "platform/graphics/Texture.h"
#include "platform/net/HttpRequest.h"
#include "runtime/infra/Singletons.h"
#include "services/api/RequestQueue.h"
#include "services/api/UserData.h"
#include "ui/player/LoaderDots.h"
#include "ui/sharing/DeepLinks.h"
#include "ui/startup/TransitionManager.h"

namespace zavvo {

class AudioManager;

/// The start scene: checks the stored sign-in, loads the library's catalogue and the project lists, and then opens the
/// linked game, the autosave or the feed.
class StartLoader final : public QObject, public Component {
    Q_OBJECT
    Q_PROPERTY(zavvo::TexturePtr logo MEMBER logo CONSTANT)
    Q_PROPERTY(zavvo::LoaderDots* dots MEMBER dots CONSTANT)

    UserData& user = UserData::I();
    RequestQueue& queue = RequestQueue::I();
    Service<AudioManager> audio;

public:
    /// Hears every link of the run, also after the start scene has gone.
    static void OnDeepLinkSession(const LinkContent& content, const LinkProperties& linkProperties,
                                  const std::optional<std::string>& error);
    /// Fetches the project at a server path and opens the player. What the editor holds is autosaved first.
    static void PlayProject(const std::string& url);
    /// The editor when there is an autosave, else the feed.
    static void NextScene();

private:
    void OnCreate() override;
    void OnStart() override;

    void LoadUser();
    void LoadAssetsLibrary();
    void OnLibraryUpdated();
    Task WaitForInit();
    void RequestUserProjects();
    void RequestTabs();
    void RequestPlacements(const std::string& tabUrl);
    /// For a request that the wait counts. `read` gets the text of a successful reply.
    HttpRequest::Callback Counted(std::function<void(std::string_view reply)> read);

    TexturePtr logo;
    LoaderDots* dots = nullptr;
    std::string playURL;
    /// The lists that the server has not answered for.
    int awaitedLists = 0;
    bool leaving = false;
};

} // namespace zavvo
