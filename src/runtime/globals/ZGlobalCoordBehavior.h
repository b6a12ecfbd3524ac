/*
 * Declares the position variable, with vector forms of the value accessors and of the reset to the
 * default.
 */
#pragma once

#include "runtime/globals/RandomVariableBehavior.h"

namespace zavvo {

/// A place in the scene, in metres.
class ZGlobalCoordBehavior final : public RandomVariableBehavior {
public:
    static constexpr BehaviorDeclaration Declaration = DeclarationOf(GlobalParamType::Coord);

    ZGlobalCoordBehavior() : RandomVariableBehavior(GlobalParamType::Coord) {}

    Vec3 DefaultValue() const { return Get("DefaultValue").ToVec3(); }
    Vec3 CurrValue() const { return Get("CurrentValue").ToVec3(); }
    Rect RandomRect() const;

    // May draw a new position first, so two calls can differ; `CurrValue` only reads.
    Value RawValue() override;
    void RandomGenerate() override;
    // Replaces the inherited reset, which would read the default as one float.
    void RuntimeToggledLogic() override { SetProperty("CurrentValue", DefaultValue()); }

private:
    void BehaviorSetup() override;

    bool Equal(Vec3 other) const;
};

} // namespace zavvo
