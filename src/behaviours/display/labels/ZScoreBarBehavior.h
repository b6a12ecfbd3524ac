#pragma once

#include "behaviours/display/labels/ReadoutBehavior.h"
#include "behaviours/display/labels/WithNumber.h"

namespace zavvo {

class ProgressBar;

/// A health bar or a gauge. The value stays between the two limits, and fills value / maximum of the bar.
class ZScoreBarBehavior final : public WithNumber<ReadoutBehavior>, public ILeaderboardDataSource {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZScoreBarBehavior",
                                                     .name = "Score Bar",
                                                     .version = {2, 0, 0},
                                                     .attributes = ObjectBase,
                                                     .kind = BehaviorKind::Interface,
                                                     .icon = "GUIElements/B_Lifemeter.png",
                                                     .chipIcon = "GUIElements/B_Lifemeter"};

    float LeaderboardValue() override { return CurrentValue(); }
    /// From the value as it would be shown, which has 7 digits.
    void Subtract(float amount) override;

private:
    void BehaviorSetup() override;
    void OnDestroy() override;
    void ShowProperty(Symbol name) override;
    void ShowColors() override;
    void SetSortingOrder(int order) override;

    Handle<Node> progressBarObject;
    Handle<ProgressBar> bar;
};

} // namespace zavvo
