/*
 * Puts the service managers behind the runtime's ports and connects them to one another. Start
 * asks the engine for a Wiring, whose constructor plugs in the ports and gives UserData its icon
 * loader and a handler for a cleared user. From then on a call through a port is passed to
 * UserData, AssetsManager, AudioManager or RequestQueue, which hold the state; Wiring has no
 * fields of its own.
 */
#include "services/ContentServices.h"

#include "runtime/ports/AudioPort.h"
#include "runtime/ports/BackgroundPort.h"
#include "runtime/ports/ProjectPort.h"
#include "runtime/ports/ScorePort.h"
#include "services/api/ApiRequest.h"
#include "services/api/RequestQueue.h"
#include "services/api/UserData.h"
#include "services/assets/AssetsLoader.h"
#include "services/assets/AssetsManager.h"
#include "services/audio/AudioManager.h"
#include "services/library/LibraryManager.h"

namespace zavvo::ContentServices {
namespace {

AssetGroup GroupOf(AssetRef::AssetType type) {
    switch (type) {
    case AssetRef::AssetType::Sound: return AssetGroup::Audio;
    case AssetRef::AssetType::Gif: return AssetGroup::Gif;
    default: return AssetGroup::ImageFull;
    }
}

// A null response is no refusal, and `says` reads the body only after that check. A failed status
// and one of the two phrases are both needed, so another server error leaves the queue as it is.
bool IsRefusedForGood(const HttpResponse* response) {
    const auto says = [&](std::string_view words) { return response->body.find(words) != std::string::npos; };
    return response && !response->IsSuccess() && (says("missing required arg") || says("prohibited"));
}

class Wiring final : public EngineSystem, ProjectPort, AudioPort, BackgroundPort, ScorePort {
public:
    Wiring() {
        // Each port brings a Plug of its own, so the calls have to name the base.
        ProjectPort::Plug();
        AudioPort::Plug();
        BackgroundPort::Plug();
        ScorePort::Plug();

        UserData::I().loadUserIcon = [](const std::string& url, std::function<void()> done) {
            AssetsManager::I().GetAssetData(url, AssetGroup::UserIcon,
                                            FirstAnswerOnly([done](const AssetDataPtr&) { done(); }));
        };
        UserData::I().OnUserCleared.Subscribe([] {
            // Clear has to come first, or it could drop what Load brings.
            LibraryManager::I().Clear();
            LibraryManager::I().Load();
        });
    }

    std::optional<ApiDataZavvo> CurrentProject() override { return UserData::I().CurrentZavvo; }
    void SetCurrentProject(ApiDataZavvo project) override { UserData::I().CurrentZavvo = std::move(project); }

    void FetchAssets(const std::vector<AssetRef>& assets, std::function<void()> arrived) override {
        AssetsManager::Keys keys;
        for (const AssetRef& asset : assets)
            keys.emplace_back(asset.UUID, GroupOf(asset.assetType));
        AssetsManager::I().GetAssetsData(keys, [arrived](const AssetDataPtr&) { arrived(); });
    }

    std::shared_ptr<AudioClip> GetSoundByName(const std::string& name) override {
        return AudioManager::I().GetSoundByName(name);
    }

    void PlayClipAtPoint(std::shared_ptr<const AudioClip> clip, Vec3 position) override {
        AudioManager::I().PlayClipAtPoint(std::const_pointer_cast<AudioClip>(clip), position);
    }

    void GetBackground(const std::string& assetUuid) override { AssetsManager::I().GetBackground(assetUuid); }

    bool CanSendScore() override {
        const std::optional<ApiDataZavvo>& project = UserData::I().CurrentZavvo;
        return project && project->header && !project->header->Url.empty();
    }

    void SendScore(float value, std::function<void()> answered) override {
        // The code below dereferences the project and its header, which this check guarantees.
        // Without a project that has a Url, the caller is answered at once and nothing is queued.
        if (!CanSendScore())
            return answered();
        const auto onAnswer = [answered](HttpRequest&, const HttpResponse* response) {
            // The queue is emptied before `answered` runs, so a score that the caller adds from
            // there is not removed with the old ones.
            if (IsRefusedForGood(response))
                RequestQueue::I().RemoveAll();
            answered();
        };
        const UserData& user = UserData::I();
        RequestQueue::I().AddRequest(
            ApiRequest::SendLeaderboardScore(onAnswer, value, user.UserHref(), *user.CurrentZavvo->header), true);
        RequestQueue::I().Send();
    }
};

} // namespace

void Start() {
    Engine::Get<Wiring>();
}

void StartWithoutServer(const std::filesystem::path& assetFolder) {
    Start();
    AssetsLoader::I().UseFolder(assetFolder);
}

} // namespace zavvo::ContentServices
