/*
 * Declares a text behaviour that counts time and hands out the same running figure in two ways: as
 * the current value of its number base and as a score for a leaderboard.
 */
#pragma once

#include "behaviours/display/labels/TextBehavior.h"
#include "behaviours/display/labels/WithNumber.h"
#include "runtime/behaviour/KnownClasses.h"

namespace zavvo {

/// A stopwatch. "Value" is what the clock was last set to; sentences compare and calculate with the clock itself.
class ZTimerLabelBehavior final : public WithNumber<TextBehavior>, public ILeaderboardDataSource {
public:
    // The class name is also an entry in the leaderboard's list of possible sources, which reads
    // it from this declaration.
    static constexpr BehaviorDeclaration Declaration{.className = KnownClasses::TimerLabel,
                                                     .name = "Timer Label",
                                                     .version = {2, 0, 0},
                                                     .attributes = ObjectBase,
                                                     .kind = BehaviorKind::Interface,
                                                     .icon = "GUIElements/B_Timer.png",
                                                     .chipIcon = "GUIElements/B_Timer"};

    // This is the clock, not the "Value" property, which OnFrame leaves behind as soon as time
    // passes.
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
