/*
 * Carries a saved leaderboard between the document and the scene's manager. ConnectToDocument
 * plugs in a port that forwards its calls to the singleton. A loaded record ends in InitParams,
 * which puts the behaviour on the object made by DoAwake and then fills in its properties.
 */
#include "behaviours/display/leaderboard/LeaderboardManager.h"

#include "runtime/document/Document.h"
#include "runtime/ports/SavedLeaderboardPort.h"
#include "runtime/scene/BaseEnvironmentManager.h"

namespace zavvo {
namespace {

class SceneLeaderboard final : public SavedLeaderboardPort {
    ZBehavior* LeaderboardBehavior() override {
        // Asking I() would make a manager, so Inited() comes first and a mere question leaves the
        // scene unchanged.
        return LeaderboardManager::Inited() ? LeaderboardManager::I().leaderboardBehavior.Get() : nullptr;
    }
    void InitParams(const Json& behavior) override { LeaderboardManager::I().InitParams(behavior); }
    void RemoveLeaderboard() override {
        if (LeaderboardBehavior())
            LeaderboardManager::I().RemoveLeaderboard();
    }
};

} // namespace

void LeaderboardManager::ConnectToDocument() {
    // The port is static because it has to outlive this call.
    static SceneLeaderboard port;
    port.Plug();
}

void LeaderboardManager::DoAwake() {
    leaderboardObject = &Node::Create("Leaderboard", &GetNode()).AddComponent<ZObject>();
    if (BaseEnvironmentManager* scene = BaseEnvironmentManager::Instance())
        scene->AddToObjectList(*leaderboardObject);
}

ZLeaderboardBehavior& LeaderboardManager::AddLeaderboard() {
    leaderboardBehavior = &leaderboardObject->GetNode().GetOrAddComponent<ZLeaderboardBehavior>();
    return *leaderboardBehavior;
}

void LeaderboardManager::RemoveLeaderboard() {
    // The behaviour is found by its declared name, "Leaderboard", not by its class name.
    leaderboardObject->RemoveBehavior("Leaderboard");
}

void LeaderboardManager::InitParams(const Json& record) {
    // This test precedes AddLeaderboard, so a record of another class adds no behaviour.
    if (JsonText(record, "Behavior Class Name") != ZLeaderboardBehavior::Declaration.className.View())
        return;
    const ZBehavior::VersionNumbers version = ParseVersion(JsonText(record, "Version"));
    SetPropertiesToJSON(AddLeaderboard(), JsonArray(record, "Behavior Properties"), version);
}

} // namespace zavvo
