#pragma once

#include "runtime/globals/RandomVariableBehavior.h"

namespace zavvo {

/// A number, which "IsInteger" keeps whole by dropping the fraction.
class ZGlobalNumberBehavior final : public RandomVariableBehavior, public ILeaderboardDataSource {
public:
    static constexpr BehaviorDeclaration Declaration = DeclarationOf(GlobalParamType::Number);

    ZGlobalNumberBehavior() : RandomVariableBehavior(GlobalParamType::Number) {}

    float defaultValue() const { return Get("DefaultValue").ToFloat(); }
    float currValue() const { return Number(); }
    float RandomMinValue() const { return Get("RandomMinValue").ToFloat(); }
    float RandomMaxValue() const { return Get("RandomMaxValue").ToFloat(); }
    void SetValue(float value);

    Value RawValue() override;
    float LeaderboardValue() override { return currValue(); }
    void RandomGenerate() override;
    void RuntimeToggledLogic() override { SetProperty("CurrentValue", Stored(defaultValue())); }

    /// Called by `SetValue` with the variable's name and the value as it was given.
    std::function<void(Symbol name, float value)> OnValueChange;

private:
    void BehaviorSetup() override;

    bool IsInteger() const { return Get("IsInteger").ToBool(); }
    Value Stored(float value) const;
};

} // namespace zavvo
