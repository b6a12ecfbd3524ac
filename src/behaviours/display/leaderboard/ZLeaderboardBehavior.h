#pragma once

#include "runtime/behaviour/ZBehavior.h"

namespace zavvo {

/// A project's leaderboard: where the score comes from, how scores rank, and the action that offers one.
class ZLeaderboardBehavior final : public ZBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZLeaderboardBehavior",
                                                     .name = "Leaderboard",
                                                     .version = {1, 0, 0},
                                                     .attributes = ObjectBase,
                                                     .icon = "Behaviors/Leaderboard.png",
                                                     .chipIcon = "Behaviors/Leaderboard"};

    /// Only the first call of a run counts.
    void SendScore();

    void PropertyUpdated(Symbol name) override;
    void RuntimeToggledLogic() override;

private:
    void BehaviorSetup() override;

    void ResolveSource(const std::string& name);
    void UseSource(ZBehavior& source);
    /// "None" sends no score.
    void ForgetSource();

    Handle<ILeaderboardDataSource> dataSourceBehavior;
    bool isSent = false;
};

} // namespace zavvo
