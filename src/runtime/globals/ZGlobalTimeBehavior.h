#pragma once

#include "runtime/globals/ZGlobalUserBehavior.h"

namespace zavvo {

/// A number of seconds. It does not run by itself.
class ZGlobalTimeBehavior final : public ZGlobalUserBehavior, public ILeaderboardDataSource {
public:
    static constexpr BehaviorDeclaration Declaration{KindOf(GlobalParamType::Time).className};

    ZGlobalTimeBehavior() : ZGlobalUserBehavior(GlobalParamType::Time) {}

    float defaultValue() const { return Get("DefaultValue").ToFloat(); }
    float currValue() const { return Number(); }

    Value RawValue() override { return currValue(); }
    float LeaderboardValue() override { return currValue(); }

private:
    void BehaviorSetup() override {
        ZGlobalUserBehavior::BehaviorSetup();
        AddNumericVocabulary(
            [](ZGlobalUserBehavior& self, float seconds) { self.SetProperty("CurrentValue", seconds); });
    }
};

} // namespace zavvo
