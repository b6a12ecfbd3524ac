/*
 * Draws a whole number between two limits and offers conditions that compare it.
 * GenerateRandomNumber stores the draw in randomNumber, which the conditions read, and
 * PropertyUpdated turns limits that arrive as text into numbers.
 */
#include "runtime/behaviour/ZRandomBehavior.h"

#include "engine/math/Random.h"
#include "engine/values/Numbers.h"
#include "engine/values/Strings.h"

namespace zavvo {

void ZRandomBehavior::BehaviorSetup() {
    Identify();

    AddProperty("Name", TextField("lbl_dsp_name", NumberedName("Random Number", 1)).SharedInClass());
    AddProperty("Minimum Value", NumberField("lbl_dsp_min", 0.f));
    AddProperty("Maximum Value", NumberField("lbl_dsp_max", 10.f));

    AddAction("GenerateRandomNumber", Plain("lbl_dsp_rand"), &ZRandomBehavior::GenerateRandomNumber);

    AddCondition("LessThan", NumberField("lbl_dsp_ls"),
                 [](ZRandomBehavior& self, float x) { return self.randomNumber < x; });
    AddCondition("GreaterThan", NumberField("lbl_dsp_gr"),
                 [](ZRandomBehavior& self, float x) { return self.randomNumber > x; });
    AddCondition("EqualTo", NumberField("lbl_dsp_eq"),
                 [](ZRandomBehavior& self, float x) { return self.randomNumber == x; });
    AddCondition("NotEqualTo", NumberField("lbl_dsp_neq"),
                 [](ZRandomBehavior& self, float x) { return self.randomNumber != x; });
    AddCondition("LargerOrEqualThan", NumberField("lbl_dsp_largereq"),
                 [](ZRandomBehavior& self, float x) { return self.randomNumber >= x; });
    AddCondition("SmallerOrEqualThan", NumberField("lbl_dsp_smallereq"),
                 [](ZRandomBehavior& self, float x) { return self.randomNumber <= x; });
}

void ZRandomBehavior::GenerateRandomNumber() {
    const double min = Get("Minimum Value").ToFloat();
    const double max = Get("Maximum Value").ToFloat();
    // Starting one below the minimum gives whole limits equal chances at both ends. With 0 and 10,
    // a unit of 0.5 gives -1 + 5.5 = 4.5, rounded up to 5; a unit of 0 would give -1, which the
    // clamp lifts to 0.
    const double drawn = std::ceil(min - 1 + Random::Game().Unit() * (max - (min - 1)));
    // The formula can reach one past either limit.
    const double lowest = std::ceil(std::min(min, max));
    // Swapped limits are put in order here. The inner max keeps the clamp's bounds valid when no
    // whole number lies between them: 0.2 and 0.8 give 1.
    randomNumber = TruncateToInt(std::clamp(drawn, lowest, std::max(lowest, std::floor(std::max(min, max)))));
}

void ZRandomBehavior::RuntimeToggledLogic() {
    // Until the first draw of a run the conditions compare -1, so LessThan 0 holds.
    if (behaviorRunning)
        randomNumber = -1;
}

void ZRandomBehavior::PropertyUpdated(Symbol name) {
    if (name == "Name")
        ApplyName();
    else if (name == "Minimum Value" || name == "Maximum Value")
        ParseLimit(name);
}

// Turns "12|" into 12. Text that does not parse is left as it is, and a value that is already a
// number ends here at once.
void ZRandomBehavior::ParseLimit(Symbol limit) {
    const std::string* text = Get(limit).As<std::string>();
    // A text field may leave its caret at the end.
    if (const std::optional<float> number = text ? ParseFloat(TrimEnd(*text, "|")) : std::nullopt)
        SetProperty(limit, *number);
}

} // namespace zavvo
