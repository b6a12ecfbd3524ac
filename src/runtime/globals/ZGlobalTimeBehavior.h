/*
 * Sets up a variable holding seconds as a plain number. RawValue and LeaderboardValue both go
 * through currValue, so they agree.
 */
#pragma once

#include "runtime/globals/VariableBehavior.h"

namespace zavvo {

/// A number of seconds. It does not run by itself.
class ZGlobalTimeBehavior final : public VariableBehavior, public ILeaderboardDataSource {
public:
    static constexpr BehaviorDeclaration Declaration = DeclarationOf(GlobalParamType::Time);

    ZGlobalTimeBehavior() : VariableBehavior(GlobalParamType::Time) {}

    float defaultValue() const { return Get("DefaultValue").ToFloat(); }
    float currValue() const { return Number(); }

    Value RawValue() override { return currValue(); }
    float LeaderboardValue() override { return currValue(); }

private:
    void BehaviorSetup() override {
        VariableBehavior::BehaviorSetup();
        // The base class supplies the numeric vocabulary; this callback is its way to write the
        // result, and it goes through SetProperty under the name CurrentValue.
        AddNumericVocabulary([](VariableBehavior& self, float seconds) { self.SetProperty("CurrentValue", seconds); });
    }
};

} // namespace zavvo
