/*
 * Links the document's leaderboard record to the singleton that holds the live behaviour. The port
 * plugged in by ConnectToDocument answers the document's questions and passes on loading and
 * removal. DoAwake prepares the host object first, since AddLeaderboard, RemoveLeaderboard and
 * InitParams all work through it.
 */
#include "behaviours/display/leaderboard/ZLeaderboardManager.h"

#include "runtime/document/Document.h"
#include "runtime/ports/SavedLeaderboardPort.h"
#include "runtime/scene/ZBaseEnviromentManager.h"

namespace zavvo {
namespace {

class SceneLeaderboard final : public SavedLeaderboardPort {
    ZBehavior* LeaderboardBehavior() override {
        // The manager is made on demand by I(), so a query before that has to stop at Inited() and
        // answer null.
        return ZLeaderboardManager::Inited() ? ZLeaderboardManager::I().leaderboardBehavior.Get() : nullptr;
    }
    void InitParams(const Json& behavior) override { ZLeaderboardManager::I().InitParams(behavior); }
    void RemoveLeaderboard() override {
        // With no leaderboard this ends here, and no manager is made just to remove nothing.
        if (LeaderboardBehavior())
            ZLeaderboardManager::I().RemoveLeaderboard();
    }
};

} // namespace

void ZLeaderboardManager::ConnectToDocument() {
    static SceneLeaderboard port;
    port.Plug();
}

void ZLeaderboardManager::DoAwake() {
    leaderboardObject = &Node::Create("Leaderboard", &GetNode()).AddComponent<ZObject>();
    if (ZBaseEnviromentManager* scene = ZBaseEnviromentManager::GetInstance())
        scene->AddToObjectList(*leaderboardObject);
}

ZLeaderboardBehavior& ZLeaderboardManager::AddLeaderboard() {
    // GetOrAddComponent makes repeated calls harmless: a second record reuses the first behaviour
    // and sets its properties again.
    leaderboardBehavior = &leaderboardObject->GetNode().GetOrAddComponent<ZLeaderboardBehavior>();
    return *leaderboardBehavior;
}

void ZLeaderboardManager::RemoveLeaderboard() {
    leaderboardObject->RemoveBehavior("Leaderboard");
}

void ZLeaderboardManager::InitParams(const Json& record) {
    if (JsonText(record, "Behavior Class Name") != ZLeaderboardBehavior::Declaration.className.View())
        return;
    // The record's own version goes along with its properties, not the one in the current
    // declaration.
    const ZBehavior::VersionNumbers version = ParseVersion(JsonText(record, "Version"));
    SetPropertiesToJSON(AddLeaderboard(), JsonArray(record, "Behavior Properties"), version);
}

} // namespace zavvo
