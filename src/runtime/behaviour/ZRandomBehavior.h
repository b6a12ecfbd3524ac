#pragma once

#include "runtime/behaviour/ZBehavior.h"

namespace zavvo {

/// A die: an action draws a whole number between two limits, and conditions compare it. An object may carry several,
/// each under a name of its own.
class ZRandomBehavior final : public ZBehavior {
public:
    void GenerateRandomNumber();

    void PropertyUpdated(Symbol name) override;
    void RuntimeToggledLogic() override;

private:
    void BehaviorSetup() override;

    bool IsNameTaken(Symbol name) const;
    std::string NumberedName(const std::string& stem, int firstNumber) const;
    void ApplyName();
    void RenameInClassAndSentences(Symbol oldName);
    void ParseLimit(Symbol limit);

    int randomNumber = -1;
    /// The "Name" from which the behaviour's name was last made; the latter may have got a number added.
    std::string appliedName;
};

} // namespace zavvo
