#pragma once

#include "runtime/behaviour/NamedBehavior.h"

namespace zavvo {

/// A die: an action draws a whole number between two limits, and conditions compare it. An object may carry several,
/// each under a name of its own.
class ZRandomBehavior final : public NamedBehavior {
public:
    static constexpr BehaviorDeclaration Declaration{.className = "ZRandomBehavior",
                                                     .name = "Random Number",
                                                     .version = {2, 0, 0},
                                                     .attributes = AdditionalFunctionality | MultipleAllowed,
                                                     .icon = "Behaviors/b_random.png",
                                                     .shelf = {.category = "Counting"}};

    void GenerateRandomNumber();

    void PropertyUpdated(Symbol name) override;
    void RuntimeToggledLogic() override;

private:
    void BehaviorSetup() override;

    void ParseLimit(Symbol limit);

    int randomNumber = -1;
};

} // namespace zavvo
