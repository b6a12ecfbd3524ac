/*
 * Puts WithNumber on top of TextBehavior, so that sentences calculate with the very property that
 * is displayed. The leaderboard reads the same number through CurrentValue. The overrides turn
 * typed text into numbers before use, for the value as well as for the depth.
 */
#pragma once

#include "behaviours/display/labels/TextBehavior.h"
#include "behaviours/display/labels/WithNumber.h"

namespace zavvo {

/// A number shown as text: a score, a count of coins.
class ZScoreLabelBehavior final : public WithNumber<TextBehavior>, public ILeaderboardDataSource {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZScoreLabelBehavior",
                                                     .name = "Score Label",
                                                     .version = {2, 0, 0},
                                                     .attributes = ObjectBase,
                                                     .kind = BehaviorKind::Interface,
                                                     .icon = "GUIElements/B_Score.png",
                                                     .chipIcon = "GUIElements/B_Score"};

    float LeaderboardValue() override { return CurrentValue(); }

private:
    void BehaviorSetup() override;
    // Handles "Value" itself and passes other names to TextBehavior, which needs them for the font
    // size.
    void ShowProperty(Symbol name) override;
    std::optional<int> DepthIndex() override;
};

} // namespace zavvo
