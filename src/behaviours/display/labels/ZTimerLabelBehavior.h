#pragma once

#include "behaviours/display/labels/TextBehavior.h"
#include "behaviours/display/labels/WithNumber.h"
#include "runtime/behaviour/KnownClasses.h"

namespace zavvo {

/// A stopwatch. "Value" is what the clock was last set to; sentences compare and calculate with the clock itself.
class ZTimerLabelBehavior final : public WithNumber<TextBehavior>, public ILeaderboardDataSource {
public:
    static constexpr BehaviorDeclaration Declaration{KnownClasses::TimerLabel, BehaviorKind::Interface,
                                                     "GUIElements/B_Timer.png", "GUIElements/B_Timer"};

    float CurrentValue() const override { return time; }
    float LeaderboardValue() override { return time; }

private:
    void BehaviorSetup() override;
    void ShowProperty(Symbol name) override;
    void OnFrame() override;

    /// Seconds.
    float time = 0;
};

} // namespace zavvo
