/*
 * Declares the angle variable, whose changes go through `SetValue` to be wrapped into one turn.
 */
#pragma once

#include "runtime/globals/RandomVariableBehavior.h"

namespace zavvo {

/// An angle in degrees, kept in (0, 360]: games rely on 0 being stored as 360.
class ZGlobalAngleBehavior final : public RandomVariableBehavior {
public:
    static constexpr BehaviorDeclaration Declaration = DeclarationOf(GlobalParamType::Angle);

    ZGlobalAngleBehavior() : RandomVariableBehavior(GlobalParamType::Angle) {}

    float DefaultValue() const { return Get("DefaultValue").ToFloat(); }
    // Reads without side effects, unlike `RawValue`, which may draw a new angle first.
    float CurrentValue() const { return Number(); }
    float RandomMinValue() const { return Limit("RandomMinValue"); }
    float RandomMaxValue() const { return Limit("RandomMaxValue"); }
    // Accepts angles outside one turn, negative ones included.
    void SetValue(float degrees);

    bool IsUsing4Directions() const { return Get("RandomUsing4Directions").ToBool(); }
    void SetUsing4Directions(bool value) { SetProperty("RandomUsing4Directions", value); }

    Value RawValue() override;
    void RandomGenerate() override;

private:
    void BehaviorSetup() override;

    // Reads a random limit and brings it back by one turn if it is above 360.
    float Limit(Symbol property) const;
};

} // namespace zavvo
