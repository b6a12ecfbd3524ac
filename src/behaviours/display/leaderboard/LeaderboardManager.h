#pragma once

#include "behaviours/display/leaderboard/ZLeaderboardBehavior.h"
#include "platform/Json.h"
#include "runtime/infra/Singletons.h"

namespace zavvo {

/// Keeps the project's leaderboard behaviour, if it has one, on a hidden object in the scene manager's list.
class LeaderboardManager final : public LocalSingletonBehaviour<LeaderboardManager> {
public:
    /// From now on the document of every scene reaches that scene's manager, which is made when first needed.
    static void ConnectToDocument();

    /// Gives the one that there is, if there is one.
    ZLeaderboardBehavior& AddLeaderboard();
    /// Sentences lose their references to it.
    void RemoveLeaderboard();
    /// Takes the settings from a document's "Leaderboard", unless that holds another class of behaviour.
    void InitParams(const Json& record);

    /// Null while the project has no leaderboard.
    Handle<ZLeaderboardBehavior> leaderboardBehavior;

private:
    void DoAwake() override;

    Handle<ZObject> leaderboardObject;
};

} // namespace zavvo
