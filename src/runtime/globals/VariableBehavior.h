#pragma once

#include "runtime/globals/GlobalBehavior.h"
#include "runtime/globals/GlobalParamType.h"

namespace zavvo {

/// A variable that the game's maker added. Its value is the property "CurrentValue".
class VariableBehavior : public GlobalBehavior {
public:
    GlobalParamType Type() const { return type; }

    /// Turns a "DefaultValue" that was typed as text into its number.
    void PropertyUpdated(Symbol name) override;
    /// Goes back to "DefaultValue", where the kind has one.
    void RuntimeToggledLogic() override;

protected:
    /// The name is the one that the game's maker gave.
    static constexpr BehaviorDeclaration DeclarationOf(GlobalParamType type) {
        return {.className = KindOf(type).className, .version = {1, 0, 0}, .attributes = MultipleAllowed};
    }

    explicit VariableBehavior(GlobalParamType type) : type(type) {}

    void BehaviorSetup() override;
    /// Keeps a result, on the behaviour of the kind that declares it.
    using Store = void (*)(VariableBehavior&, float);
    /// The two values, the comparisons and the arithmetic of a kind that holds one number; results go to `store`.
    void AddNumericVocabulary(Store store);

    float Number() const { return Get("CurrentValue").ToFloat(); }

private:
    GlobalParamType type;
};

} // namespace zavvo
